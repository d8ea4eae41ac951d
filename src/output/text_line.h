// One line of a listing composed in memory and written with a single call, so that
// a table of hundreds of padded rows costs one write per row, not one per character.
#pragma once

#include <array>
#include <cstdio>
#include <cstring>

namespace tolvex {

// The text so far; Length is the column the next character goes to. A line
// longer than the capacity keeps its first Capacity characters.
struct TextLine {
  static constexpr int Capacity = 255;
  std::array<char, Capacity + 1> Text;
  int Length;
};

TextLine EmptyLine();

// A copy of the characters in use, not of the whole capacity: a short line
// as one block of 16.
inline TextLine CopyOfLine(const TextLine& from) {
  constexpr int Block = 16;
  TextLine line;
  std::memcpy(line.Text.data(), from.Text.data(),
              static_cast<std::size_t>(from.Length <= Block ? Block : from.Length));
  line.Length = from.Length;
  return line;
}

// Inline: a listing line is composed character by character.
inline void AppendChar(TextLine& line, char c) {
  if (line.Length >= TextLine::Capacity) return;
  line.Text[static_cast<std::size_t>(line.Length++)] = c;
}
// Inline, so that the length of a literal is known where it is appended.
inline void AppendText(TextLine& line, const char* text) {
  const std::size_t length = std::strlen(text);
  const std::size_t room = static_cast<std::size_t>(TextLine::Capacity - line.Length);
  if (length <= room) {
    std::memcpy(line.Text.data() + line.Length, text, length);
    line.Length += static_cast<int>(length);
  } else {
    std::memcpy(line.Text.data() + line.Length, text, room);
    line.Length = TextLine::Capacity;
  }
}

// printf-style formatting appended to the line.
void AppendFormatted(TextLine& line, const char* format, int value);

// What printf writes for "%lld": a minus sign and the decimal digits, in
// Text[0 .. Length-1] with a terminating zero after them.
struct DecimalText {
  std::array<char, 21> Text;
  int Length;
};
DecimalText Decimal(long long value);

// What printf writes for "%*d": the decimal digits, a minus sign before them,
// blanks in front up to the width. Without a format to parse it costs a small
// fraction of a printf call, and the listings write thousands of numbers a run.
void AppendWideInteger(TextLine& line, int value, int width);

// Most numbers of a listing have one or two digits in a narrow column
// (matrix entries, indices, multiplicities), written here without the general
// digit loop.
inline void AppendInteger(TextLine& line, int value, int width) {
  if (value < -99 || value > 99 || width > 8 || line.Length + 8 > TextLine::Capacity) {
    AppendWideInteger(line, value, width);
    return;
  }
  char* next = line.Text.data() + line.Length;
  std::memcpy(next, "        ", 8);
  const int magnitude = value < 0 ? -value : value;
  const int digits = magnitude > 9 ? 2 : 1;
  const int count = value < 0 ? digits + 1 : digits;
  const int total = width > count ? width : count;
  next[total - 1] = static_cast<char>('0' + magnitude % 10);
  if (digits == 2) next[total - 2] = static_cast<char>('0' + magnitude / 10);
  if (value < 0) next[total - 1 - digits] = '-';
  line.Length += total;
}

// Blanks up to the column; nothing when the line already reaches it.
void PadTo(TextLine& line, int column);

void WriteLine(const TextLine& line, std::FILE* out);

// Lines gathered for one write, so that a listing of many short lines costs
// one write for a dozen lines or so, not one a line. A line goes out with the
// page; the page is written when the next line would not fit and when the
// caller says so. The page lives on the stack: at a quarter of a memory page
// it seldom reaches a page of it that the run would not touch anyway.
struct TextPage {
  static constexpr int Capacity = 1024;
  std::array<char, Capacity> Text;
  int Length;
};

TextPage EmptyPage();
void AddLine(TextPage& page, const TextLine& line, std::FILE* out);
// Writes the lines so far and empties the page.
void WritePage(TextPage& page, std::FILE* out);

}  // namespace tolvex
