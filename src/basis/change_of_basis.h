// The change-of-basis pair CBMx/InvCBMx (rotation in twelfths, translation in
// seventy-seconds), one Seitz matrix in the new basis, and a whole group carried over.
#pragma once

#include "group/tolvex.h"

namespace tolvex {

constexpr int CBRotBF = 12;
constexpr int CBTrBF = 72;

// CBMx SMx InvCBMx before it is brought back to the scale of a Seitz matrix:
// rotation part in 1/144, translation part in 1/864.
RTMx ConjugatedProduct(const RTMx& CBMx, const RTMx& SMx, const RTMx& InvCBMx);

// A product of pairs brought back to a scale: quotient = M divided entry by
// entry, false (quotient untouched) when an entry is not divisible.
bool DivideExactly(const RTMx& M, int rotationDivisor, int translationDivisor, RTMx& quotient);

// result = CBMx SMx InvCBMx as an ordinary Seitz matrix: 0, or -1 with a message.
int ConjugateSMx(RTMx& result, const RTMx& CBMx, const RTMx& SMx, const RTMx& InvCBMx,
                 Status& status);

// Adds every transformed coset representative of the source to the reset
// target with closure: 0, or -1 at the first failure.
int ChangeGroupBasis(const Tolvex& source, const RTMx& CBMx, const RTMx& InvCBMx, Tolvex& target,
                     Status& status);

}  // namespace tolvex
