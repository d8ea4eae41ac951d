// Tests of writing table rows: the Hermann-Mauguin symbol, the row line of the
// driver, the -ListTable listing under each convention and the CIF listing.
#include "output/symbol_printing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/status.h"
#include "output/table_listings.h"
#include "support/row_helpers.h"

namespace tolvex {
namespace {

// Checks the text written for rows of the settings table, from a single label up to the complete
// listings. Capture runs a writing function on a temporary file and returns what it wrote; Lines
// and Keys cut this into lines and row keys, and Listing joins the steps for ListSettingsTable.
// Row finds a table row by number and extension. The last tests compare the ready-made texts with
// those composed from the rows and check the layout of the CIF text.
std::string Capture(const std::function<void(std::FILE*)>& write) {
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return "<no tmpfile>";
  write(file);
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

// A last line without a line end gets a visible suffix, so it can't equal an expected line by
// accident. Empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start != text.size()) lines.push_back(text.substr(start) + "<no line end>");
  return lines;
}

// The "number:extension" that opens a listing line.
std::vector<std::string> Keys(const std::vector<std::string>& lines) {
  // A blank line gives an empty key, so keys and lines keep the same positions. The key ends at
  // the next blank, or at the end of the line if there is none.
  std::vector<std::string> keys;
  for (const std::string& line : lines) {
    const std::size_t start = line.find_first_not_of(' ');
    keys.push_back(start == std::string::npos ? ""
                                              : line.substr(start, line.find(' ', start) - start));
  }
  return keys;
}

std::vector<std::string> Listing(int request, int convention) {
  return Lines(Capture([&](std::FILE* out) { ListSettingsTable(request, convention, out); }));
}

// A missing row is reported as a failure, and the last table entry is returned so that the
// reference stays valid and the test can go on. ASSERT_NE can't be used here, since it needs a
// function that returns void.
const TabSgNameRow& Row(int number, const char* extension) {
  const TabSgNameRow* row = FindRow(number, extension);
  EXPECT_NE(row, nullptr) << number << ":" << extension;
  return row != nullptr ? *row : TabSgName.back();
}

TEST(PutLabel, WritesUpToTheNextBlank) {
  // A blank of 0 drops the underscores; any other character takes their place.
  const struct {
    int blank;
    const char* written;
  } cases[] = {{0, "P21/c"}, {'_', "P_21/c"}, {' ', "P 21/c"}};
  const char* labels = "P_21/c = P_1_21/c_1";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blank);
    int counter = 0;
    const char* stop = nullptr;
    EXPECT_EQ(Capture([&](std::FILE* out) { stop = PutLabel(labels, c.blank, &counter, out); }),
              c.written);
    // The returned pointer stands on the blank after the first label: \"P_21/c\" has six
    // characters.
    EXPECT_EQ(stop, labels + 6);
    // The counter follows what was written and not what was read: 5 for \"P21/c\", 6 once the
    // underscore is replaced by a character.
    EXPECT_EQ(counter, static_cast<int>(std::strlen(c.written)));
  }
  // Offset 9 skips \"P_21/c = \" to the second label, which ends with the string instead of a
  // blank. The counter may be null.
  EXPECT_EQ(Capture([&](std::FILE* out) { PutLabel(labels + 9, 0, nullptr, out); }), "P121/c1");
}

TEST(WriteHMSymbol, FullMonoclinicSymbolAndOriginOrAxes) {
  const struct {
    int number;
    const char* extension;
    int blank;
    const char* written;
  } cases[] = {
      {14, "b1", 0, "P121/c1"},  {14, "b1", '_', "P_1_21/c_1"}, {68, "2ba-c", 0, "Cccb:2"},
      {68, "1ba-c", 0, "Cccb:1"}, {62, "cab", 0, "Pbnm"},       {146, "R", 0, "R3:R"},
      {222, "1", '_', "P_n_-3_n:1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(RowKey(FindRow(c.number, c.extension)));
    int count = 0;
    EXPECT_EQ(Capture([&](std::FILE* out) {
                count = WriteHMSymbol(Row(c.number, c.extension), c.blank, out);
              }),
              c.written);
    // The count covers the whole text, colon and suffix included.
    EXPECT_EQ(count, static_cast<int>(std::strlen(c.written)));
  }
}

TEST(PrintSettingRow, DriverLineWithoutColumns) {
  // With both numbers 0 the fields are only two blanks apart, while the table listing pads the
  // same row into columns.
  EXPECT_EQ(Capture([&](std::FILE* out) { PrintSettingRow(Row(14, "b1"), 0, 0, out); }),
            "14:b1  C2h^5  P21/c:b1 = P121/c1  -P 2ybc");
}

TEST(ListSettingsTable, ExampleLines) {
  const struct {
    int request;
    int convention;
    std::size_t line;
    std::string text;
  } cases[] = {
      {14, 'A', 0, "  14:b1     C2h^5         P21/c:b1 = P121/c1          -P 2ybc"},
      {14, 'A', 5, "  14:c3     C2h^5         P21/c:c3 = P1121/b = P21/b  -P 2bc"},
      {1, 0, 0, "   1        C1^1          P1                           P 1"},
      {48, 'A', 0, "  48:1      D2h^2         Pnnn:1                       P 2 2 -1n"},
      {146, 'I', 0, " 146:R      C3^4          R3:R                         P 3*"},
      {151, 0, 0, " 151        D3^3          P3112                        P 31 2c (0 0 1)"},
      {5, 'I', 0,
       "   5:c2" + std::string(5, ' ') + "C2^3" + std::string(10, ' ') + "C2:c2 = B112 = B2" +
           std::string(11, ' ') + " B 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.request) + " " + std::to_string(c.convention));
    const std::vector<std::string> lines = Listing(c.request, c.convention);
    // Stops the test before the index is used if the listing came out too short.
    ASSERT_GT(lines.size(), c.line);
    EXPECT_EQ(lines[c.line], c.text);
  }
}

// The order of the keys is compared as well as the choice. For 68 the twelve rows are six axis
// settings with two origins each, and 'a' leaves the two origins of the first setting.
TEST(ListSettingsTable, RowsChosenByConvention) {
  const struct {
    int request;
    int convention;
    std::vector<std::string> keys;
  } cases[] = {
      {5, 'A', {"5:b1", "5:b2", "5:b3", "5:c1", "5:c2", "5:c3"}},
      // Under 'I' the unique-axis-c row comes first, the standard row after it.
      {5, 'I', {"5:c2", "5:b1"}},
      {14, 'I', {"14:c3", "14:b1"}},
      {3, '1', {"3:c", "3:b"}},
      {146, 'I', {"146:R", "146:H"}},
      {146, 'A', {"146:H", "146:R"}},
      {62, 'A', {"62"}},
      {62, 'I', {"62"}},
      {62, 0, {"62", "62:ba-c", "62:cab", "62:-cba", "62:bca", "62:a-cb"}},
      {68, 'a', {"68:1", "68:2"}},
      {68, 0,
       {"68:1", "68:2", "68:1ba-c", "68:2ba-c", "68:1cab", "68:2cab", "68:1-cba", "68:2-cba",
        "68:1bca", "68:2bca", "68:1a-cb", "68:2a-cb"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.request) + " " + std::to_string(c.convention));
    EXPECT_EQ(Keys(Listing(c.request, c.convention)), c.keys);
  }
}

TEST(ListSettingsTable, WholeTableWithHelpText) {
  // Convention 0 lists every row; the others leave some out. Upper and lower case 'A' have to give
  // the same number of rows.
  const struct {
    int convention;
    std::size_t rows;
  } cases[] = {{0, 530}, {'A', 306}, {'a', 306}, {'I', 274}, {'1', 274}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.convention);
    const std::vector<std::string> lines = Listing(-1, c.convention);
    ASSERT_EQ(lines.size(), 22 + c.rows);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "  Extensions");
    EXPECT_EQ(lines[20], "  Number   Schoenflies   Hermann-Mauguin             Hall");
    EXPECT_EQ(lines[21], "  ------   -----------   ---------------             ----");
    EXPECT_EQ(Keys({lines[22]}).front(), "1");
    EXPECT_EQ(Keys({lines.back()}).front(), "230");
  }
}

// The whole table is written from texts made at build time: they must be what
// the rows compose to, for conventions that choose rows and for those that do not.
TEST(ListSettingsTable, BuildTimeTextsAgreeWithTheRows) {
  // Besides the letters that choose rows, the list holds others and two numbers outside ASCII, so
  // that arguments without a meaning of their own are compared too.
  const int conventions[] = {0, 'A', 'a', 'I', 'i', '1', 'S', 'b', -3, 200};
  for (const int convention : conventions) {
    SCOPED_TRACE(convention);
    // Composed from the rows on each run, this text is the standard for both the listing written
    // to a file and the text returned directly.
    const std::string composed =
        Capture([&](std::FILE* out) { ComposeSettingsTable(-1, convention, out); });
    EXPECT_EQ(Capture([&](std::FILE* out) { ListSettingsTable(-1, convention, out); }), composed);
    EXPECT_EQ(WholeTableText(convention), composed);
  }
  // ComposeCIF reports trouble through the status, so an empty message is checked along with the
  // text.
  Status status;
  EXPECT_EQ(CifText(), Capture([&](std::FILE* out) { ComposeCIF(out, status); }));
  EXPECT_EQ(status.Message, "");
}

TEST(CifText, HeaderAndRows) {
  const std::vector<std::string> lines = Lines(CifText());
  // 40 lines of header come before one line for each of the 530 rows, the same number that the
  // listing has under convention 0.
  ASSERT_EQ(lines.size(), 40u + 530u);
  const struct {
    std::size_t line;
    const char* text;
  } header[] = {
      {0, "data_ notation"},
      {1, ""},
      {2, "loop_"},
      {3, "    _monoclinic_extension   # cf. _symmetry_space_group_id"},
      {6, "    _monoclinic_cellchoice  # cf. IT Vol. A 1983 sec. 2.16.(i) & fig. 2.6.4."},
      {7, ""},
      {8, "     b   b  abc   1"},
      {31, "    -a3  a  -acb  3"},
      {32, ""},
      {33, ""},
      {34, "loop_"},
      {35, "    _symmetry_space_group_id"},
      {38, "    _symmetry_space_group_name_hall  # recognised IUCr CIF data names"},
      {39, ""},
  };
  for (const auto& h : header) {
    SCOPED_TRACE(h.line);
    EXPECT_EQ(lines[h.line], h.text);
  }
  const char* examples[] = {
      "     14:b1     C2h^5   P_1_21/c_1    -P_2ybc",
      "    146:H      C3^4    R_3:H          R_3",
      "    151        D3^3    P_31_1_2       P_31_2c_(0_0_1)",
      "    222:1      Oh^2    P_n_-3_n:1     P_4_2_3_-1n",
  };
  // The search starts after the header, and the examples may stand anywhere among the rows.
  for (const char* example : examples)
    EXPECT_NE(std::find(lines.begin() + 40, lines.end(), example), lines.end()) << example;
  // The centre mark of the Hall symbol stays a blank: " P 1" becomes " P_1".
  const std::string first = lines[40];
  EXPECT_EQ(first.substr(0, 8), "      1 ");
  // Had the leading blank of the Hall symbol been replaced too, the line would end in \" _P_1\".
  EXPECT_EQ(first.substr(first.size() - 5), "  P_1");
}

}  // namespace
}  // namespace tolvex
