// A completed group in the input formats of other programs (triplets, Maple
// matrices, the AVS Space file, Shelx and SCHAKAL cards) and printed changes of basis.
#pragma once

#include <cstdio>

#include "group/tolvex.h"

namespace tolvex {

void PutAllXYZ(const Tolvex& group, std::FILE* out, Status& status);
void WriteMapleList(const Tolvex& group, std::FILE* out, Status& status);
void WriteMapleMatrix(const RTMx& matrix, int rotBaseFactor, int trBaseFactor, const char* label,
                      std::FILE* out, Status& status);
void WriteSpaceFile(const Tolvex& group, std::FILE* out, Status& status);
void PutShelx(const Tolvex& group, std::FILE* out, Status& status);
void PutSchakal(const Tolvex& group, std::FILE* out, Status& status);
void WriteChangeOfBasis(const RTMx& CBMx, const RTMx& InvCBMx, int maple, std::FILE* out,
                        Status& status);

}  // namespace tolvex
