// Fractions and coordinate triplets: the text of each caller's settings, the
// reduction of fractions and the fit of a text into its buffer.
#include "output/xyz_format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "support/capture.h"
#include "support/group_record.h"

namespace tolvex {
namespace {

using namespace testing;

// The settings of the callers of the triplet writer.
const XYZFormat GroupListing{1, 12, false, false, true, ", "};
// The first two numbers are the denominators of the rotation and translation entries. With 1 and
// 12 a translation of 4 reads as 1/3; with 12 and 72, as in ChangeOfBasis, a rotation entry of 6
// reads as 1/2 and a translation of 18 as 1/4.
const XYZFormat ShelxCard{1, 12, true, true, false, ", "};
// The three flags are the reverse of those in GroupListing, and together they turn "z+1/3" into
// ".333333+Z": decimals, capital letters, and the translation ahead of the letter.
const XYZFormat SchakalCard{1, 12, false, false, true, ","};
const XYZFormat ChangeOfBasis{12, 72, false, false, true, ", "};
// A null separator must give a plain comma without a space, the same text as the "," of
// SchakalCard.
const XYZFormat DefaultSeparator{1, 12, false, false, true, nullptr};

std::string Triplet(const RTMx& m, const XYZFormat& format, Status& status, char* buffer,
                    int size) {
  const char* text = RTMx2XYZ(m, format, buffer, size, status);
  return text == nullptr ? "<none>" : text;
}

// The triplet in room for the longest one the writers print.
std::string Triplet(const RTMx& m, const XYZFormat& format, Status& status) {
  char buffer[SizeTripletText];
  // The text is copied into the returned string before the local buffer goes out of scope.
  return Triplet(m, format, status, buffer, SizeTripletText);
}

TEST(TripletText, EachCallerWritesItsOwnForm) {
  Status status;
  // Matrices are listed row by row, one row for each component: 0 -1 0 gives -y, 1 -1 0 gives x-y
  // and 0 0 1 gives z.
  const RotMx threeFold = {0, -1, 0, 1, -1, 0, 0, 0, 1};
  const RotMx cbHexagonal = {12, 12, 0, -12, 12, 0, 0, 0, 12};
  const RotMx cbHalfX = {6, 0, 0, 0, 12, 0, 0, 0, 12};
  const RotMx cbMinusTwoX = {-24, 0, 0, 0, 12, 0, 0, 0, 12};
  const RotMx cbIdentity = {12, 0, 0, 0, 12, 0, 0, 0, 12};
  const RotMx doubled = {2, 0, 0, 0, -2, 0, 0, 0, 1};
  struct Case {
    RTMx Matrix;
    XYZFormat Settings;
    const char* Expected;
  };
  // Translations are brought into the range above -1/2 up to and including +1/2. So 9 twelfths
  // read as -1/4 and 8 as -1/3, while 6 stay +1/2; 18 and -6 both come to 6, and 40
  // seventy-seconds become -32/72, which is -4/9.
  const std::vector<Case> cases = {
      {Op(threeFold, {0, 0, 4}), GroupListing, "-y, x-y, z+1/3"},
      {Op(threeFold, {0, 0, 4}), ShelxCard, "-Y, X-Y, .333333+Z"},
      {Op(threeFold, {0, 0, 4}), SchakalCard, "-y,x-y,z+1/3"},
      {Op(IdentityRotMx, {6, 0, 9}), GroupListing, "x+1/2, y, z-1/4"},
      {Op(IdentityRotMx, {6, 0, 9}), ShelxCard, ".5+X, Y, -.25+Z"},
      {Op(MinusIdentity), GroupListing, "-x, -y, -z"},
      {Op(IdentityRotMx, {8, 4, 4}), SchakalCard, "x-1/3,y+1/3,z+1/3"},
      {Op(Two_y, {0, 6, 6}), ShelxCard, "-X, .5+Y, .5-Z"},
      {Op(IdentityRotMx, {6, 0, 9}), DefaultSeparator, "x+1/2,y,z-1/4"},
      // Translations outside one cell are brought back first.
      {Op(IdentityRotMx, {18, -6, 13}), GroupListing, "x+1/2, y+1/2, z+1/12"},
      // Coefficients other than 1 and -1 are written with "*".
      {Op(doubled), GroupListing, "2*x, -2*y, z"},
      // Changes of basis: rotation in twelfths, translation in seventy-seconds.
      {Op(cbHexagonal, {0, 0, 18}), ChangeOfBasis, "x+y, -x+y, z+1/4"},
      {Op(cbHalfX), ChangeOfBasis, "1/2*x, y, z"},
      {Op(cbMinusTwoX), ChangeOfBasis, "-2*x, y, z"},
      {Op(cbIdentity, {40, 36, 0}), ChangeOfBasis, "x-4/9, y+1/2, z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Expected);
    EXPECT_EQ(Triplet(c.Matrix, c.Settings, status), c.Expected);
  }
  EXPECT_EQ(status.Message, "");
}

TEST(TripletText, FitsExactlyWhenTheTerminatingZeroTakesTheLastByte) {
  Status status;
  const RTMx inversion = Op(MinusIdentity);
  const std::string text = "-x, -y, -z";
  // These are 10 characters, so 11 bytes are just enough and 10 are one too few.
  const int n = static_cast<int>(text.size());
  char buffer[32];

  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(Triplet(inversion, GroupListing, status, buffer, n + 1), text);
  EXPECT_EQ(status.Message, "");

  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(Triplet(inversion, GroupListing, status, buffer, n), "<none>");
  EXPECT_EQ(status.Message, "Internal Error: RTMx2XYZ(): BufferXYZ too small");
  // Only the bytes from the announced size onwards must still hold the fill character; what a
  // failed call leaves before them is not tested.
  for (int i = n; i < static_cast<int>(sizeof buffer); ++i) EXPECT_EQ(buffer[i], '#') << "byte " << i;
}

TEST(TripletText, RoomHoldsEightyBytes) {
  Status status;
  // Each component "-5/12*x-5/12*y-5/12*z-35/72" has 27 characters: 85 in all.
  const RTMx crowded = Op({-5, -5, -5, -5, -5, -5, -5, -5, -5}, {37, 37, 37});
  // With the terminating zero the text needs 86 bytes, so this failure depends on SizeTripletText
  // staying below that.
  EXPECT_EQ(Triplet(crowded, ChangeOfBasis, status), "<none>");
  EXPECT_EQ(status.Message, "Internal Error: RTMx2XYZ(): BufferXYZ too small");
}

TEST(FractionText, ReducedWithTheSignOnTheNumerator) {
  Status status;
  struct Case {
    int Numerator;
    int Denominator;
    int DecimalForm;
    const char* Expected;
  };
  // The decimal form has no zero before the point, at most six digits here for 4/12, and no point
  // at all for a whole number such as -24/12.
  const std::vector<Case> cases = {
      {6, 12, 0, "1/2"},     {-4, 12, 0, "-1/3"}, {24, 12, 0, "2"},     {0, 12, 0, "0"},
      {9, 72, 0, "1/8"},     {8, 12, 0, "2/3"},   {3, -12, 0, "-1/4"},  {-3, -12, 0, "1/4"},
      {6, 12, 1, ".5"},      {-3, 12, 1, "-.25"}, {4, 12, 1, ".333333"}, {18, 12, 1, "1.5"},
      {-24, 12, 1, "-2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Expected);
    char buffer[SizeFractionText];
    const char* text =
        FormatFraction(c.Numerator, c.Denominator, c.DecimalForm, buffer, SizeFractionText, status);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, c.Expected);
  }
  EXPECT_EQ(status.Message, "");
}

// Twelfths, the translations of every listing, in and beyond a cell: the
// reduced fraction, a whole number without a denominator.
TEST(FractionText, EveryTwelfthReadsAsItsReducedFraction) {
  Status status;
  for (int n = -2 * STBF; n <= 2 * STBF; ++n) {
    // std::gcd is never negative, so the sign stays on the numerator: -8 has divisor 4 and gives
    // "-2/3". For 0 the divisor is 12, which leaves the denominator 1 and the text "0".
    const int g = std::gcd(n, STBF);
    const std::string expected =
        std::to_string(n / g) + (STBF / g == 1 ? "" : "/" + std::to_string(STBF / g));
    char buffer[SizeFractionText];
    const char* text = FormatFraction(n, STBF, 0, buffer, SizeFractionText, status);
    ASSERT_NE(text, nullptr) << n;
    EXPECT_EQ(text, expected) << n;
  }
  EXPECT_EQ(status.Message, "");
}

TEST(FractionText, FitsExactlyWhenTheTerminatingZeroTakesTheLastByte) {
  Status status;
  char buffer[16];
  std::memset(buffer, '#', sizeof buffer);
  // "-1/3" takes four characters and the terminating zero the fifth byte.
  const char* text = FormatFraction(-4, 12, 0, buffer, 5, status);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "-1/3");
  EXPECT_EQ(status.Message, "");

  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(FormatFraction(-4, 12, 0, buffer, 4, status), nullptr);
  EXPECT_EQ(status.Message, "Internal Error: FormatFraction(): Buffer too small");
  for (int i = 4; i < static_cast<int>(sizeof buffer); ++i) EXPECT_EQ(buffer[i], '#') << "byte " << i;
}

TEST(FractionArithmetic, DivisorAndReduction) {
  struct GcdCase {
    int A;
    int B;
    int Expected;
  };
  // The divisor is never negative, whatever the signs. If one number is zero it is the absolute
  // value of the other, and for two zeros it is 0, which a caller must not divide by.
  for (const GcdCase& c : std::vector<GcdCase>{
           {0, 7, 7}, {0, -7, 7}, {-9, 0, 9}, {0, 0, 0}, {12, 18, 6}, {-12, 18, 6}, {12, -18, 6}, {7, 5, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.A << ", " << c.B);
    EXPECT_EQ(GreatestCommonDivisor(c.A, c.B), c.Expected);
  }

  struct ReduceCase {
    int N;
    int D;
    int ExpectedN;
    int ExpectedD;
  };
  // The reduced denominator is positive: 4/-12 is divided by 4 and its sign moved up, giving -1/3.
  // Zero over anything here becomes 0/1.
  for (const ReduceCase& c : std::vector<ReduceCase>{
           {6, 12, 1, 2}, {4, -12, -1, 3}, {-4, -12, 1, 3}, {0, -12, 0, 1}, {-40, 72, -5, 9}}) {
    SCOPED_TRACE(::testing::Message() << c.N << "/" << c.D);
    int n = 0;
    // No case expects a denominator of 0, so a result that was never written would show up.
    int d = 0;
    ReduceFraction(c.N, c.D, n, d);
    EXPECT_EQ(n, c.ExpectedN);
    EXPECT_EQ(d, c.ExpectedD);
  }
}

}  // namespace
}  // namespace tolvex
