// Origin fixing: the exact solver's sequence of divisors, the free shifts of
// rotations and mirrors, the inverse translation, and origin shifts found against candidates.
#include "basis/origin_fixing.h"

#include <gtest/gtest.h>

#include <vector>

#include "basis/change_of_basis.h"
#include "data/reference_tables.h"
#include "support/group_record.h"

namespace tolvex {
namespace {

using testing::BuildCandidate;
using testing::BuildCompleted;
using testing::GroupRecord;
using testing::GroupTest;
using testing::Identity12;

// Serves both as the expected free matrix of operations that fix the origin completely and,
// further down, as the input of a solving level with no freedom left.
const RotMx ZeroMx = {0, 0, 0, 0, 0, 0, 0, 0, 0};

// One member of the pair, not both: callers use it for CBMx and again for InvCBMx. Rotation
// entries count in twelfths and translations in 72nds, so 12 on the diagonal is 1.
RTMx IdentityPair() { return RTMx{Identity12, {0, 0, 0}}; }

// The tests pass on the status member inherited from GroupTest. It starts fresh for each test but
// not for each case of a loop, so loops that expect messages reset it themselves.
class OriginFixingTest : public GroupTest {};

TEST(NextSolvingMinor, OffersEveryDivisorInTurn) {
  // One expected answer of the solver. The state is the size of the minor used as divisor: 3 for
  // the whole determinant, 2 for a 2x2 minor, 1 for a single entry, 0 for the zero matrix. Rows
  // and columns are compared only for states 1 and 2.
  struct Offer {
    int divisor;
    int state;
    int row0, row1, col0, col1;
    std::vector<int> adjugate;  // only the entries the state uses
  };
  struct Case {
    const char* name;
    RotMx M;
    std::vector<Offer> offers;  // then 0
  };
  // Offers are listed in the order they must come, rows before columns. For the twofold about
  // [110], rows (0,2) with columns (0,2) give the block -1, 0, 0, -2: determinant 2 and adjugate
  // -2, 0, 0, -1. Columns (1,2) give 1, 0, 0, -2, hence -2 and -2, 0, 0, 1.
  const std::vector<Case> cases = {
      {"nonsingular: the full determinant once", {-2, 0, 0, 0, -2, 0, 0, 0, -2},
       {{-8, 3, 0, 0, 0, 0, {4, 0, 0, 0, 4, 0, 0, 0, 4}}}},
      {"zero matrix: the trivial solution once", ZeroMx, {{1, 0, 0, 0, 0, 0, {}}}},
      {"singular: nonzero minors only, no single entries", {-2, 0, 0, 0, 0, 0, 0, 0, -2},
       {{4, 2, 0, 2, 0, 2, {-2, 0, 0, -2}}}},
      {"rank one: every nonzero entry", {0, 0, 0, 0, -2, 0, 0, 0, 0},
       {{-2, 1, 1, 0, 1, 0, {}}}},
      {"rank one with two entries", {1, -1, 0, 0, 0, 0, 0, 0, 0},
       {{1, 1, 0, 0, 0, 0, {}}, {-1, 1, 0, 0, 1, 0, {}}}},
      // A twofold about z: the 2x2 minors of rows (0,1) offer columns (0,1) only.
      {"twofold about c", {-2, 0, 0, 0, -2, 0, 0, 0, 0}, {{4, 2, 0, 1, 0, 1, {-2, 0, 0, -2}}}},
      // A twofold about [110] has (W - I) of rank 2 with several nonzero minors.
      {"twofold about [110]", {-1, 1, 0, 1, -1, 0, 0, 0, -2},
       {{2, 2, 0, 2, 0, 2, {-2, 0, 0, -1}},
        {-2, 2, 0, 2, 1, 2, {-2, 0, 0, 1}},
        {-2, 2, 1, 2, 0, 2, {-2, 0, 0, 1}},
        {2, 2, 1, 2, 1, 2, {-2, 0, 0, -1}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolverState state{};
    // State -1 starts the enumeration. The same object then goes into each call, since it holds
    // the place from which the next minor is sought.
    state.State = -1;
    for (const Offer& offer : c.offers) {
      ASSERT_EQ(NextSolvingMinor(c.M, state), offer.divisor);
      EXPECT_EQ(state.State, offer.state);
      if (offer.state == 1 || offer.state == 2) {
        EXPECT_EQ(state.Rows[0], offer.row0);
        EXPECT_EQ(state.Cols[0], offer.col0);
      }
      if (offer.state == 2) {
        EXPECT_EQ(state.Rows[1], offer.row1);
        EXPECT_EQ(state.Cols[1], offer.col1);
      }
      for (std::size_t k = 0; k < offer.adjugate.size(); ++k)
        EXPECT_EQ(state.Adjugate[k], offer.adjugate[k]) << "adjugate entry " << k;
    }
    // An exhausted state must stay exhausted: the second call would catch an enumeration that
    // starts over after returning 0.
    EXPECT_EQ(NextSolvingMinor(c.M, state), 0);
    EXPECT_EQ(NextSolvingMinor(c.M, state), 0);
  }
}

// The columns of the free matrix span the shifts. A mirror normal to [110] has (1,-1,0) and
// (0,0,1) in columns 1 and 2, both lying in the mirror plane. In these cases the result is 1 when
// the direction is a diagonal and 0 when it is a cell axis or nothing is free.
TEST_F(OriginFixingTest, FreeMatrixSpansTheShiftsThatKeepAnOperation) {
  struct Case {
    const char* name;
    Vec3 direction;
    int order;
    int result;
    RotMx free;
  };
  const std::vector<Case> cases = {
      {"twofold along [1-10]", {1, -1, 0}, 2, 1, {1, 0, 0, -1, 0, 0, 0, 0, 0}},
      {"twofold along [110]", {1, 1, 0}, 2, 1, {1, 0, 0, 1, 0, 0, 0, 0, 0}},
      {"twofold along c", {0, 0, 1}, 2, 0, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"fourfold along a", {1, 0, 0}, 4, 0, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"threefold along [111]", {1, 1, 1}, 3, 1, {1, 0, 0, 1, 0, 0, 1, 0, 0}},
      {"mirror normal to b", {0, 1, 0}, -2, 0, {1, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"mirror normal to [110]", {1, 1, 0}, -2, 1, {0, 1, 0, 0, -1, 0, 0, 0, 1}},
      {"mirror normal to [1-10]", {1, -1, 0}, -2, 1, {0, 1, 0, 0, 1, 0, 0, 0, 1}},
      {"fourfold rotoinversion", {0, 0, 1}, -4, 0, ZeroMx},
      {"sixfold rotoinversion", {0, 0, 1}, -6, 0, ZeroMx},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RotMxInfo info{};
    info.AxisDirection = c.direction;
    info.Order = c.order;
    RotMx F{};
    // Filling with 7 shows that the zeros of the result are written too, not left over from the
    // caller.
    F.fill(7);
    EXPECT_EQ(BuildFreeMx(&info, c.order, F, status), c.result);
    EXPECT_EQ(F, c.free);
  }

  // The inversion has no axis, so null is accepted with order -1. No shift keeps a centre in
  // place, hence the zero matrix.
  RotMx F{};
  EXPECT_EQ(BuildFreeMx(nullptr, -1, F, status), 0);
  EXPECT_EQ(F, ZeroMx);
  EXPECT_EQ(status.Message, "");
}

TEST_F(OriginFixingTest, FreeMatrixRejectsUnknownDirectionsAndOrders) {
  struct Case {
    const char* name;
    Vec3 direction;
    int order;
  };
  const std::vector<Case> cases = {
      {"mirror normal to [111]", {1, 1, 1}, -2},
      {"identity", {0, 0, 0}, 1},
      {"hexagonal twofold along [210]", {2, 1, 0}, 2},
      {"body diagonal other than [111]", {-1, 1, 1}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the reset, the message of an earlier case would satisfy the check of a later one.
    status = Status{};
    RotMxInfo info{};
    info.AxisDirection = c.direction;
    info.Order = c.order;
    RotMx F{};
    EXPECT_EQ(BuildFreeMx(&info, c.order, F, status), -1);
    EXPECT_EQ(status.Message, "Internal Error: BuildFreeMx()");
  }
}

TEST_F(OriginFixingTest, InverseTranslationIsMinusRotatedShiftModuloOne) {
  RTMx inverse = IdentityPair();
  ASSERT_EQ(SetInvCBMxT(Vec3{54, 54, 54}, inverse, status), 0);
  EXPECT_EQ(inverse.T, (Vec3{18, 18, 18}));
  // The old translation is replaced, not added to: 18 from the call above leaves no trace. -72
  // reduces to 0, and -90 to 54.
  ASSERT_EQ(SetInvCBMxT(Vec3{0, 72, 90}, inverse, status), 0);
  EXPECT_EQ(inverse.T, (Vec3{0, 0, 54}));

  // Half of 1/72 is not a multiple of 1/72.
  RTMx half{{6, 0, 0, 0, 12, 0, 0, 0, 12}, {0, 0, 0}};
  EXPECT_EQ(SetInvCBMxT(Vec3{1, 0, 0}, half, status), -1);
  EXPECT_EQ(status.Message, "Internal Error: SetInvCBMxT()");
}

TEST_F(OriginFixingTest, CentreOfSymmetryAtAQuarterIsMovedToTheOrigin) {
  // P-1 with its inversion at (1/4,1/4,1/4): -x+1/2,-y+1/2,-z+1/2.
  GroupRecord group;
  ASSERT_TRUE(BuildCompleted(group, "-P 1 (3 3 3)", nullptr, status));
  ASSERT_EQ(group.Group.CentreOffOrigin, 1);
  ASSERT_EQ(group.Operations[1].T, (Vec3{6, 6, 6}));
  GroupRecord candidate(-1, 5);
  ASSERT_TRUE(BuildCandidate(candidate, "-P 1", status));

  RTMx CBMx = IdentityPair();
  RTMx InvCBMx = IdentityPair();
  // In a sequence, -1 stands for the inversion, a positive entry is a position in the candidate's
  // operation list, and 0 ends the list.
  const int sequence[] = {-1, 0};
  EXPECT_EQ(FixAxes(group.Group, candidate.Group, sequence, CBMx, InvCBMx, nullptr, 0, status), 1);
  // 54/72 is 3/4, which takes the centre from 1/4 to 1, the same as 0. The inverse shift is 72 -
  // 54 = 18.
  EXPECT_EQ(CBMx.T, (Vec3{54, 54, 54}));
  EXPECT_EQ(InvCBMx.T, (Vec3{18, 18, 18}));
  EXPECT_EQ(CBMx.R, Identity12);
  EXPECT_EQ(status.Message, "");
}

TEST_F(OriginFixingTest, OriginShiftCarriesTheGroupOntoTheCandidate) {
  struct Case {
    const char* group;
    const char* candidate;
    std::vector<int> sequence;
    int result;
    Vec3 shift;  // CBMx translation when found
  };
  // Result 1 means a shift was found, 0 that none exists. For the twofold through (1/4,0,0), 1/4 +
  // 3/4 is a whole cell; the shift along c is free and stays 0.
  const std::vector<Case> cases = {
      // A setting that is already the candidate needs no shift.
      {"-P 2ybc", "-P 2ybc", {1, -1, 0}, 1, {0, 0, 0}},
      {" P 4 2 3", " P 4 2 3", {3, 1, 2, 0}, 1, {0, 0, 0}},
      // A twofold along c through (1/4,0,0): the origin moves by 3/4 along a.
      {" P 2 (3 0 0)", " P 2", {1, 0}, 1, {54, 0, 0}},
      // A screw axis is no rotation axis, whatever the origin.
      {" P 2c", " P 2", {1, 0}, 0, {0, 0, 0}},
      // The twofold screw along b of -P 2ybc cannot become a rotation.
      {"-P 2ybc", "-P 2y", {1, -1, 0}, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    status = Status{};
    GroupRecord group;
    ASSERT_TRUE(BuildCompleted(group, c.group, nullptr, status));
    GroupRecord candidate(-1, 5);
    ASSERT_TRUE(BuildCandidate(candidate, c.candidate, status));
    // The translations start at 5, so an expected shift of 0 passes only if FixAxes really wrote
    // it.
    RTMx CBMx{Identity12, {5, 5, 5}};
    RTMx InvCBMx{Identity12, {5, 5, 5}};
    const int result =
        FixAxes(group.Group, candidate.Group, c.sequence.data(), CBMx, InvCBMx, nullptr, 0, status);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(status.Message, "");
    if (result != 1) continue;
    EXPECT_EQ(CBMx.T, c.shift);
    // Every generator named by the sequence now maps onto the candidate's.
    for (int entry : c.sequence) {
      // Entries below 1 are the inversion code and the terminator, not positions, and must not
      // index the list.
      if (entry < 1) continue;
      const RTMx& W = candidate.Operations[entry];
      bool found = false;
      // The search covers the whole group because its operations need not stand at the candidate's
      // positions. Exact comparison of translations works as ConjugateSMx returns them reduced.
      for (int k = 0; k < group.Group.ListSize && !found; ++k) {
        RTMx U{};
        ASSERT_EQ(ConjugateSMx(U, CBMx, group.Operations[k], InvCBMx, status), 0);
        found = U.R == W.R && U.T == W.T;
      }
      EXPECT_TRUE(found) << "generator " << entry;
    }
  }
}

TEST_F(OriginFixingTest, EntryWithZeroFreeMatrixOnlyChecksTheMatch) {
  // A later level whose earlier entries left no freedom: the solver offers
  // the trivial solution, which passes exactly when b is a multiple of 72.
  struct Case {
    const char* group;
    int result;
  };
  const std::vector<Case> cases = {{" P 2", 1}, {" P 2c", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    GroupRecord group;
    ASSERT_TRUE(BuildCompleted(group, c.group, nullptr, status));
    GroupRecord candidate(-1, 5);
    ASSERT_TRUE(BuildCandidate(candidate, " P 2", status));
    RTMx CBMx = IdentityPair();
    RTMx InvCBMx = IdentityPair();
    const int sequence[] = {1, 0};
    // Passing a free matrix instead of null makes this a later level. The screw's 1/2 along c is
    // 36 in 72nds, no multiple of 72, so " P 2c" fails.
    EXPECT_EQ(FixAxes(group.Group, candidate.Group, sequence, CBMx, InvCBMx, &ZeroMx, 0, status),
              c.result);
    EXPECT_EQ(CBMx.T, (Vec3{0, 0, 0}));
  }
}

TEST_F(OriginFixingTest, ThreefoldTimesInversionIsARotoinversionWithoutFreedom) {
  // The candidate's threefold carries the screw translation 1/3 along c; the
  // entry -3 takes it times the inversion, translation -1/3 reduced to 2/3.
  GroupRecord group;
  ASSERT_TRUE(BuildCompleted(group, "-P 3", nullptr, status));
  GroupRecord candidate(-1, 5);
  ASSERT_TRUE(BuildCandidate(candidate, " P 31", status));
  const RTMx CBMx = IdentityPair();
  const RTMx InvCBMx = IdentityPair();
  RTMx W{};
  RTMx U{};
  RotMx F{};
  F.fill(7);
  // A value the call is not expected to return, so the 0 checked below must have been written.
  int flag = -5;
  const int sequence[] = {-3, 0};
  ASSERT_EQ(
      StartFixAxes(group.Group, candidate.Group, sequence, CBMx, InvCBMx, W, U, F, flag, status),
      1);
  EXPECT_EQ(W.R, NegatedRotation(Rot3_001));
  EXPECT_EQ(W.T, (Vec3{0, 0, 8}));
  EXPECT_EQ(U.R, W.R);
  // Starting only pairs equal rotations. The translations still differ by 8 twelfths here, which
  // is left for the solving step.
  EXPECT_EQ(U.T, (Vec3{0, 0, 0}));
  EXPECT_EQ(F, ZeroMx);
  EXPECT_EQ(flag, 0);
}

TEST_F(OriginFixingTest, StartRejectsEntriesThatNameNoOperation) {
  struct Case {
    const char* name;
    const char* group;
    const char* candidate;
    int entry;
  };
  // Each entry is wrong for its candidate, not for the group: " P 2" has a single operation after
  // the identity, so position 2 is past the end, and -3 needs a threefold at the candidate's first
  // position.
  const std::vector<Case> cases = {
      {"end of list", " P 2", " P 2", 0},
      {"unknown code -2", " P 2", " P 2", -2},
      {"unknown code -4", " P 2", " P 2", -4},
      {"position past the generators", " P 2", " P 2", 2},
      {"-3 with a twofold", "-P 2", "-P 2", -3},
      {"inversion missing from the candidate", "-P 2", " P 2", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    status = Status{};
    GroupRecord group;
    ASSERT_TRUE(BuildCompleted(group, c.group, nullptr, status));
    GroupRecord candidate(-1, 5);
    ASSERT_TRUE(BuildCandidate(candidate, c.candidate, status));
    RTMx W{};
    RTMx U{};
    RotMx F{};
    int flag = 0;
    const int sequence[] = {c.entry, 0};
    EXPECT_EQ(StartFixAxes(group.Group, candidate.Group, sequence, IdentityPair(), IdentityPair(),
                           W, U, F, flag, status),
              -1);
    EXPECT_EQ(status.Message, "Internal Error: StartFixAxes()");
  }
}

// A twofold along b cannot match one along c. That is an ordinary negative answer, 0 without a
// message, unlike the -1 of a malformed sequence.
TEST_F(OriginFixingTest, StartFindsNoMatchWhenTheGroupLacksTheRotation) {
  GroupRecord group;
  ASSERT_TRUE(BuildCompleted(group, " P 2y", nullptr, status));
  GroupRecord candidate(-1, 5);
  ASSERT_TRUE(BuildCandidate(candidate, " P 2", status));
  RTMx W{};
  RTMx U{};
  RotMx F{};
  int flag = 0;
  const int sequence[] = {1, 0};
  EXPECT_EQ(StartFixAxes(group.Group, candidate.Group, sequence, IdentityPair(), IdentityPair(), W,
                         U, F, flag, status),
            0);
  EXPECT_EQ(status.Message, "");
}

}  // namespace
}  // namespace tolvex
