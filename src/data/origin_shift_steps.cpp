// The trial components of the origin shifts under which a group's generators
// are spelled as a Hall symbol, in the order in which they are tried.
#include "data/origin_shift_steps.h"

namespace tolvex {

const std::array<int, 6> OriginShiftSteps = {0, 1, -1, 2, -2, 3};

}  // namespace tolvex
