// Tests of reading coordinate triplets: the spellings crystallographers use,
// every rejection with the operation quoted, lists split at ';' and line ends.
#include "input/triplet_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/status.h"
#include "output/xyz_format.h"
#include "support/group_record.h"

namespace tolvex {
namespace {

// Checks the path from a written triplet to a matrix and a translation in twelfths, then the
// splitting of longer texts into triplets, and last both steps together in ReadOperationList.
// Tables of chosen spellings cover the accepted forms and the messages. Two wider tests compute
// their expectations instead: one from the arithmetic of fractions, the other by writing out the
// operations of the table settings and reading them back. A line number of 0 means the line is
// unknown or needs no mention, and the message then leaves it out.
const RotMx Identity = IdentityRotMx;
// Matrices are written row by row, one row for each coordinate of the triplet: this one is -x, y,
// -z.
const RotMx TwoFoldY = {-1, 0, 0, 0, 1, 0, 0, 0, -1};
const RotMx MirrorZ = {1, 0, 0, 0, 1, 0, 0, 0, -1};
const RotMx SixFoldZ = {1, -1, 0, 1, 0, 0, 0, 0, 1};  // x-y, x, z

TEST(ReadTriplet, ReadsTheUsualSpellings) {
  struct Case {
    const char* text;
    RotMx R;
    Vec3 T;
  };
  // Translations are brought into 0 to 11 twelfths: -1/4 is -3 and becomes 9, 3/2 is 18 and
  // becomes 6, and a whole 1 becomes 0. Rounded decimals are taken to the nearest twelfth when
  // they are close enough, so 0.3333, or 3.9996 twelfths, reads as 4. Terms in the same letter add
  // up, which makes 2*x-x a plain x.
  const std::vector<Case> cases = {
      {"x,y,z", Identity, {0, 0, 0}},
      {"-x+1/2, y, -z", TwoFoldY, {6, 0, 0}},
      {"1/2+X,Y,1/2-Z", MirrorZ, {6, 0, 6}},
      {"x-y,x,z+1/6", SixFoldZ, {0, 0, 2}},
      {"-y+x,x,z", SixFoldZ, {0, 0, 0}},
      {"+x,+y,+z", Identity, {0, 0, 0}},
      {"  x ,y\t, z  ", Identity, {0, 0, 0}},
      {"'-x+1/2,y,-z'", TwoFoldY, {6, 0, 0}},
      {"\"x,y,-z\"", MirrorZ, {0, 0, 0}},
      {"x+0.5,y+0.25,z+0.3333", Identity, {6, 3, 4}},
      {"x+0.8333,y-0.5,z+.5", Identity, {10, 6, 6}},
      {"x-1/2,y+3/2,z+1", Identity, {6, 6, 0}},
      {"-x-1/4,y,-z+1/12", TwoFoldY, {9, 0, 1}},
      {"x+2/8,y+5/12,z-2/3", Identity, {3, 5, 4}},
      {"1 / 2 + x, 1*y, z", Identity, {6, 0, 0}},
      {"2*x-x,y,z", Identity, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Status status;
    const std::optional<RTMx> operation = ReadTriplet({c.text, 0}, status);
    // Ends the test before the empty optional is dereferenced, and shows why the reading failed.
    ASSERT_TRUE(operation.has_value()) << status.Message;
    EXPECT_FALSE(Failed(status));
    EXPECT_EQ(operation->R, c.R);
    EXPECT_EQ(operation->T, c.T);
  }
}

TEST(ReadTriplet, RejectsWithTheOperationQuotedAndTheFaultNamed) {
  struct Case {
    const char* text;
    const char* problem;
  };
  // The matrix has to pass two checks. Determinant +1 or -1 rules out x,y,x and 2x,y,z, but
  // x+y,y,z has determinant 1 and is still refused, as no power of this shear is the identity. For
  // decimals the tolerance has a limit: 0.3333 is accepted as 1/3, while 0.3 is 3.6 twelfths and
  // is refused.
  const std::vector<Case> cases = {
      {"x,y", "expected three coordinates separated by commas, found 2"},
      {"x,y,z,x", "expected three coordinates separated by commas, found 4"},
      {"x,,z", "coordinate 2 is empty"},
      {"x,y,q", "unexpected character 'q' in coordinate 3"},
      {"x y,y,z", "unexpected character 'y' in coordinate 1"},
      {"x,y,z+", "coordinate 3 ends too early"},
      {"x,y,z+1/0", "division by zero in coordinate 3"},
      {"x,y+1234567890,z", "a number in coordinate 2 is too long"},
      {"1/2*x,y,z", "the coefficient 1/2 of x is not a whole number"},
      {"x,0.5y,z", "the coefficient 0.5 of y is not a whole number"},
      {"x,y,x", "the rotation part has determinant 0, not +1 or -1"},
      {"2x,y,z", "the rotation part has determinant 2, not +1 or -1"},
      {"x+y,y,z", "the rotation part is of no crystallographic order (1, 2, 3, 4 or 6)"},
      {"x+1/8,y,z",
       "the translation 1/8 is not a multiple of 1/12 (translations are held in twelfths)"},
      {"x,y+0.125,z",
       "the translation 0.125 is not a multiple of 1/12 (translations are held in twelfths)"},
      {"x,y,z+0.3",
       "the translation 0.3 is not a multiple of 1/12 (translations are held in twelfths)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Status status;
    EXPECT_FALSE(ReadTriplet({c.text, 0}, status).has_value());
    EXPECT_EQ(status.Message, std::string("Error: Operation \"") + c.text + "\": " + c.problem);
  }
}

// A fraction n/d is a translation of 12n/d twelfths when d divides 12n, and
// refused otherwise, whichever way the triplet is spelled.
TEST(ReadTriplet, ReadsAFractionAsTheTwelfthsItStandsFor) {
  for (int denominator = 1; denominator <= 24; ++denominator) {
    for (int numerator = 0; numerator <= 25; ++numerator) {
      const std::string fraction = std::to_string(numerator) + "/" + std::to_string(denominator);
      for (const std::string& text : {"x,y,z+" + fraction, fraction + " + x, y, z"}) {
        SCOPED_TRACE(text);
        Status status;
        const std::optional<RTMx> operation = ReadTriplet({text, 0}, status);
        // With 2/8, 12 * 2 = 24 is divisible by 8 and the fraction stands for 3 twelfths; with
        // 1/8, 12 leaves a remainder of 4 and the triplet must be refused. A numerator of 0 passes
        // with each denominator.
        const bool whole = 12 * numerator % denominator == 0;
        ASSERT_EQ(operation.has_value(), whole) << status.Message;
        if (!whole) continue;
        // The first spelling puts the fraction on z, the second, which starts with a digit, on x.
        const std::size_t row = text[0] == 'x' ? 2 : 0;
        // The final remainder removes whole cells: 25/12 gives 25 twelfths and is expected as 1.
        EXPECT_EQ(operation->T[row], 12 * numerator / denominator % 12);
      }
    }
  }
}

TEST(ReadTriplet, NamesTheLineAndKeepsTheFirstFailure) {
  Status status;
  EXPECT_FALSE(ReadTriplet({" 'x,y' ", 7}, status).has_value());
  EXPECT_FALSE(ReadTriplet({"x,y,q", 8}, status).has_value());
  EXPECT_EQ(status.Message,
            "Error: Operation \"x,y\" (line 7): expected three coordinates separated by commas, "
            "found 2");
}

// Every operation of every table setting, written as the listings write it
// (fractions or decimals, small or capital letters, blanks after the commas
// or none, translation first or last), in quotes or not, reads back into the
// same matrix, both with the one-pass reading of plain spellings and by the
// reader alone.
TEST(ReadTriplet, ReadsBackEveryOperationTheListingsWrite) {
  for (const TabSgNameRow& row : TabSgName) {
    // A row without a Hall symbol marks the end of the table.
    if (row.HallSymbol == nullptr) break;
    SCOPED_TRACE(row.HallSymbol);
    Status parsed;
    testing::GroupRecord record;
    record.Parse(row.HallSymbol, parsed);
    ASSERT_FALSE(Failed(parsed)) << parsed.Message;
    for (int k = 0; k < record.Group.ListSize; ++k) {
      const RTMx& expected = record.Operations[k];
      // Runs through the 32 combinations of five independent choices: bits 0 to 3 set the format
      // and bit 4 adds the quotes.
      for (int variant = 0; variant < 32; ++variant) {
        char written[80];
        const XYZFormat format{1, STBF, (variant & 1) != 0, (variant & 2) != 0,
                               (variant & 4) == 0, (variant & 8) != 0 ? "," : nullptr};
        ASSERT_NE(RTMx2XYZ(expected, format, written, sizeof written, parsed), nullptr);
        const std::string text = (variant & 16) != 0 ? std::string("'") + written + "'" : written;
        SCOPED_TRACE(text);
        // Both functions get the same text, so a difference between them shows up here as a
        // failure of one. They need the same signature, as the braces must deduce a single type.
        for (const auto read : {ReadTriplet, ReadTripletByReader}) {
          Status status;
          const std::optional<RTMx> operation = read({text, 0}, status);
          ASSERT_TRUE(operation.has_value()) << status.Message;
          EXPECT_EQ(operation->R, expected.R);
          EXPECT_EQ(operation->T, expected.T);
        }
      }
    }
  }
}

TEST(SplitOperationText, SplitsAtSemicolonsAndEveryKindOfLineEnd) {
  const std::vector<SourceTriplet> items = SplitOperationText("a; b\nc\r\nd ;;\re\n\n");
  const std::vector<std::pair<std::string, int>> expected = {
      {"a", 1}, {"b", 1}, {"c", 2}, {"d", 3}, {"e", 4}};
  // Checked with ASSERT because the loop below uses the same index for both vectors.
  ASSERT_EQ(items.size(), expected.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].Text, expected[i].first);
    EXPECT_EQ(items[i].Line, expected[i].second);
  }
  // A list on one line, even with a line end after it, needs no line numbers.
  const std::vector<SourceTriplet> single = SplitOperationText("x,y,z; -x,-y,-z\n");
  ASSERT_EQ(single.size(), 2u);
  EXPECT_EQ(single[1].Line, 0);
}

TEST(ReadOperationList, ReadsEveryItemOrNone) {
  Status status;
  const OperationList list = ReadOperationList("x,y,z; -x,y+1/2,-z+1/2", status);
  EXPECT_FALSE(Failed(status));
  ASSERT_EQ(list.Operations.size(), 2u);
  EXPECT_EQ(list.Operations[1].R, TwoFoldY);
  EXPECT_EQ(list.Operations[1].T, (Vec3{0, 6, 6}));

  struct Case {
    const char* text;
    const char* message;
  };
  // A text of nothing but separators counts as empty. One bad item discards the good ones before
  // it, so a caller does not get part of a list. The line is named in the last case, where the
  // items stand on separate lines, but not for two items on one line.
  const std::vector<Case> failures = {
      {"", "Error: The list of operations is empty"},
      {" ; \n ;", "Error: The list of operations is empty"},
      {"x,y,z; x,y",
       "Error: Operation \"x,y\": expected three coordinates separated by commas, "
       "found 2"},
      {"x,y,z\nx,y,z+1/8",
       "Error: Operation \"x,y,z+1/8\" (line 2): the translation 1/8 is not a multiple of 1/12 "
       "(translations are held in twelfths)"},
  };
  for (const Case& c : failures) {
    SCOPED_TRACE(c.text);
    Status failed;
    EXPECT_TRUE(ReadOperationList(c.text, failed).Operations.empty());
    EXPECT_EQ(failed.Message, c.message);
  }
}

}  // namespace
}  // namespace tolvex
