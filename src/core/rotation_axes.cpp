// The canonical proper rotations, one per direction family, and the matrices
// that carry a direction of a family to its equivalents.
#include "core/rotation_axes.h"

namespace tolvex {

const std::array<RotationAxisRow, 13> RotationAxisTable = {{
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

TableRows<RotationAxisRow> RotationAxisRows() { return RowsBeforeTerminator(RotationAxisTable); }

const RotMx CyclicExchange = {0, 0, 1, 1, 0, 0, 0, 1, 0};
const RotMx InvCyclicExchange = {0, 1, 0, 0, 0, 1, 1, 0, 0};
const RotMx FourFoldZ = {0, -1, 0, 1, 0, 0, 0, 0, 1};
const RotMx InvFourFoldZ = {0, 1, 0, -1, 0, 0, 0, 0, 1};

}  // namespace tolvex
