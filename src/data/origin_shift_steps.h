// The trial components of the origin shifts under which a group's generators
// are spelled as a Hall symbol, in the order in which they are tried.
#pragma once

#include <array>

namespace tolvex {

// Twelfths: no shift first, then the smallest shifts of either sign.
extern const std::array<int, 6> OriginShiftSteps;

}  // namespace tolvex
