// The closure of a list of operations in any basis: the group it generates,
// the lattice translations it implies, and the lists that generate no space group.
#include "group/operation_closure.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tolvex
