// Groups filled in by hand for the writer tests, so that the writers are tried
// on exactly the list a case needs, and the capture of what a writer prints.
#pragma once

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "data/lattice_types.h"
#include "group/tolvex.h"

namespace tolvex {

inline RTMx Op(const RotMx& R, const Vec3& T = {0, 0, 0}) { return RTMx{R, T}; }

constexpr RotMx MinusIdentity = {-1, 0, 0, 0, -1, 0, 0, 0, -1};
// A twofold rotation about b and about c.
constexpr RotMx TwoFoldY = {-1, 0, 0, 0, 1, 0, 0, 0, -1};
constexpr RotMx TwoFoldZ = {-1, 0, 0, 0, -1, 0, 0, 0, 1};

// A record with storage of its own for 192 operations and no classification
// list, so that every reader classifies on demand.
struct HandGroup {
  std::array<RTMx, MaxGroupOperations> Storage{};
  Tolvex Group{};

  HandGroup(int latticeCode, int centricCode, std::initializer_list<RTMx> list) {
    Group.ListCapacity = MaxGroupOperations;
    Group.ListSeitzMx = Storage.data();
    Group.ListRotMxInfo = nullptr;
    ClearTolvex(Group);
    Group.Lattice = FindLatticeTr(latticeCode);
    Group.CentricCode = centricCode;
    for (const RTMx& op : list) Storage[Group.ListSize++] = op;
    const int centrings = Group.Lattice == nullptr ? 1 : Group.Lattice->VectorCount;
    Group.OrderPoint = Group.ListSize * (centricCode == -1 ? 2 : 1);
    Group.OrderFull = Group.OrderPoint * centrings;
  }
  HandGroup(const HandGroup&) = delete;
  HandGroup& operator=(const HandGroup&) = delete;
};

// Runs the writer on a temporary stream and returns everything it wrote.
template <typename Write>
std::string Capture(Write write) {
  std::FILE* stream = std::tmpfile();
  if (stream == nullptr) return "<no temporary file>";
  write(stream);
  std::string text;
  std::rewind(stream);
  for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) text.push_back(static_cast<char>(c));
  std::fclose(stream);
  return text;
}

}  // namespace tolvex
