// Reading an extended Hall symbol "H (V)": the group of Hall symbol H carried
// by the operator V into the setting it names, V G V^-1, in any basis.
#pragma once

#include "core/status.h"
#include "group/operation_closure.h"

namespace tolvex {

// The index of the parenthesis that opens the operator V: the first one
// whose contents hold a letter and a comma, as a triplet does and the digits
// of an origin shift never do; -1 when the text is a plain Hall symbol, whose
// parentheses (letters among digits included) the Hall parser judges alone.
int FindOperatorParenthesis(const char* text);

// Every operation of the setting that the text names: H alone, or V G_H V^-1
// when an operator follows, in the order the closure asks for; a failure is
// the same in either. As for a Hall symbol, the result is the text length
// plus 1, or after a failure the 1-based position of the character to mark.
int ReadExtendedHallSymbol(const char* text, OperationGroup& group, Status& status,
                           ClosureOrder order = ClosureOrder::AsGenerated);

}  // namespace tolvex
