// Unit cells through the library: completed from the values a user types for
// the crystal system of a group, and carried through a change of basis.
#include <cstddef>

#include "api/engine_status.h"
#include "api/group_record.h"
#include "api/memory_guard.h"
#include "basis/unit_cell.h"
#include "tolvex/change_of_basis.h"

namespace tolvex {

namespace {

constexpr double DegreesToRadians = 0.017453292519943295;
constexpr double RadiansToDegrees = 57.29577951308232;
// The values stand in the order a, b, c, alpha, beta, gamma, with the angles in degrees outside
// the engine and in radians inside it.
constexpr std::size_t CellValueCount = 6;

UnitCell EngineCell(const double (&values)[CellValueCount]) {
  UnitCell cell{};
  cell.a = values[0];
  cell.b = values[1];
  cell.c = values[2];
  cell.alpha = values[3] * DegreesToRadians;
  cell.beta = values[4] * DegreesToRadians;
  cell.gamma = values[5] * DegreesToRadians;
  // The angles have just been set, so the sines and cosines kept in the cell are marked for
  // recomputing.
  cell.SinStale = cell.CosStale = 1;
  return cell;
}

Cell PublicCell(const UnitCell& cell) {
  return Cell{cell.a,
              cell.b,
              cell.c,
              cell.alpha * RadiansToDegrees,
              cell.beta * RadiansToDegrees,
              cell.gamma * RadiansToDegrees};
}

}  // namespace

Result<Cell> complete_cell(const Group& group, const std::vector<double>& values) {
  return WithoutExceptions([&]() -> Result<Cell> {
    Status status;
    const Tolvex* record = RecordOfGroup(group, status);
    if (record == nullptr) return ToError(status);
    if (values.empty() || values.size() > CellValueCount)
      return Error{"Error: Illegal UnitCell or SpaceGroup"};
    // Places not typed stay zero, and the number of values passed to HarmonizeSgLatCon tells them
    // from typed ones. A cubic group given 5 alone is completed to 5, 5, 5, 90, 90, 90.
    double typed[CellValueCount] = {0, 0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < values.size(); ++i) typed[i] = values[i];
    UnitCell cell = EngineCell(typed);
    // Axes without names give the crystal system nothing to complete.
    if (IsInUnnamedBasis(group) && values.size() != CellValueCount)
      return Error{"Error: Illegal UnitCell or SpaceGroup"};
    // An unnamed basis skips the completion through the short circuit; its six values have been
    // insisted on above.
    if (!IsInUnnamedBasis(group) &&
        HarmonizeSgLatCon(*record, cell, static_cast<int>(values.size()), status) != 0)
      RequireFailureMessage(status);
    if (Failed(status)) return ToError(status);
    // The completion may have changed the angles, so the flags are set again before ReciprocalCell
    // works with them.
    cell.SinStale = cell.CosStale = 1;
    // Called for its return code: the null asks for no reciprocal cell, and a nonzero code rejects
    // values that form no cell.
    if (ReciprocalCell(cell, nullptr) != 0) return Error{"Error: Illegal UnitCell"};
    return PublicCell(cell);
  });
}

Result<Cell> apply(const ChangeOfBasis& change, const Group& group, const Cell& cell) {
  return WithoutExceptions([&]() -> Result<Cell> {
    Status status;
    const Tolvex* record = RecordOfGroup(group, status);
    if (record == nullptr) return ToError(status);
    const double typed[CellValueCount] = {cell.a,     cell.b,    cell.c,
                                          cell.alpha, cell.beta, cell.gamma};
    UnitCell cellA = EngineCell(typed);
    UnitCell cellB{};
    // The axes follow the inverse of the matrix that acts on coordinates: where x becomes x/2, a
    // becomes 2a.
    const RTMx inverse{change.inverse_matrix().rotation, change.inverse_matrix().translation};
    // Without named axes the cell is carried by the matrix alone; otherwise the record goes along
    // too, with the count saying that all six values are given.
    const int carried =
        IsInUnnamedBasis(group)
            ? CarryUnitCell(cellA, cellB, inverse, status)
            : TransformUnitCell(cellA, static_cast<int>(CellValueCount), cellB, *record, inverse,
                                status);
    if (carried != 0) RequireFailureMessage(status);
    if (Failed(status)) return ToError(status);
    return PublicCell(cellB);
  });
}

}  // namespace tolvex
