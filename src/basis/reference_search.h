// The search for the reference setting of a completed group: the table row of
// that setting and the exact change of basis from the given setting to it.
#pragma once

#include "group/tolvex.h"

namespace tolvex {

// The reference row with the pair filled, or null with a message in status.
const TabSgNameRow* FindReferenceSpaceGroup(const Tolvex& group, RTMx& CBMx, RTMx& InvCBMx,
                                            Status& status);

// The determinant d of the first change of basis, or -1 with a message.
int InitialCBMxR(const Tolvex& group, const LatticeTr*& expectedLattice, int& expectedPointGroup,
                 RotMx& Mx, RotMx& InvMx, Status& status);

// 1 the candidate is the reference setting and the pair is complete; 0 not; -1 error.
int CompleteCBMx(const Tolvex& group, const LatticeTr& expectedLattice, const Tolvex& candidate,
                 const RotMx& Mx, const RotMx& InvMx, RTMx& CBMx, RTMx& InvCBMx, Status& status);

// 1 aligned (Mx, InvMx turned); 0 no match; -1 error. alignment may be null.
int AlignUniqueAxis(const Tolvex& group, const Tolvex& candidate, RotMx& Mx, RotMx& InvMx,
                    RotMx* alignment, Status& status);

// out = Mx S InvMx / 144: 0, or -1 with a message.
int CBR_SMx(RotMx& out, const RotMx& Mx, const RotMx& S, const RotMx& InvMx, Status& status);

// Mx becomes R Mx, InvMx becomes InvMx RI.
void PreRotateCBMx(const RotMx& R, const RotMx& RI, RotMx& Mx, RotMx& InvMx);

}  // namespace tolvex
