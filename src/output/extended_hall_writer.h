// Writing an extended Hall symbol "H (V)": a Hall symbol and the operator V
// that takes the coordinates of its setting to those of the setting named.
#pragma once

#include <string>

#include "core/seitz.h"
#include "core/status.h"

namespace tolvex {

// The text "H (V)" with V as a triplet of fractions ("1/2*x+1/2*y,1/2*x-1/2*y,-z"),
// V's rotation part in twelfths and its translation in 72nds. An extended
// symbol has no limit of length. Empty, with a message, when V cannot be written.
std::string ExtendedHallSymbol(const char* hallSymbol, const RTMx& V, Status& status);

}  // namespace tolvex
