// Chaining two changes of basis and composing the change between two settings
// through their reference: exact products, origins into the cell, refusals.
#include "basis/basis_composition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvex {
namespace {

RTMx Pair(const RotMx& R, const Vec3& T) { return RTMx{R, T}; }

constexpr RotMx Unit = {12, 0, 0, 0, 12, 0, 0, 0, 12};
// A C-centred cell to the primitive cell on its face diagonals, and back.
constexpr RotMx CentredToPrimitive = {12, 12, 0, -12, 12, 0, 0, 0, 12};
constexpr RotMx PrimitiveToCentred = {6, -6, 0, 6, 6, 0, 0, 0, 12};
constexpr RTMx Untouched = {{7, 7, 7, 7, 7, 7, 7, 7, 7}, {7, 7, 7}};

bool Same(const RTMx& a, const RTMx& b) { return a.R == b.R && a.T == b.T; }

// Each row: two pairs, whether they chain or compose, and the pair expected
// from the product written out by hand (rotation over 12, translation over 72).
TEST(BasisComposition, ChainsAndCompositions) {
  struct Case {
    std::string Name;
    bool Compose;
    RTMx First, FirstInv, Second, SecondInv;
    bool Ok;
    RTMx CBMx, InvCBMx;
  };
  const std::vector<Case> cases = {
      // x' = C (x + 1/12 a): the shifted origin is carried by C, not reduced.
      {"shift then primitive cell", false, Pair(Unit, {6, 0, 0}), Pair(Unit, {-6, 0, 0}),
       Pair(CentredToPrimitive, {0, 0, 0}), Pair(PrimitiveToCentred, {0, 0, 0}), true,
       Pair(CentredToPrimitive, {6, -6, 0}), Pair(PrimitiveToCentred, {-6, 0, 0})},
      // A to B with B the reference itself: A's change, origin into the cell.
      {"origin into the cell", true, Pair(Unit, {-6, 0, 0}), Pair(Unit, {6, 0, 0}),
       Pair(Unit, {0, 0, 0}), Pair(Unit, {0, 0, 0}), true, Pair(Unit, {66, 0, 0}),
       Pair(Unit, {6, 0, 0})},
      // A and B in the same basis: the identity, whatever their change.
      {"a setting to itself", true, Pair(CentredToPrimitive, {6, -6, 0}),
       Pair(PrimitiveToCentred, {-6, 0, 0}), Pair(CentredToPrimitive, {6, -6, 0}),
       Pair(PrimitiveToCentred, {-6, 0, 0}), true, Pair(Unit, {0, 0, 0}),
       Pair(Unit, {0, 0, 0})},
      // Half a cell of 1/72 is 1/144: no pair in 72nds expresses it.
      {"finer than 72nds", true, Pair(Unit, {1, 0, 0}), Pair(Unit, {-1, 0, 0}),
       Pair({24, 0, 0, 0, 12, 0, 0, 0, 12}, {0, 0, 0}),
       Pair({6, 0, 0, 0, 12, 0, 0, 0, 12}, {0, 0, 0}), false, Untouched, Untouched},
      {"beyond the bounds", false, Pair({1212, 0, 0, 0, 12, 0, 0, 0, 12}, {0, 0, 0}),
       Pair(Unit, {0, 0, 0}), Pair(Unit, {0, 0, 0}), Pair(Unit, {0, 0, 0}), false, Untouched,
       Untouched},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    RTMx CBMx = Untouched;
    RTMx InvCBMx = Untouched;
    const bool ok = c.Compose ? ComposeThroughReference(c.First, c.FirstInv, c.Second,
                                                        c.SecondInv, CBMx, InvCBMx)
                              : ChainChangesOfBasis(c.First, c.FirstInv, c.Second, c.SecondInv,
                                                    CBMx, InvCBMx);
    EXPECT_EQ(ok, c.Ok);
    EXPECT_TRUE(Same(CBMx, c.CBMx));
    EXPECT_TRUE(Same(InvCBMx, c.InvCBMx));
  }
}

}  // namespace
}  // namespace tolvex
