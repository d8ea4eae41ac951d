// The centring translations, in twelfths, of the nine centring types; every
// row is closed under negation modulo a lattice vector.
#include "data/lattice_types.h"

namespace tolvex {

namespace {

const std::array<Vec3, 1> VectorsP = {{{0, 0, 0}}};
const std::array<Vec3, 2> VectorsA = {{{0, 0, 0}, {0, 6, 6}}};
const std::array<Vec3, 2> VectorsB = {{{0, 0, 0}, {6, 0, 6}}};
const std::array<Vec3, 2> VectorsC = {{{0, 0, 0}, {6, 6, 0}}};
const std::array<Vec3, 2> VectorsI = {{{0, 0, 0}, {6, 6, 6}}};
// Rhombohedral centring of a hexagonal cell, obverse setting, and its two
// analogues with the threefold along a and b.
const std::array<Vec3, 3> VectorsR = {{{0, 0, 0}, {8, 4, 4}, {4, 8, 8}}};
const std::array<Vec3, 3> VectorsS = {{{0, 0, 0}, {4, 4, 8}, {8, 8, 4}}};
const std::array<Vec3, 3> VectorsT = {{{0, 0, 0}, {4, 8, 4}, {8, 4, 8}}};
const std::array<Vec3, 4> VectorsF = {{{0, 0, 0}, {0, 6, 6}, {6, 0, 6}, {6, 6, 0}}};

}  // namespace

const std::array<LatticeTr, 9> LatticeTrTable = {{
    {'P', 1, VectorsP.data()},
    {'A', 2, VectorsA.data()},
    {'B', 2, VectorsB.data()},
    {'C', 2, VectorsC.data()},
    {'I', 2, VectorsI.data()},
    {'R', 3, VectorsR.data()},
    {'S', 3, VectorsS.data()},
    {'T', 3, VectorsT.data()},
    {'F', 4, VectorsF.data()},
}};

const LatticeTr& PrimitiveLattice() { return LatticeTrTable[0]; }

const LatticeTr* FindLatticeTr(int code) {
  for (const LatticeTr& row : LatticeTrTable)
    if (row.Code == code) return &row;
  return nullptr;
}

}  // namespace tolvex
