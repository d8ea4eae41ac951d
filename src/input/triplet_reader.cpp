// Reading symmetry operations written as coordinate triplets ("-x+1/2,y,-z")
// into exact Seitz matrices, one at a time or as a list separated by ';' or line ends.
#include "input/triplet_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "input/text_scan.h"

namespace tolvex {

namespace {

// Longer numbers are no crystallographer's; the bound keeps every sum exact.
constexpr std::size_t MaxDigits = 9;
// Rotation parts in skewed bases carry entries beyond 1, but never many
// times beyond; the bound keeps determinants and powers within 64 bits.
constexpr long long MaxCoefficient = 100;
// A decimal translation stands for the multiple of 1/12 it is this close to
// (0.3333 for 1/3, 0.8333 for 5/6).
constexpr double DecimalTolerance = 1e-4;

const char* const AxisNames = "xyz";

// A triplet may stand in single or double quotes, as in CIF files.
std::string_view Unquoted(std::string_view text) {
  text = TrimWhiteSpace(text);
  if (text.size() >= 2 && (text.front() == '\'' || text.front() == '"') &&
      text.back() == text.front())
    text = TrimWhiteSpace(text.substr(1, text.size() - 2));
  return text;
}

// The variable a letter names (0, 1, 2), or -1. In ASCII a capital letter
// differs from its small one in the bit 0x20 alone.
int AxisOf(char c) {
  const unsigned offset = (static_cast<unsigned char>(c) | 0x20u) - 'x';
  return offset < 3 ? static_cast<int>(offset) : -1;
}

// A printable character as itself, any other byte as its code.
std::string CharacterName(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  if (byte > ' ' && byte < 0x7f) return std::string("'") + c + "'";
  char code[8];
  std::snprintf(code, sizeof code, "0x%02x", byte);
  return code;
}

// A number as written: whole, a fraction of whole numbers, or a decimal.
struct Number {
  long long Numerator = 0;
  long long Denominator = 1;
  bool IsDecimal = false;
  double Value = 0;
  std::string_view Spelling;
};

// The reading of one coordinate: coefficients of x, y, z and the translation.
struct Coordinate {
  std::array<long long, 3> Coefficients{};
  long long Twelfths = 0;
};

class CoordinateReader {
 public:
  CoordinateReader(std::string_view text, int index) : text_(text), index_(index) {}

  // The coordinate, or nothing and the reason in Problem().
  std::optional<Coordinate> Read() {
    Coordinate result;
    SkipBlanks();
    if (AtEnd()) {
      Refuse("coordinate " + Index() + " is empty");
      return std::nullopt;
    }
    for (bool first = true; !AtEnd(); first = false) {
      if (!ReadTerm(first, result)) return std::nullopt;
      SkipBlanks();
    }
    return result;
  }
  const std::string& Problem() const { return problem_; }

 private:
  bool Refuse(std::string text) {
    problem_ = std::move(text);
    return false;
  }

  std::string Index() const { return std::to_string(index_); }
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  void SkipBlanks() {
    while (!AtEnd() && IsWhiteSpace(text_[pos_])) ++pos_;
  }
  std::string Unexpected() const {
    if (AtEnd()) return "coordinate " + Index() + " ends too early";
    return "unexpected character " + CharacterName(Peek()) + " in coordinate " + Index();
  }

  // Digits from the current position; false when there are too many.
  bool ReadDigits(long long& value, std::size_t& count) {
    value = 0;
    count = 0;
    while (IsAsciiDigit(Peek())) {
      if (++count > MaxDigits) return false;
      value = value * 10 + (text_[pos_] - '0');
      ++pos_;
    }
    return true;
  }

  bool ReadNumber(Number& number) {
    const std::size_t start = pos_;
    std::size_t digits = 0;
    if (!ReadDigits(number.Numerator, digits))
      return Refuse("a number in coordinate " + Index() + " is too long");
    if (Peek() == '.') {
      ++pos_;
      long long fraction = 0;
      std::size_t fractionDigits = 0;
      if (!ReadDigits(fraction, fractionDigits))
        return Refuse("a number in coordinate " + Index() + " is too long");
      if (digits + fractionDigits == 0) return Refuse(Unexpected());
      number.IsDecimal = true;
      std::from_chars(text_.data() + start, text_.data() + pos_, number.Value);
      number.Spelling = text_.substr(start, pos_ - start);
      return true;
    }
    const std::size_t end = pos_;
    SkipBlanks();
    if (Peek() == '/') {
      ++pos_;
      SkipBlanks();
      if (!IsAsciiDigit(Peek())) return Refuse(Unexpected());
      if (!ReadDigits(number.Denominator, digits))
        return Refuse("a number in coordinate " + Index() + " is too long");
      if (number.Denominator == 0) return Refuse("division by zero in coordinate " + Index());
      number.Spelling = text_.substr(start, pos_ - start);
      return true;
    }
    pos_ = end;
    number.Spelling = text_.substr(start, end - start);
    return true;
  }

  bool AddCoefficient(int axis, long long sign, const Number& number, Coordinate& result) {
    if (number.IsDecimal || number.Numerator % number.Denominator != 0)
      return Refuse("the coefficient " + std::string(number.Spelling) + " of " + AxisNames[axis] +
                    " is not a whole number");
    long long& coefficient = result.Coefficients[static_cast<std::size_t>(axis)];
    coefficient += sign * (number.Numerator / number.Denominator);
    if (std::llabs(coefficient) > MaxCoefficient)
      return Refuse(std::string("the coefficient of ") + AxisNames[axis] + " is too large");
    return true;
  }

  bool AddTranslation(long long sign, const Number& number, Coordinate& result) {
    long long twelfths = 0;
    if (number.IsDecimal) {
      const double scaled = number.Value * STBF;
      twelfths = std::llround(scaled);
      if (std::fabs(scaled - static_cast<double>(twelfths)) > DecimalTolerance * STBF)
        twelfths = -1;
    } else if ((number.Numerator * STBF) % number.Denominator == 0) {
      twelfths = number.Numerator * STBF / number.Denominator;
    } else {
      twelfths = -1;
    }
    if (twelfths < 0)
      return Refuse("the translation " + std::string(number.Spelling) +
                    " is not a multiple of 1/12 (translations are held in twelfths)");
    result.Twelfths = (result.Twelfths + sign * twelfths) % STBF;
    return true;
  }

  // One signed term: a variable with an optional whole coefficient
  // ("x", "2*y", "2y") or a translation ("1/2", "0.25"). Terms after the
  // first need their sign.
  bool ReadTerm(bool first, Coordinate& result) {
    long long sign = 1;
    if (Peek() == '+' || Peek() == '-') {
      sign = Peek() == '-' ? -1 : 1;
      ++pos_;
      SkipBlanks();
    } else if (!first) {
      return Refuse(Unexpected());
    }
    int axis = AxisOf(Peek());
    if (axis >= 0) {
      ++pos_;
      return AddUnit(axis, sign, result);
    }
    if (!IsAsciiDigit(Peek()) && Peek() != '.') return Refuse(Unexpected());
    Number number;
    if (!ReadNumber(number)) return false;
    SkipBlanks();
    const bool product = Peek() == '*';
    if (product) {
      ++pos_;
      SkipBlanks();
    }
    axis = AxisOf(Peek());
    if (axis >= 0) {
      ++pos_;
      return AddCoefficient(axis, sign, number, result);
    }
    if (product) return Refuse(Unexpected());
    return AddTranslation(sign, number, result);
  }

  bool AddUnit(int axis, long long sign, Coordinate& result) {
    Number one;
    one.Numerator = 1;
    one.Spelling = "1";
    return AddCoefficient(axis, sign, one, result);
  }

  std::string_view text_;
  int index_;
  std::size_t pos_ = 0;
  std::string problem_;
};

std::string Subject(int line, std::string_view text) {
  std::string subject = "Error: Operation \"" + std::string(text) + "\"";
  if (line > 0) subject += " (line " + std::to_string(line) + ")";
  return subject + ": ";
}

// 12/d for the denominators d that divide 12, which are all that the
// listings write, and 0 for the others.
constexpr std::array<int, STBF + 1> TwelfthsPerUnit = {0, 12, 6, 4, 3, 0, 2, 0, 0, 0, 0, 0, 1};

// Digits of a short number from *p on: at most two, as in every translation
// the listings write; false for none or more.
bool ReadShortNumber(const char*& p, const char* end, int& value) {
  if (p == end || !IsAsciiDigit(*p)) return false;
  value = *p++ - '0';
  if (p < end && IsAsciiDigit(*p)) value = 10 * value + (*p++ - '0');
  return p == end || !IsAsciiDigit(*p);
}

// The spellings the listings and most files write ("-x+1/2, y, z-x"): unit
// coefficients, translations whole or over a divisor of 12 of at most two
// digits, and blanks only before a coordinate, as after the listings' commas.
// They are read in one pass over the characters into a result of zeros, and
// the reader gives each the same rotation and translation. Every other text
// (false here, the result half written) is the reader's, which writes the
// result whole or says what is wrong.
bool ReadPlainTriplet(std::string_view text, RTMx& result) {
  const char* p = text.data();
  const char* const end = p + text.size();
  for (std::size_t row = 0; row < 3; ++row) {
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    int twelfths = 0;
    for (bool first = true;; first = false) {
      int sign = 1;
      if (p < end && (*p == '+' || *p == '-')) {
        sign = *p == '-' ? -1 : 1;
        ++p;
      } else if (!first) {
        return false;
      }
      const int axis = p < end ? AxisOf(*p) : -1;
      if (axis >= 0) {
        int& coefficient = result.R[3 * row + static_cast<std::size_t>(axis)];
        coefficient += sign;
        if (coefficient > MaxCoefficient || coefficient < -MaxCoefficient) return false;
        ++p;
      } else {
        int numerator = 0;
        int denominator = 1;
        if (!ReadShortNumber(p, end, numerator)) return false;
        if (p < end && *p == '/' && !ReadShortNumber(++p, end, denominator)) return false;
        const int perUnit =
            denominator > STBF ? 0 : TwelfthsPerUnit[static_cast<std::size_t>(denominator)];
        if (perUnit == 0) return false;
        twelfths = (twelfths + sign * numerator * perUnit) % STBF;
      }
      if (p == end || *p == ',') break;
    }
    result.T[row] = PositiveRemainder(twelfths, STBF);
    if (row < 2 && p++ == end) return false;
  }
  return p == end;
}

// The three coordinates by the reader, which also says what is wrong.
bool ReadCoordinates(std::string_view text, int line, RTMx& result, Status& status) {
  std::array<std::string_view, 3> parts;
  std::size_t count = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ',') continue;
    if (count < parts.size()) parts[count] = text.substr(start, i - start);
    ++count;
    start = i + 1;
  }
  if (count != parts.size()) {
    RecordSgError(status, Subject(line, text) +
                              "expected three coordinates separated by commas, found " +
                              std::to_string(count));
    return false;
  }
  for (std::size_t row = 0; row < parts.size(); ++row) {
    CoordinateReader reader(parts[row], static_cast<int>(row) + 1);
    const std::optional<Coordinate> coordinate = reader.Read();
    if (!coordinate) {
      RecordSgError(status, Subject(line, text) + reader.Problem());
      return false;
    }
    for (std::size_t column = 0; column < 3; ++column)
      result.R[3 * row + column] = static_cast<int>(coordinate->Coefficients[column]);
    result.T[row] = PositiveRemainder(static_cast<int>(coordinate->Twelfths), STBF);
  }
  return true;
}

// Nine entries of absolute sum 3 in a matrix of determinant +1 or -1, whose
// rows are none of them zero, are one +1 or -1 in each row and each column: a
// signed permutation of the axes. The 48 of them are the cube's point group
// m-3m, all of order 1, 2, 3, 4 or 6, and need no search for their order.
bool PermutesAxes(const RotMx& R) {
  int sum = 0;
  for (int entry : R) sum += entry < 0 ? -entry : entry;
  return sum == 3;
}

// Which way a triplet is read: the plain spellings in one pass and the
// others by the reader, or all of them by the reader.
enum class Route { Shortest, ReaderOnly };

// ReadTriplet of the text as written on the line, into result; false after
// recording what is wrong.
bool ReadTripletText(std::string_view written, int line, Route route, RTMx& result,
                     Status& status) {
  const std::string_view text = Unquoted(written);
  result = RTMx{};
  const bool plain = route == Route::Shortest && ReadPlainTriplet(text, result);
  if (!plain && !ReadCoordinates(text, line, result, status)) return false;
  const int determinant = RotationDeterminant(result.R);
  if (determinant != 1 && determinant != -1) {
    RecordSgError(status, Subject(line, text) + "the rotation part has determinant " +
                              std::to_string(determinant) + ", not +1 or -1");
    return false;
  }
  // No integer matrix is of order 5: some power up to the sixth of one of
  // order 1, 2, 3, 4 or 6 is the identity.
  if (!PermutesAxes(result.R) && ProperPartOrder(result.R, determinant) == 0) {
    RecordSgError(status,
                  Subject(line, text) +
                      "the rotation part is of no crystallographic order (1, 2, 3, 4 or 6)");
    return false;
  }
  return true;
}

// Where the next ';', line feed and carriage return stand in a list, each
// found by memchr and kept until the reading passes it: the text is searched
// once for each kind of separator, not character by character.
class SeparatorFinder {
 public:
  explicit SeparatorFinder(std::string_view text) : text_(text) {
    for (std::size_t k = 0; k < Separators.size(); ++k) next_[k] = Find(k, 0);
  }
  // The first separator at or after from, or the size of the text.
  std::size_t Next(std::size_t from) {
    std::size_t nearest = text_.size();
    for (std::size_t k = 0; k < Separators.size(); ++k) {
      if (next_[k] < from) next_[k] = Find(k, from);
      nearest = std::min(nearest, next_[k]);
    }
    return nearest;
  }

 private:
  static constexpr std::array<char, 3> Separators = {';', '\n', '\r'};
  std::size_t Find(std::size_t kind, std::size_t from) const {
    return std::min(text_.find(Separators[kind], from), text_.size());
  }
  std::string_view text_;
  std::array<std::size_t, 3> next_{};
};

// Calls visit(item, line) for each item of a list split at ';' and line
// ends, blank items dropped; line is 0 when the text has one line only.
template <typename Visit>
void ForEachItem(std::string_view text, const Visit& visit) {
  const std::string_view trimmed = TrimWhiteSpace(text);
  const bool manyLines = trimmed.find('\n') != trimmed.npos || trimmed.find('\r') != trimmed.npos;
  SeparatorFinder separators(text);
  int line = 1;
  for (std::size_t start = 0;;) {
    const std::size_t i = separators.Next(start);
    const std::string_view item = TrimWhiteSpace(text.substr(start, i - start));
    if (!item.empty() && !visit(item, manyLines ? line : 0)) return;
    if (i == text.size()) return;
    // A CR LF pair ends one line.
    if (text[i] != ';' && !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) ++line;
    start = i + 1;
  }
}

// Room for every item at once: a list may hold hundreds, and a vector that
// grows by doubling touches twice the memory.
std::size_t MostItems(std::string_view text) {
  SeparatorFinder separators(text);
  std::size_t items = 1;
  for (std::size_t i = separators.Next(0); i < text.size(); i = separators.Next(i + 1)) ++items;
  return items;
}

// Room for every operation at once, without counting the items first: a
// readable item takes at least six characters with its separator ("x,y,z;").
// Room reserved and not filled is never touched.
std::size_t MostOperations(std::string_view text) { return text.size() / 6 + 1; }

std::optional<RTMx> ReadOneTriplet(const SourceTriplet& triplet, Route route, Status& status) {
  RTMx operation;
  if (!ReadTripletText(triplet.Text, triplet.Line, route, operation, status)) return std::nullopt;
  return operation;
}

const char* const EmptyListMessage = "Error: The list of operations is empty";

}  // namespace

std::optional<RTMx> ReadTriplet(const SourceTriplet& triplet, Status& status) {
  return ReadOneTriplet(triplet, Route::Shortest, status);
}

std::optional<RTMx> ReadTripletByReader(const SourceTriplet& triplet, Status& status) {
  return ReadOneTriplet(triplet, Route::ReaderOnly, status);
}

std::vector<SourceTriplet> SplitOperationText(std::string_view text) {
  std::vector<SourceTriplet> items;
  items.reserve(MostItems(text));
  ForEachItem(text, [&items](std::string_view item, int line) {
    items.push_back({std::string(item), line});
    return true;
  });
  return items;
}

OperationList ReadTriplets(const std::vector<SourceTriplet>& triplets, Status& status) {
  OperationList list;
  if (triplets.empty()) {
    RecordSgError(status, EmptyListMessage);
    return list;
  }
  list.Operations.reserve(triplets.size());
  for (const SourceTriplet& triplet : triplets) {
    const std::optional<RTMx> operation = ReadTriplet(triplet, status);
    if (!operation) return OperationList{};
    list.Operations.push_back(*operation);
  }
  return list;
}

OperationList ReadOperationList(std::string_view text, Status& status) {
  // Read where the items stand, without a copy of each, into their places
  // in the list.
  OperationList list;
  list.Operations.reserve(MostOperations(text));
  bool failed = false;
  ForEachItem(text, [&](std::string_view item, int line) {
    RTMx& operation = list.Operations.emplace_back();
    failed = !ReadTripletText(item, line, Route::Shortest, operation, status);
    return !failed;
  });
  if (failed) return OperationList{};
  if (list.Operations.empty()) RecordSgError(status, EmptyListMessage);
  return list;
}

}  // namespace tolvex
