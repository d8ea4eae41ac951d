// Reading an extended Hall symbol "H (V)": the group of Hall symbol H carried
// by the operator V into the setting it names, V G V^-1, in any basis.
#include "basis/extended_hall_reader.h"

#include <cctype>
#include <cstring>
#include <string>

#include "basis/change_of_basis.h"
#include "basis/operations_basis_change.h"
#include "group/operation_record.h"

namespace tolvex {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '_'; }

int SkipBlanks(const char* text, int i) {
  while (IsBlank(text[i])) ++i;
  return i;
}

int AxisOfLetter(char c) {
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == 'x' ? 0 : lower == 'y' ? 1 : lower == 'z' ? 2 : -1;
}

// Reads an unsigned integer or fraction n/d at i; false when there is none.
bool ReadFraction(const char* text, int& i, long long& numerator, long long& denominator) {
  if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  numerator = 0;
  while (std::isdigit(static_cast<unsigned char>(text[i])) && numerator < 1000000)
    numerator = 10 * numerator + (text[i++] - '0');
  denominator = 1;
  int j = SkipBlanks(text, i);
  if (text[j] != '/') return true;
  j = SkipBlanks(text, j + 1);
  if (!std::isdigit(static_cast<unsigned char>(text[j]))) return false;
  denominator = 0;
  while (std::isdigit(static_cast<unsigned char>(text[j])) && denominator < 1000000)
    denominator = 10 * denominator + (text[j++] - '0');
  i = j;
  return denominator != 0;
}

// The fraction in units of 1/scale, when it is a whole number of them.
bool InUnits(long long numerator, long long denominator, int scale, int& units) {
  if ((numerator * scale) % denominator != 0) return false;
  units = static_cast<int>(numerator * scale / denominator);
  return true;
}

int Fail(Status& status, const char* message, int index, int& errorIndex) {
  RecordSgError(status, message);
  errorIndex = index;
  return -1;
}

// The operator of a triplet such as "1/2*x+1/2*y,1/2*x-1/2*y,-z" or
// "x+1/4,y,z": coefficients in twelfths, translations in 72nds, no decimals.
// Reads up to the closing parenthesis or the end. Returns the index just
// past what it read, or -1 with a message and errorIndex set.
int ReadOperatorTriplet(const char* text, int start, RTMx& V, int& errorIndex, Status& status) {
  RTMx result{{0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0}};
  int i = start;
  for (int row = 0; row < 3; ++row) {
    // Terms follow one another, each after a sign but the first.
    bool empty = true;
    for (;;) {
      i = SkipBlanks(text, i);
      int sign = 1;
      if (text[i] == '+' || text[i] == '-') {
        sign = text[i] == '-' ? -1 : 1;
        i = SkipBlanks(text, i + 1);
      } else if (!empty) {
        break;
      }
      if (text[i] == ',' || text[i] == ')' || text[i] == '\0')
        return Fail(status, "Error: Missing term in operator", i, errorIndex);
      long long numerator = 1;
      long long denominator = 1;
      const int termStart = i;
      const bool number = ReadFraction(text, i, numerator, denominator);
      if (!number && std::isdigit(static_cast<unsigned char>(text[termStart])))
        return Fail(status, "Error: Illegal fraction in operator", i, errorIndex);
      i = SkipBlanks(text, i);
      const bool times = number && text[i] == '*';
      if (times) i = SkipBlanks(text, i + 1);
      const int axis = AxisOfLetter(text[i]);
      if (axis >= 0) {
        int units = 0;
        if (!InUnits(sign * numerator, denominator, CBRotBF, units))
          return Fail(status, "Error: Operator coefficient is not a multiple of 1/12", termStart,
                      errorIndex);
        int& coefficient = result.R[3 * row + axis];
        coefficient += units;
        if (coefficient > MaxChangeOfBasisEntry || coefficient < -MaxChangeOfBasisEntry)
          return Fail(status, "Error: Operator coefficient larger than 100", termStart, errorIndex);
        ++i;
      } else if (number && !times) {
        int units = 0;
        if (!InUnits(sign * numerator, denominator, CBTrBF, units))
          return Fail(status, "Error: Operator translation is not a multiple of 1/72", termStart,
                      errorIndex);
        // Whole cells of the operator's translation change nothing: its
        // setting's unit translations are translations of the group.
        result.T[row] = PositiveRemainder(result.T[row] + units, CBTrBF);
      } else {
        return Fail(status, "Error: Illegal character in operator", i, errorIndex);
      }
      empty = false;
    }
    const char expected = row < 2 ? ',' : ')';
    if (text[i] == expected || (row == 2 && text[i] == '\0')) {
      if (text[i] == ',') ++i;
      continue;
    }
    if (text[i] == ',' || text[i] == ')' || text[i] == '\0')
      return Fail(status, "Error: Operator needs three coordinates", i, errorIndex);
    return Fail(status, "Error: Illegal character in operator", i, errorIndex);
  }
  V = result;
  return i;
}

}  // namespace

int FindOperatorParenthesis(const char* text) {
  for (int i = 0; text[i] != '\0'; ++i) {
    if (text[i] != '(') continue;
    bool letter = false;
    bool comma = false;
    for (int j = i + 1; text[j] != '\0' && text[j] != ')'; ++j) {
      letter = letter || std::isalpha(static_cast<unsigned char>(text[j]));
      comma = comma || text[j] == ',';
    }
    if (letter && comma) return i;
  }
  return -1;
}

namespace {

// ReadExtendedHallSymbol with the closures in the order asked for.
int ReadSymbol(const char* text, OperationGroup& group, Status& status, ClosureOrder order) {
  const int length = static_cast<int>(std::strlen(text));
  const int open = FindOperatorParenthesis(text);
  int mark = 0;
  const std::string hall = open < 0 ? std::string(text) : std::string(text, open);
  if (!GroupOfHallSymbol(hall.c_str(), group, mark, status, order)) return mark;
  if (open < 0) return length + 1;

  RTMx V{};
  int errorIndex = 0;
  int end = ReadOperatorTriplet(text, open + 1, V, errorIndex, status);
  if (end < 0) return errorIndex + 1;
  if (text[end] != ')') {
    RecordSgError(status, "Error: Missing ')' after operator");
    return end + 1;
  }
  end = SkipBlanks(text, end + 1);
  if (text[end] != '\0') {
    RecordSgError(status, "Error: Characters after the operator");
    return end + 1;
  }
  RTMx InvV{};
  if (!InvertChangeOfBasis(V, InvV)) {
    RecordSgError(status, "Error: Operator is singular or has no inverse in twelfths and 72nds");
    return open + 1;
  }
  const OperationGroup original = group;
  if (!ChangeOperationsBasis(original, V, InvV, group, status, order)) return open + 1;
  return length + 1;
}

}  // namespace

int ReadExtendedHallSymbol(const char* text, OperationGroup& group, Status& status,
                           ClosureOrder order) {
  // Whether the symbol reads does not depend on the order of the closures;
  // which failure comes first does, once a group in another order is carried
  // into the operator's basis: a failure is read again in order.
  if (order == ClosureOrder::Any) {
    Status trial;
    const int result = ReadSymbol(text, group, trial, order);
    if (!Failed(trial)) return result;
  }
  return ReadSymbol(text, group, status, ClosureOrder::AsGenerated);
}

}  // namespace tolvex
