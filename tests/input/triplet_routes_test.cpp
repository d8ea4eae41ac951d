// Tests that the one-pass reading of the plain spellings and the reader agree on every text,
// and that lists are split and read the same item by item or all at once.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/status.h"
#include "input/text_scan.h"
#include "input/triplet_reader.h"

namespace tolvex {
namespace {

// What a reading gives: the operation, or the message that says what is wrong.
struct Reading {
  std::optional<RTMx> Operation;
  std::string Message;
};

Reading ReadBy(std::optional<RTMx> (*read)(const SourceTriplet&, Status&), const std::string& text,
               int line) {
  Status status;
  Reading reading;
  reading.Operation = read({text, line}, status);
  reading.Message = status.Message;
  return reading;
}

void ExpectSameReading(const std::string& text, int line = 0) {
  SCOPED_TRACE("\"" + text + "\"");
  const Reading shortest = ReadBy(ReadTriplet, text, line);
  const Reading reader = ReadBy(ReadTripletByReader, text, line);
  ASSERT_EQ(shortest.Operation.has_value(), reader.Operation.has_value()) << reader.Message;
  EXPECT_EQ(shortest.Message, reader.Message);
  if (!reader.Operation) return;
  EXPECT_EQ(shortest.Operation->R, reader.Operation->R);
  EXPECT_EQ(shortest.Operation->T, reader.Operation->T);
}

// The edges of the plain spellings, each on the side the one pass takes and
// on the side it leaves to the reader.
TEST(TripletRoutes, AgreeAtTheEdgesOfThePlainSpellings) {
  const std::string hundredX = "x" + [] {
    std::string more;
    for (int k = 1; k < 100; ++k) more += "+x";
    return more;
  }();
  const std::vector<std::string> texts = {
      "x,y,z", "- x , + y , z", "x ,y ,z ", "+x,+y,+z", "x,y,z+1", "x,y,z-13", "x,y,z+99/12",
      "x,y,z+1/12", "x,y,z+10/4", "x,y,z+100/2", "x,y,z+0/5", "x,y,z+1/5", "x,y,z+1/0", "x,y,z+0/0",
      "x,y,z+1/ 2",
      "x,y,z+1 /2", "x,y,z+ 1/2", "x,y,z+1/2 ", "x,y,z+1/2+1/2", "1/2+x,y,z", "1/2 +x,y,z",
      "x,y,z+0.5", "x,y,2x", "x,y,2*z", "x,y,z*2", "+-x,y,z", "x+,y,z", "x y,y,z", "x,,z", ",y,z",
      "x,y,", "x,y,z,", "x,y", "x\t,y,z", "x\n,y,z", "x,y,z+1/2\r", "X,Y,Z", "x,y,q", "x-y,x,z",
      "x+y,y,z", "x,y,x", "-x,-y,-z", "z,x,y", "-y,x-y,z+1/3", hundredX + ",y,z",
      hundredX + "+x,y,z", hundredX + "-x+x,y,z", "x,y,z+" + std::string(9, '1'),
      "x,y,z+" + std::string(10, '1'), "'x,y,z'", "\"x,y,z'", "x,y,z\x01", "\xff,y,z",
  };
  for (const std::string& text : texts) {
    ExpectSameReading(text);
    ExpectSameReading(text, 3);
  }
}

// Random strings of the pieces triplets are made of, and triplets in the
// spellings of the listings and of files with characters changed, put in or
// taken out.
TEST(TripletRoutes, AgreeOnRandomTextNearTheGrammar) {
  static const std::vector<std::string> pieces = {
      "x",  "y",   "z",  "X",   "Y",  "Z",   "-",   "+",  " ",   "\t", ",", ",", ",",  "1",
      "2",  "3",   "4",  "6",   "12", "0",   "/",   "*",  ".",   "5",  "8", "'", "\"", "q",
      "\n", "99",  "100", "1/2", "-x", "+y",  "2x",  "2*y", "1/3", ".5", ";", "x,y,z"};
  static const std::string characters = "xyzXYZ+-*/., \t0123456789'\"q;\n\r{[wW";
  std::mt19937 random(20261222);
  const auto pick = [&random](std::size_t size) {
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
  };
  for (int trial = 0; trial < 40000; ++trial) {
    std::string text;
    const std::size_t count = 1 + pick(14);
    for (std::size_t k = 0; k < count; ++k) text += pieces[pick(pieces.size())];
    ExpectSameReading(text);
  }
  static const std::vector<std::string> triplets = {
      "-x+1/2, y, -z",  "x-y,x,z+1/6",         "1/2+X,Y,1/2-Z",        "-y+1/4, x+3/4, z+1/4",
      "y-x, -x, z+2/3", "x+0.5,y+0.25,z+0.75", "'-x+1/2,-y+1/2,z+1/2'", "z+1/12,-x+5/12,y-7/12"};
  for (int trial = 0; trial < 40000; ++trial) {
    std::string text = triplets[pick(triplets.size())];
    const std::size_t edits = 1 + pick(2);
    for (std::size_t e = 0; e < edits; ++e) {
      const std::size_t at = pick(text.size() + 1);
      const char c = characters[pick(characters.size())];
      switch (pick(3)) {
        case 0:
          text.insert(at, 1, c);
          break;
        case 1:
          if (at < text.size()) text[at] = c;
          break;
        default:
          if (at < text.size()) text.erase(at, 1);
      }
    }
    ExpectSameReading(text);
  }
}

// A list read at once gives what its items read one by one give, and the
// items and their lines are those of the list cut at every ';' and line end.
TEST(TripletRoutes, AListReadsAsItsItems) {
  static const std::vector<std::string> pieces = {
      "x,y,z", "-x,y+1/2,-z", " ", "\t", ";", ";", "\n", "\r", "\r\n", "\n\r", "x,y",
      "x,y,z+1/8", "'y,x,-z'", "z,x,y", "-y,x-y,z+2/3", "q"};
  std::mt19937 random(1222);
  const auto pick = [&random](std::size_t size) {
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
  };
  for (int trial = 0; trial < 5000; ++trial) {
    std::string text;
    const std::size_t count = pick(12);
    for (std::size_t k = 0; k < count; ++k) text += pieces[pick(pieces.size())];
    SCOPED_TRACE("\"" + text + "\"");

    // The cuts, found character by character.
    std::vector<SourceTriplet> cut;
    const bool manyLines = TrimWhiteSpace(text).find_first_of("\r\n") != std::string::npos;
    int line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
      if (i < text.size() && text[i] != ';' && text[i] != '\n' && text[i] != '\r') continue;
      const std::string_view item = TrimWhiteSpace(std::string_view(text).substr(start, i - start));
      if (!item.empty()) cut.push_back({std::string(item), manyLines ? line : 0});
      if (i < text.size() && text[i] != ';' && !(text[i] == '\r' && text[i + 1] == '\n')) ++line;
      start = i + 1;
    }
    const std::vector<SourceTriplet> items = SplitOperationText(text);
    ASSERT_EQ(items.size(), cut.size());
    for (std::size_t k = 0; k < items.size(); ++k) {
      EXPECT_EQ(items[k].Text, cut[k].Text);
      EXPECT_EQ(items[k].Line, cut[k].Line);
    }

    Status atOnce;
    Status oneByOne;
    const OperationList list = ReadOperationList(text, atOnce);
    const OperationList read = ReadTriplets(items, oneByOne);
    EXPECT_EQ(atOnce.Message, oneByOne.Message);
    ASSERT_EQ(list.Operations.size(), read.Operations.size());
    for (std::size_t k = 0; k < list.Operations.size(); ++k) {
      EXPECT_EQ(list.Operations[k].R, read.Operations[k].R);
      EXPECT_EQ(list.Operations[k].T, read.Operations[k].T);
    }
  }
}

}  // namespace
}  // namespace tolvex
