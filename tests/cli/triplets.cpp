// Reading the symmetry operations that the tool prints back into matrices, and
// the exact group arithmetic the command-line tests check them with.
#include "triplets.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>

namespace tolvex_cli {

namespace {

// The remainder keeps the sign of v in C++, hence the second step: -5 gives -5, then 7, while 12
// gives 0.
int Mod12(int v) { return ((v % 12) + 12) % 12; }

// Empty text is refused, so callers can pass what was accepted straight to atoi.
bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// A translation as a decimal the way "%.6g" writes it with the leading zero
// dropped (".5", ".333333"); nothing when it is not a whole number of twelfths.
std::optional<int> ParseDecimalTwelfths(const std::string& text) {
  if (text.empty() || text[0] == '0' || text.find('/') != std::string::npos) return std::nullopt;
  for (char c : text)
    if ((c < '0' || c > '9') && c != '.') return std::nullopt;
  const double twelfths = std::strtod(text.c_str(), nullptr) * 12.0;
  const long rounded = std::lround(twelfths);
  // The tolerance absorbs the six printed digits: ".333333" gives 3.999996 and is taken as 4,
  // while ".3" gives 3.6 and is refused.
  if (std::fabs(twelfths - static_cast<double>(rounded)) > 1e-3) return std::nullopt;
  return static_cast<int>(rounded);
}

// One component of a triplet into row `row` of op; false when the text does
// not follow the style.
bool ParseComponent(const std::string& text, const TripletStyle& style, int row, SeitzOp& op) {
  // Each pass of the loop reads one signed term, either a letter with an optional coefficient or
  // the translation. The row of op must be zero on entry, since a nonzero entry is taken as a
  // repeated letter.
  std::size_t pos = 0;
  int term = 0;
  bool letterSeen = false;
  bool translationSeen = false;
  while (pos < text.size()) {
    int sign = 1;
    if (text[pos] == '+' || text[pos] == '-') {
      if (text[pos] == '+' && term == 0) return false;  // nothing is written before a leading term
      if (text[pos] == '-') sign = -1;
      ++pos;
    } else if (term > 0) {
      // Every term after the first needs a sign, so "xy" is refused.
      return false;
    }
    // Whether these characters are a coefficient or a translation is known only once the next
    // character has been looked at.
    std::string number;
    while (pos < text.size() && (std::strchr("0123456789./", text[pos]) != nullptr))
      number += text[pos++];
    const bool star = pos < text.size() && text[pos] == '*';
    if (star) ++pos;
    const char* letter = pos < text.size() ? std::strchr(style.Letters, text[pos]) : nullptr;
    // strchr also finds the terminating null of Letters, so a null character in the text has to be
    // excluded separately.
    if (letter != nullptr && text[pos] != '\0') {
      // A coefficient other than 1 is written with its value and "*".
      if (star != !number.empty()) return false;
      // Fractions and an explicit 1 are refused as coefficients: "2*x" passes, "1*x" does not.
      if (!number.empty() && (!AllDigits(number) || number == "1")) return false;
      const int column = static_cast<int>(letter - style.Letters);
      int& entry = op.R[3 * row + column];
      if (entry != 0) return false;
      entry = sign * (number.empty() ? 1 : std::atoi(number.c_str()));
      letterSeen = true;
      ++pos;
    } else {
      if (star || number.empty() || translationSeen) return false;
      // A translation must be the first term in one style and end the text in the other: "1/2+x"
      // against "x+1/2".
      if (style.TranslationFirst ? term != 0 : pos != text.size()) return false;
      const std::optional<int> twelfths =
          style.Decimal ? ParseDecimalTwelfths(number) : ParseTwelfths(number);
      if (!twelfths) return false;
      const int t = sign * *twelfths;
      // Translations are expected in the range -5 to 6 twelfths, so 1/2 passes but -1/2 does not,
      // and a zero must not be written at all.
      if (t == 0 || t < -5 || t > 6) return false;
      op.T[row] = t;
      translationSeen = true;
    }
    ++term;
  }
  // A component with a translation alone would leave a zero row in the matrix, so it is refused.
  return letterSeen;
}

}  // namespace

// Orders by matrix, then by translation. Translations are compared as stored, so 0 and 12 count as
// different until Reduced has been applied.
bool operator<(const SeitzOp& a, const SeitzOp& b) {
  return a.R != b.R ? a.R < b.R : a.T < b.T;
}

bool operator==(const SeitzOp& a, const SeitzOp& b) { return a.R == b.R && a.T == b.T; }

SeitzOp Identity() { return SeitzOp{{1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}}; }

SeitzOp MinusIdentity() { return SeitzOp{{-1, 0, 0, 0, -1, 0, 0, 0, -1}, {0, 0, 0}}; }

SeitzOp PureTranslation(const std::array<int, 3>& t) {
  SeitzOp op = Identity();
  op.T = t;
  return Reduced(op);
}

SeitzOp Reduced(SeitzOp op) {
  for (int& t : op.T) t = Mod12(t);
  return op;
}

// The sign acts on the matrix and the translation before t is added: a translation of 6 with sign
// -1 and t of 3 gives -3, stored as 9.
SeitzOp SignedShifted(const SeitzOp& op, int sign, const std::array<int, 3>& t) {
  SeitzOp result;
  for (int i = 0; i < 9; ++i) result.R[i] = sign * op.R[i];
  for (int i = 0; i < 3; ++i) result.T[i] = sign * op.T[i] + t[i];
  return Reduced(result);
}

// The result applies b first and then a, so b's translation is turned by a's matrix before a's is
// added. It starts from zeros because the matrix entries are accumulated.
SeitzOp Product(const SeitzOp& a, const SeitzOp& b) {
  SeitzOp result{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) result.R[3 * i + j] += a.R[3 * i + k] * b.R[3 * k + j];
    result.T[i] = a.T[i];
    for (int k = 0; k < 3; ++k) result.T[i] += a.R[3 * i + k] * b.T[k];
  }
  return Reduced(result);
}

// Multiplies each newly found element by every generator until nothing new appears. Inverses need
// no separate step, since in a finite group they are powers of the element.
OpSet Closure(const std::vector<SeitzOp>& generators) {
  std::vector<SeitzOp> reduced;
  for (const SeitzOp& g : generators) reduced.push_back(Reduced(g));
  OpSet group = {Identity()};
  std::vector<SeitzOp> pending = {Identity()};
  // Every element is a word in the generators; a word that grows past the
  // 192 operations of the largest group cannot be one (a faulty generator).
  while (!pending.empty() && group.size() <= 192) {
    const SeitzOp op = pending.back();
    pending.pop_back();
    for (const SeitzOp& g : reduced) {
      const SeitzOp next = Product(op, g);
      // Only elements not yet in the set are queued, which is what ends the loop.
      if (group.insert(next).second) pending.push_back(next);
    }
  }
  return group;
}

// The operations must already be reduced, because Product returns reduced ones and the lookup is
// exact. An empty set counts as closed.
bool IsClosed(const OpSet& ops) {
  for (const SeitzOp& a : ops)
    for (const SeitzOp& b : ops)
      if (ops.count(Product(a, b)) == 0) return false;
  return true;
}

std::optional<SeitzOp> ParseTriplet(const std::string& text, const TripletStyle& style) {
  const std::vector<std::string> parts = SplitAt(text, style.Separator);
  if (parts.size() != 3) return std::nullopt;
  // The zeros matter: ParseComponent detects repeated letters by them. The translations stay
  // signed, so apply Reduced before comparing with group elements.
  SeitzOp op{};
  for (int row = 0; row < 3; ++row)
    if (!ParseComponent(parts[row], style, row, op)) return std::nullopt;
  return op;
}

// Takes whole numbers and fractions in lowest terms whose denominator divides 12: "5/6" gives 10
// and "1" gives 12, while "2/4" and "1/5" are refused.
std::optional<int> ParseTwelfths(const std::string& text) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::string body = negative ? text.substr(1) : text;
  const std::size_t slash = body.find('/');
  const std::string numerator = body.substr(0, slash);
  if (!AllDigits(numerator)) return std::nullopt;
  const int n = (negative ? -1 : 1) * std::atoi(numerator.c_str());
  if (slash == std::string::npos) return 12 * n;
  const std::string denominator = body.substr(slash + 1);
  if (!AllDigits(denominator)) return std::nullopt;
  const int d = std::atoi(denominator.c_str());
  // Testing d < 2 first keeps a zero denominator away from the remainder.
  if (d < 2 || 12 % d != 0 || std::gcd(n, d) != 1) return std::nullopt;
  return n * (12 / d);
}

// Reverses ParseTwelfths: 8 shares 4 with 12 and becomes "2/3", -6 becomes "-1/2", and 0, whose
// divisor is 12, becomes "0".
std::string TwelfthsText(int n) {
  const int g = std::gcd(n, 12);
  char text[32];
  if (g == 12)
    std::snprintf(text, sizeof text, "%d", n / 12);
  else
    std::snprintf(text, sizeof text, "%d/%d", n / g, 12 / g);
  return text;
}

// Empty parts are kept, so the result has one part more than there are separators. The separator
// must not be empty, or start would never advance.
std::vector<std::string> SplitAt(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos;
       at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace tolvex_cli
