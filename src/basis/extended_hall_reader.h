// Reading an extended Hall symbol "H (V)": the group of Hall symbol H carried
// by the operator V into the setting it names, V G V^-1, in any basis.
#pragma once

#include "core/seitz.h"
#include "core/status.h"
#include "group/operation_closure.h"

namespace tolvex {

// The index of the parenthesis that opens the operator V: the first one
// whose contents hold a letter and a comma, as a triplet does and the digits
// of an origin shift never do; -1 when the text is a plain Hall symbol, whose
// parentheses (letters among digits included) the Hall parser judges alone.
int FindOperatorParenthesis(const char* text);

// The operator of a triplet such as "1/2*x+1/2*y,1/2*x-1/2*y,-z" or
// "x+1/4,y,z": coefficients in twelfths, translations in 72nds, no decimals.
// Reads up to the closing parenthesis or the end. Returns the index just
// past what it read, or -1 with a message and errorIndex set.
int ReadOperatorTriplet(const char* text, int start, RTMx& V, int& errorIndex, Status& status);

// Every operation of the setting that the text names: H alone, or V G_H V^-1
// when an operator follows. As for a Hall symbol, the result is the text
// length plus 1, or after a failure the 1-based position of the character to mark.
int ReadExtendedHallSymbol(const char* text, OperationGroup& group, Status& status);

}  // namespace tolvex
