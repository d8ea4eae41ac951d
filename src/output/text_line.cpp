// One line of a listing composed in memory and written with a single call, so that
// a table of hundreds of padded rows costs one write per row, not one per character.
#include "output/text_line.h"

#include <algorithm>
#include <cstring>

namespace tolvex {

TextLine EmptyLine() {
  TextLine line;
  line.Text[0] = '\0';
  line.Length = 0;
  return line;
}

void AppendFormatted(TextLine& line, const char* format, int value) {
  const int room = TextLine::Capacity - line.Length;
  const int written = std::snprintf(line.Text.data() + line.Length,
                                    static_cast<std::size_t>(room) + 1, format, value);
  if (written > 0) line.Length += written < room ? written : room;
}

namespace {

// The decimal digits of a magnitude from the last, the minus sign after them
// for a negative value; their count. An unsigned magnitude holds that of the
// most negative value too.
template <typename Unsigned>
int ReversedDigits(Unsigned magnitude, bool negative, std::array<char, 21>& digits) {
  int count = 0;
  do {
    digits[static_cast<std::size_t>(count++)] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) digits[static_cast<std::size_t>(count++)] = '-';
  return count;
}

}  // namespace

DecimalText Decimal(long long value) {
  std::array<char, 21> digits;
  const unsigned long long magnitude = static_cast<unsigned long long>(value);
  int count = ReversedDigits(value < 0 ? 0ull - magnitude : magnitude, value < 0, digits);
  DecimalText decimal;
  decimal.Length = 0;
  while (count > 0)
    decimal.Text[static_cast<std::size_t>(decimal.Length++)] = digits[static_cast<std::size_t>(--count)];
  decimal.Text[static_cast<std::size_t>(decimal.Length)] = '\0';
  return decimal;
}

void AppendWideInteger(TextLine& line, int value, int width) {
  // Listings hold small numbers in narrow columns: with room for a whole
  // block of blanks past the end, the blanks are stored as one block and the
  // digits over their end, instead of a character at a time.
  std::array<char, 21> digits;
  const unsigned magnitude = static_cast<unsigned>(value);
  int count = ReversedDigits(value < 0 ? 0u - magnitude : magnitude, value < 0, digits);
  const int total = width > count ? width : count;
  constexpr int Block = 16;
  if (total > Block || line.Length + Block > TextLine::Capacity) {
    for (int blank = count; blank < width; ++blank) AppendChar(line, ' ');
    while (count > 0) AppendChar(line, digits[static_cast<std::size_t>(--count)]);
    return;
  }
  char* next = line.Text.data() + line.Length;
  std::memcpy(next, "                ", Block);
  line.Length += total;
  for (int i = 0; i < count; ++i) next[total - 1 - i] = digits[static_cast<std::size_t>(i)];
}

void PadTo(TextLine& line, int column) {
  const int target = column < TextLine::Capacity ? column : TextLine::Capacity;
  if (line.Length >= target) return;
  // The pads of a listing are short: with room for a whole block of blanks,
  // the block is stored at once and the line ends where the pad does.
  constexpr int Block = 32;
  char* next = line.Text.data() + line.Length;
  if (target - line.Length <= Block && line.Length + Block <= TextLine::Capacity)
    std::memcpy(next, "                                ", Block);
  else
    std::memset(next, ' ', static_cast<std::size_t>(target - line.Length));
  line.Length = target;
}

void WriteLine(const TextLine& line, std::FILE* out) {
  std::fwrite(line.Text.data(), 1, static_cast<std::size_t>(line.Length), out);
}

TextPage EmptyPage() {
  TextPage page;
  page.Length = 0;
  return page;
}

void AddLine(TextPage& page, const TextLine& line, std::FILE* out) {
  if (page.Length + line.Length > TextPage::Capacity) WritePage(page, out);
  std::memcpy(page.Text.data() + page.Length, line.Text.data(),
              static_cast<std::size_t>(line.Length));
  page.Length += line.Length;
}

void WritePage(TextPage& page, std::FILE* out) {
  std::fwrite(page.Text.data(), 1, static_cast<std::size_t>(page.Length), out);
  page.Length = 0;
}

}  // namespace tolvex
