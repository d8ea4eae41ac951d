// Constant data of the reference-setting search: the point group of every
// reference setting, the axis changes tried, the origin-fixing sequences and free directions.
#pragma once

#include <array>

#include "core/seitz.h"
#include "core/table_rows.h"

namespace tolvex {

// Indexed by space-group number 1..230 (entry 0 is unused): the point-group
// code of the reference setting of that number.
extern const std::array<int, 231> TabRefPointGroup;

// Axis changes that carry one cell choice or axis labelling onto another.
extern const RotMx Rot2_001;     // twofold about c
extern const RotMx Rot2_110;     // twofold about [110]: exchanges a and b, reverses c
extern const RotMx Rot3_111;     // (x,y,z) -> (z,x,y): carries c onto a
extern const RotMx InvRot3_111;  // (x,y,z) -> (y,z,x)
extern const RotMx Rot3_001;     // threefold about c
extern const RotMx Rot4_001;     // fourfold about c
extern const RotMx InvRot4_001;

// The operations of a reference group whose translations pin down the origin,
// by the point group of the reference setting. Entries: k >= 1 the generator
// at list position k, -1 the inversion, -3 the first generator (a threefold)
// times the inversion; the list ends with 0.
struct FixSequenceRow {
  int PointGroup;  // 0 in the terminating row
  std::array<int, 5> Sequence;
};
extern const std::array<FixSequenceRow, 41> TabFixSequence;
// The 40 rows with a sequence.
TableRows<FixSequenceRow> FixSequenceRows();

// The axis directions along which an origin shift can leave a rotation or a
// mirror unchanged. The columns of AlongAxis span the shifts along a rotation
// axis, those of InPlane the shifts within the mirror plane perpendicular to
// the direction; a mirror perpendicular to [111] does not occur.
struct FreeDirectionRow {
  Vec3 Direction;
  RotMx AlongAxis;
  int HasPlane;
  RotMx InPlane;
};
extern const std::array<FreeDirectionRow, 6> TabFreeDirection;

}  // namespace tolvex
