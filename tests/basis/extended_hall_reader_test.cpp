// Extended Hall symbols "H (V)" read into the group V G_H V^-1: the operator
// against origin-shift digits and centred cells, its errors, and plain symbols unchanged.
#include "basis/extended_hall_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/group_record.h"

namespace tolvex {
namespace {

using testing::GroupRecord;

OperationGroup Read(const char* text) {
  Status status;
  OperationGroup group;
  ReadExtendedHallSymbol(text, group, status);
  EXPECT_FALSE(Failed(status)) << text << ": " << status.Message;
  return group;
}

// Pairs of symbols that name one setting: an operator x+a,y+b,z+c is the
// origin shift of digits 12a, 12b, 12c; a centred cell is the primitive
// group under the operator that takes its coordinates to the centred ones.
TEST(ExtendedHallReader, OperatorsNameTheSettingsOfShiftsAndCells) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"P 4 2 (x+1/4,y,z+1/2)", "P 4 2 (3 0 6)"},
      {"-P 2ac 2ab (x-1/6,y+1/3,z+1/12)", "-P 2ac 2ab (-2 4 1)"},
      {" C 2c -2 (x, y+1/2, z-1/3)", " C 2c -2 (0 6 -4)"},
      {"P 61 2 (0 0 -1) (x+1/2,y,z)", "P 61 2 (6 0 -1)"},
      {"P 4 2 (1/2*x+1/2*y,1/2*x-1/2*y,-z)", " C 4 2"},
      {"-P 4 2 (x,y,z)", "-P 4 2"},
      // The same operator written with coefficients after their letter
      // sums and in capitals.
      {"P 3 (X-Y+Y,+Y,Z)", "P 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " = " + c.second);
    const OperationGroup extended = Read(c.first);
    const OperationGroup plain = Read(c.second);
    EXPECT_FALSE(extended.Operations.empty());
    EXPECT_TRUE(SameOperations(extended, plain));
  }
}

struct ErrorCase {
  const char* Text;
  const char* Message;
  int Position;  // 1-based, the character to mark
};

TEST(ExtendedHallReader, OperatorErrorsNameTheCharacter) {
  const std::vector<ErrorCase> cases = {
      {"P 4 2 (x-y,x+y,z)",
       "Error: A unit translation of the new basis is not a lattice translation of the group (the"
       " cell is smaller than the lattice's)",
       7},
      {"P 4 2 (2*x,y,z)",
       "Error: A unit translation of the new basis is not a lattice translation of the group (the"
       " cell is smaller than the lattice's)",
       7},
      {"P 4 2 (x+1/24,y,z)",
       "Error: In the new basis an operation has no integer rotation part or a translation that is"
       " not in twelfths",
       7},
      {"P 4 2 (x,x,z)", "Error: Operator is singular or has no inverse in twelfths and 72nds", 7},
      {"P 4 2 (x,y)", "Error: Operator needs three coordinates", 11},
      {"P 4 2 (x,,z)", "Error: Missing term in operator", 10},
      {"P 4 2 (x,y,z", "Error: Missing ')' after operator", 13},
      {"P 4 2 (x,y,z) 1", "Error: Characters after the operator", 15},
      {"P 4 2 (0.5*x,y,z)", "Error: Illegal character in operator", 9},
      {"P 4 2 (x,y,z+1/)", "Error: Illegal fraction in operator", 15},
      {"P 4 2 (1/5*x,y,z)", "Error: Operator coefficient is not a multiple of 1/12", 8},
      {"P 4 2 (x+1/144,y,z)", "Error: Operator translation is not a multiple of 1/72", 10},
      {"P 4 2 (x,y,z*2)", "Error: Illegal character in operator", 13},
      {"P 4 2 (x,y,60*z+70*z)", "Error: Operator coefficient larger than 100", 17},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.Text);
    Status status;
    OperationGroup group;
    EXPECT_EQ(ReadExtendedHallSymbol(c.Text, group, status), c.Position);
    EXPECT_EQ(status.Message, c.Message);
  }
}

// Without an operator the text is a Hall symbol as before: every failure
// with the parser's message and position, letters among origin-shift digits
// included, and otherwise the parser's operations with the shift applied.
TEST(ExtendedHallReader, PlainHallSymbolsReadAsTheParserReadsThem) {
  std::vector<const char*> texts = {
      "P 2 (0 0 x)",
      "P 2 (0 1)",
      "P 2 (0 0 7)",
      "P 2 (0 0 1 1)",
      "Q 2",
      "P 5",
      "P 4 2 (x)",
      " F 4 2 3 (x y z)",
      "-P 4 2 (0 0 1",
      "P 2 (0 0 1) 2x",
      "-P 2 -1n (1 2 3)",
  };
  for (const TabSgNameRow& row : SettingRows()) texts.push_back(row.HallSymbol);
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    GroupRecord record;
    Status parsed;
    const int expected = record.Parse(text, parsed);
    Status status;
    OperationGroup group;
    EXPECT_EQ(ReadExtendedHallSymbol(text, group, status), expected);
    EXPECT_EQ(status.Message, parsed.Message);
    if (Failed(parsed)) continue;
    ASSERT_GE(ShiftOrigin(record.Group, parsed), 0);
    ASSERT_EQ(group.Operations.size(), static_cast<std::size_t>(record.Group.ListSize));
    for (int k = 0; k < record.Group.ListSize; ++k)
      EXPECT_TRUE(ContainsOperation(group, record.Operations[k]));
  }
}

}  // namespace
}  // namespace tolvex
