// The closure of a list of operations in any basis: the group it generates,
// the lattice translations it implies, and the lists that generate no space group.
#include "group/operation_closure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "support/group_record.h"

namespace tolvex {
namespace {

using testing::RotationFromXYZ;

// An operation from the rotation part of a triplet and a translation in twelfths.
struct Op {
  const char* Rotation;
  Vec3 T;
};

std::vector<RTMx> Operations(const std::vector<Op>& ops) {
  std::vector<RTMx> result;
  for (const Op& op : ops) result.push_back({RotationFromXYZ(op.Rotation), op.T});
  return result;
}

struct ClosureCase {
  const char* Name;
  std::vector<Op> Generators;
  std::size_t Order;      // operations modulo the unit translations
  std::size_t Centrings;  // pure translations, the zero vector included
};

TEST(OperationClosure, GeneratesTheGroupAndTheTranslationsItImplies) {
  const std::vector<ClosureCase> cases = {
      {"identity only", {{"x,y,z", {0, 0, 0}}}, 1, 1},
      {"P21/c, a generator repeated and one left out of the list",
       {{"-x,y,-z", {0, 6, 6}}, {"-x,-y,-z", {0, 0, 0}}, {"-x,y,-z", {0, 6, 6}}},
       4,
       1},
      // Two twofolds about c whose translations differ by c/2: the list
      // implies that c/2 is a lattice translation.
      {"translation implied by two operations",
       {{"-x,-y,z", {0, 0, 0}}, {"-x,-y,z", {0, 0, 6}}},
       4,
       2},
      {"translations that are not reduced", {{"-x,-y,z", {12, -12, 30}}}, 2, 1},
      {"sixfold screw", {{"x-y,x,z", {0, 0, 2}}}, 6, 1},
      // The threefold along the body diagonal of rhombohedral axes.
      {"rhombohedral axes", {{"z,x,y", {0, 0, 0}}, {"-y,-x,-z", {0, 0, 0}}}, 6, 1},
      // A twofold in a basis whose axes no setting uses: b along [110].
      {"twofold in a skew basis", {{"-x+y,y,-z", {0, 0, 0}}}, 2, 1},
      {"F m -3 m, the largest group",
       {{"-y,x,z", {0, 0, 0}},
        {"z,x,y", {0, 0, 0}},
        {"-x,-y,-z", {0, 0, 0}},
        {"x,y,z", {0, 6, 6}},
        {"x,y,z", {6, 0, 6}}},
       192,
       4},
  };
  for (const ClosureCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Status status;
    OperationGroup group;
    ASSERT_TRUE(CloseOperations(Operations(c.Generators), group, status)) << status.Message;
    EXPECT_EQ(group.Operations.size(), c.Order);
    EXPECT_EQ(CentringVectors(group).size(), c.Centrings);
    EXPECT_EQ(group.Operations[0].R, IdentityRotMx);
    for (const RTMx& a : group.Operations) {
      for (int t : a.T) EXPECT_TRUE(t >= 0 && t < STBF);
      for (const RTMx& b : group.Operations)
        EXPECT_TRUE(ContainsOperation(group, SeitzProduct(a, b)));
    }
  }
}

TEST(OperationClosure, SameOperationsInAnyOrder) {
  Status status;
  OperationGroup a;
  OperationGroup b;
  ASSERT_TRUE(CloseOperations(Operations({{"-y,x,z", {0, 0, 3}}}), a, status));
  ASSERT_TRUE(
      CloseOperations(Operations({{"y,-x,z", {0, 0, 9}}, {"-x,-y,z", {0, 0, 6}}}), b, status));
  EXPECT_TRUE(SameOperations(a, b));
  ASSERT_TRUE(CloseOperations(Operations({{"-y,x,z", {0, 0, 9}}}), b, status));
  EXPECT_FALSE(SameOperations(a, b));
}

// Lists compared as they are, repeated operations and whole-cell
// translations included: the same operations, each as often.
TEST(OperationClosure, SameOperationsCountsRepeatedOperations) {
  const struct {
    const char* Name;
    std::vector<Op> A;
    std::vector<Op> B;
    bool Same;
  } cases[] = {
      {"translations by whole cells", {{"-x,-y,z", {0, 0, 6}}}, {{"-x,-y,z", {12, -12, 18}}}, true},
      {"one operation repeated", {{"x,y,z", {0, 0, 0}}, {"x,y,z", {0, 0, 0}}},
       {{"x,y,z", {0, 0, 0}}, {"x,y,z", {0, 0, 0}}}, true},
      {"another operation repeated",
       {{"x,y,z", {0, 0, 0}}, {"x,y,z", {0, 0, 0}}, {"-x,-y,z", {0, 0, 0}}},
       {{"x,y,z", {0, 0, 0}}, {"-x,-y,z", {0, 0, 0}}, {"-x,-y,z", {0, 0, 0}}}, false},
      {"a repeat in place of an operation", {{"x,y,z", {0, 0, 0}}, {"x,y,z", {0, 0, 0}}},
       {{"x,y,z", {0, 0, 0}}, {"-x,-y,z", {0, 0, 0}}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const OperationGroup a{Operations(c.A)};
    const OperationGroup b{Operations(c.B)};
    EXPECT_EQ(SameOperations(a, b), c.Same);
    EXPECT_EQ(SameOperations(b, a), c.Same);
  }
}

struct FailureCase {
  const char* Name;
  std::vector<Op> Operations;
  const char* Message;
};

TEST(OperationClosure, ListsThatGenerateNoSpaceGroupFailWithAClearMessage) {
  const std::vector<FailureCase> cases = {
      {"empty list", {}, "Error: The list of operations is empty"},
      {"determinant 2",
       {{"x,y,z", {0, 0, 0}}, {"x+y,x-y,z", {0, 0, 0}}},
       "Error: The rotation part of operation 2 is not a crystallographic rotation"},
      // A shear has the trace of the identity but no finite order.
      {"shear",
       {{"x+y,y,z", {0, 0, 0}}},
       "Error: The rotation part of operation 1 is not a crystallographic rotation"},
      // Two reflections, each of order two, whose product is a shear.
      {"infinite set",
       {{"-x,y,z", {0, 0, 0}}, {"-x+y,y,z", {0, 0, 0}}},
       "Error: The operations generate a rotation that is not crystallographic (an infinite set) or"
       " has an entry larger than 64"},
      // F m -3 m with a body centring as well: 384 operations in the cell.
      {"more than 192 operations",
       {{"-y,x,z", {0, 0, 0}},
        {"z,x,y", {0, 0, 0}},
        {"-x,-y,-z", {0, 0, 0}},
        {"x,y,z", {0, 6, 6}},
        {"x,y,z", {6, 0, 6}},
        {"x,y,z", {6, 6, 6}}},
       "Error: The operations generate more than 192 operations (an infinite set, or a cell too"
       " large for the group)"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Status status;
    OperationGroup group;
    EXPECT_FALSE(CloseOperations(Operations(c.Operations), group, status));
    EXPECT_EQ(status.Message, c.Message);
  }
}

// A reflection conjugated by a long shear is of order two, but its entries
// lie beyond what the arithmetic takes in.
TEST(OperationClosure, RotationEntriesBeyondTheLimitAreRefused) {
  const RTMx sheared{{-1, 80, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}};
  EXPECT_EQ(ProperRotationOrder(sheared.R), 0);
  Status status;
  OperationGroup group;
  EXPECT_FALSE(CloseOperations({sheared}, group, status));
  EXPECT_EQ(status.Message, "Error: The rotation part of operation 1 has an entry larger than 64");
}

TEST(OperationClosure, ProperRotationOrderOfRotationsAndRotoinversions) {
  const std::vector<std::pair<const char*, int>> cases = {
      {"x,y,z", 1},    {"-x,-y,-z", 1},   {"-x,-y,z", 2}, {"x,y,-z", 2},
      {"-y,x-y,z", 3}, {"y,-x+y,-z", 3},  {"-y,x,z", 4},  {"y,-x,-z", 4},
      {"x-y,x,z", 6},  {"-x+y,-x,-z", 6}, {"x+y,y,z", 0}, {"y,x,x", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ProperRotationOrder(RotationFromXYZ(c.first)), c.second) << c.first;
}

// The order from the characteristic polynomial against its definition, the
// least power up to the sixth of the proper part that is the identity: on
// the conjugates of crystallographic rotations by random bases and on random
// matrices of determinant +1 or -1 (shears and their like among them).
TEST(OperationClosure, ProperRotationOrderIsTheOrderOfTheProperPart) {
  const auto byPowers = [](const RotMx& R) {
    for (int r : R)
      if (r > MaxRotationEntry || r < -MaxRotationEntry) return 0;
    const int det = RotationDeterminant(R);
    if (det != 1 && det != -1) return 0;
    std::array<long long, 9> proper{};
    for (int k = 0; k < 9; ++k) proper[k] = det * R[k];
    std::array<long long, 9> power = proper;
    for (int order = 1; order <= 6; ++order) {
      if (power == std::array<long long, 9>{1, 0, 0, 0, 1, 0, 0, 0, 1}) return order;
      std::array<long long, 9> next{};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          for (int k = 0; k < 3; ++k) next[3 * i + j] += power[3 * i + k] * proper[3 * k + j];
      power = next;
    }
    return 0;
  };
  std::mt19937 random(6);
  std::uniform_int_distribution<int> small(-2, 2);
  const char* const rotations[] = {"-x,-y,z", "-y,x-y,z", "-y,x,z", "x-y,x,z", "-x,-y,-z",
                                   "z,x,y",   "y,x,-z",   "-y,-x,-z", "y,-x+y,-z", "x,y,z"};
  int tested = 0;
  while (tested < 20000) {
    RotMx R{};
    if (tested % 2 == 0) {
      for (int& r : R) r = small(random);
    } else {
      // B R B^-1 with B of determinant 1, its inverse the adjugate.
      RotMx B{};
      do {
        for (int& r : B) r = small(random);
      } while (RotationDeterminant(B) != 1);
      R = RotationProduct(RotationProduct(B, RotationFromXYZ(rotations[tested % 10])),
                          RotationAdjugate(B));
    }
    const int det = RotationDeterminant(R);
    if (det != 1 && det != -1) continue;
    ++tested;
    EXPECT_EQ(ProperRotationOrder(R), byPowers(R)) << ::testing::PrintToString(R);
  }
}

// Lists of operations with rotation entries up to 1, 2, 12 and 13 in
// magnitude, against a plain sort by rank, rotation and translation.
TEST(OperationClosure, SortOperationsOrdersByRankRotationAndTranslation) {
  const auto rank = [](const RTMx& M) {
    if (M.R == IdentityRotMx) return 0;
    return RotationDeterminant(M.R) > 0 ? 1 : 2;
  };
  const auto before = [&rank](const RTMx& a, const RTMx& b) {
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    return a.R != b.R ? a.R < b.R : a.T < b.T;
  };
  std::mt19937 random(13);
  std::uniform_int_distribution<int> translation(0, 11);
  for (const int largest : {1, 2, 12, 13}) {
    std::uniform_int_distribution<int> entry(-largest, largest);
    for (int list = 0; list < 200; ++list) {
      OperationGroup group;
      for (int k = 0; k < 1 + list % 192; ++k) {
        RTMx M{};
        // Few distinct rotations, as in a group: many share one.
        if (k % 3 == 0 || group.Operations.empty()) {
          for (int& r : M.R) r = entry(random);
          if (k % 5 == 0) M.R = IdentityRotMx;
        } else {
          M.R = group.Operations[static_cast<std::size_t>(k) / 2].R;
        }
        for (int& t : M.T) t = translation(random);
        group.Operations.push_back(M);
      }
      std::vector<RTMx> expected = group.Operations;
      std::sort(expected.begin(), expected.end(), before);
      SortOperations(group);
      ASSERT_EQ(group.Operations.size(), expected.size());
      for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(group.Operations[k].R, expected[k].R) << k;
        EXPECT_EQ(group.Operations[k].T, expected[k].T) << k;
      }
    }
  }
}

}  // namespace
}  // namespace tolvex
