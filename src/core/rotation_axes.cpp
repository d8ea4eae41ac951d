// The canonical proper rotations, one per direction family, and the matrices
// that carry a direction of a family to its equivalents.
#include "core/rotation_axes.h"

namespace tolvex {

TableRows<RotationAxisRow> RotationAxisRows() { return RowsBeforeTerminator(RotationAxisTable); }

}  // namespace tolvex
