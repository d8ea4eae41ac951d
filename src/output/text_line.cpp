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

void AppendChar(TextLine& line, char c) {
  if (line.Length >= TextLine::Capacity) return;
  line.Text[static_cast<std::size_t>(line.Length++)] = c;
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

void AppendInteger(TextLine& line, int value, int width) {
  // Digits from the last, in an unsigned magnitude so that INT_MIN has one.
  std::array<char, 12> digits;
  int count = 0;
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    digits[static_cast<std::size_t>(count++)] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) digits[static_cast<std::size_t>(count++)] = '-';
  for (int blank = count; blank < width; ++blank) AppendChar(line, ' ');
  while (count > 0) AppendChar(line, digits[static_cast<std::size_t>(--count)]);
}

void PadTo(TextLine& line, int column) {
  while (line.Length < column && line.Length < TextLine::Capacity) AppendChar(line, ' ');
}

void WriteLine(const TextLine& line, std::FILE* out) {
  std::fwrite(line.Text.data(), 1, static_cast<std::size_t>(line.Length), out);
}

}  // namespace tolvex
