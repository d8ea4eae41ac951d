// One line of a listing composed in memory and written with a single call, so that
// a table of hundreds of padded rows costs one write per row, not one per character.
#include "output/text_line.h"

namespace tolvex {

TextLine EmptyLine() {
  TextLine line;
  line.Text[0] = '\0';
  line.Length = 0;
  return line;
}

void AppendText(TextLine& line, const char* text) {
  for (; *text != '\0'; ++text) AppendChar(line, *text);
}

void AppendFormatted(TextLine& line, const char* format, int value) {
  const int room = TextLine::Capacity - line.Length;
  const int written = std::snprintf(line.Text.data() + line.Length,
                                    static_cast<std::size_t>(room) + 1, format, value);
  if (written > 0) line.Length += written < room ? written : room;
}

DecimalText Decimal(long long value) {
  // Digits from the last, in an unsigned magnitude so that the most negative
  // value has one.
  std::array<char, 20> digits;
  int count = 0;
  unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                           : static_cast<unsigned long long>(value);
  do {
    digits[static_cast<std::size_t>(count++)] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  DecimalText decimal;
  decimal.Length = 0;
  if (value < 0) decimal.Text[static_cast<std::size_t>(decimal.Length++)] = '-';
  while (count > 0) decimal.Text[static_cast<std::size_t>(decimal.Length++)] = digits[static_cast<std::size_t>(--count)];
  decimal.Text[static_cast<std::size_t>(decimal.Length)] = '\0';
  return decimal;
}

void AppendInteger(TextLine& line, int value, int width) {
  const DecimalText decimal = Decimal(value);
  for (int blank = decimal.Length; blank < width; ++blank) AppendChar(line, ' ');
  AppendText(line, decimal.Text.data());
}

void PadTo(TextLine& line, int column) {
  while (line.Length < column && line.Length < TextLine::Capacity) AppendChar(line, ' ');
}

void WriteLine(const TextLine& line, std::FILE* out) {
  std::fwrite(line.Text.data(), 1, static_cast<std::size_t>(line.Length), out);
}

}  // namespace tolvex
