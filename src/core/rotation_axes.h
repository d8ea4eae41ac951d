// The canonical rotation matrices that classification and the Hall-symbol
// parser share, with the matrices that carry one direction of a family to the next.
#pragma once

#include <array>

#include "core/seitz.h"
#include "core/table_rows.h"

namespace tolvex {

struct RotationAxisRow {
  int Order;  // 1, 2, 3, 4, 6; 0 in the terminating row
  Vec3 Direction;
  int DirCode;
  RotMx Rotation;
};

// Twelve rows grouped by order, then a terminating row of order 0. The
// classification of rotations reads it while the program is compiled.
inline constexpr std::array<RotationAxisRow, 13> RotationAxisTable = {{
    {1, {0, 0, 0}, '.', {1, 0, 0, 0, 1, 0, 0, 0, 1}},
    {2, {0, 0, 1}, '=', {-1, 0, 0, 0, -1, 0, 0, 0, 1}},
    // The twofolds along a and b of a hexagonal lattice, perpendicular to c.
    {2, {1, 0, 0}, '=', {1, -1, 0, 0, -1, 0, 0, 0, -1}},
    {2, {0, 1, 0}, '=', {-1, 0, 0, -1, 1, 0, 0, 0, -1}},
    {2, {1, 1, 0}, '"', {0, 1, 0, 1, 0, 0, 0, 0, -1}},
    {2, {1, -1, 0}, '\'', {0, -1, 0, -1, 0, 0, 0, 0, -1}},
    {2, {2, 1, 0}, '|', {1, 0, 0, 1, -1, 0, 0, 0, -1}},
    {2, {1, 2, 0}, '\\', {-1, 1, 0, 0, 1, 0, 0, 0, -1}},
    {3, {0, 0, 1}, '=', {0, -1, 0, 1, -1, 0, 0, 0, 1}},
    {3, {1, 1, 1}, '*', {0, 0, 1, 1, 0, 0, 0, 1, 0}},
    {4, {0, 0, 1}, '=', {0, -1, 0, 1, 0, 0, 0, 0, 1}},
    {6, {0, 0, 1}, '=', {1, -1, 0, 1, 0, 0, 0, 0, 1}},
    {0, {0, 0, 0}, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
}};

// The twelve rotations.
TableRows<RotationAxisRow> RotationAxisRows();

// The cyclic exchange (x,y,z) -> (z,x,y) and its inverse: one turn carries an
// axis along z to x, two turns to y.
inline constexpr RotMx CyclicExchange = {0, 0, 1, 1, 0, 0, 0, 1, 0};
inline constexpr RotMx InvCyclicExchange = {0, 1, 0, 0, 0, 1, 1, 0, 0};
// The fourfold about z and its inverse, which carry one body diagonal to the next.
inline constexpr RotMx FourFoldZ = {0, -1, 0, 1, 0, 0, 0, 0, 1};
inline constexpr RotMx InvFourFoldZ = {0, 1, 0, -1, 0, 0, 0, 0, 1};

}  // namespace tolvex
