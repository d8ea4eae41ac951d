// The text of extended Hall symbols "H (V)": the operator as a triplet of
// exact fractions, coefficients such as 1/2*x, translations in 72nds, any length.
#include "output/extended_hall_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvex {
namespace {

struct WriterCase {
  const char* Hall;
  RTMx V;  // rotation part in twelfths, translation in 72nds
  const char* Expected;
};

TEST(ExtendedHallWriter, WritesTheOperatorAsATripletOfFractions) {
  const std::vector<WriterCase> cases = {
      {" P 4 2",
       {{6, 6, 0, 6, -6, 0, 0, 0, -12}, {0, 0, 0}},
       " P 4 2 (1/2*x+1/2*y,1/2*x-1/2*y,-z)"},
      {"-P 4 2", {{12, 0, 0, 0, 12, 0, 0, 0, 12}, {18, 0, -1}}, "-P 4 2 (x+1/4,y,z-1/72)"},
      // Longer than the 40 characters of a Hall symbol's field.
      {"-F 4vw 2vw 3",
       {{6, 6, -6, -6, 6, 6, 6, -6, 6}, {1, 2, 69}},
       "-F 4vw 2vw 3 (1/2*x+1/2*y-1/2*z+1/72,-1/2*x+1/2*y+1/2*z+1/36,1/2*x-1/2*y+1/2*z-1/24)"},
      {" P 1", {{0, 12, 0, 12, 0, 0, 0, 0, -12}, {36, 0, 0}}, " P 1 (y+1/2,x,-z)"},
  };
  for (const WriterCase& c : cases) {
    Status status;
    EXPECT_EQ(ExtendedHallSymbol(c.Hall, c.V, status), c.Expected);
    EXPECT_FALSE(Failed(status)) << status.Message;
  }
}

}  // namespace
}  // namespace tolvex
