// Tests of composing a listing line in memory: numbers written without printf
// must read exactly as printf writes them, and a full line keeps its start.
#include "output/text_line.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "support/capture.h"

namespace tolvex {
namespace {

std::string Text(const TextLine& line) {
  return std::string(line.Text.data(), static_cast<std::size_t>(line.Length));
}

std::string Printed(int value, int width) {
  char text[64];
  std::snprintf(text, sizeof text, "%*d", width, value);
  return text;
}

TEST(TextLineTest, IntegersReadAsPrintfWritesThem) {
  const int values[] = {0,   1,    -1,    7,      -7,      9,       10,         -10,     99,
                        100, -100, 12345, -98765, 1000000, INT_MAX, INT_MIN, INT_MIN + 1};
  for (const int value : values)
    for (int width = 0; width <= 20; ++width) {
      TextLine line = EmptyLine();
      AppendText(line, "ab");
      AppendInteger(line, value, width);
      EXPECT_EQ(Text(line), "ab" + Printed(value, width)) << value << " width " << width;
    }
}

TEST(TextLineTest, WideValuesReadAsPrintfWritesThem) {
  const long long values[] = {0, -5, 4294967296LL, -2147483648LL, LLONG_MAX, LLONG_MIN};
  for (const long long value : values) {
    char expected[32];
    std::snprintf(expected, sizeof expected, "%lld", value);
    const DecimalText decimal = Decimal(value);
    EXPECT_STREQ(decimal.Text.data(), expected);
    EXPECT_EQ(decimal.Length, static_cast<int>(std::string(expected).size()));
  }
}

TEST(TextLineTest, AFullLineKeepsItsFirstCharacters) {
  TextLine line = EmptyLine();
  for (int i = 0; i < 60; ++i) AppendInteger(line, -123, 5);
  EXPECT_EQ(line.Length, TextLine::Capacity);
  EXPECT_EQ(Text(line).substr(0, 10), " -123 -123");
  PadTo(line, TextLine::Capacity + 10);
  EXPECT_EQ(line.Length, TextLine::Capacity);

  // Single digits up to the last column, cut there as printf's text would be.
  TextLine digits = EmptyLine();
  std::string expected;
  for (int i = 0; i < 100; ++i) {
    AppendInteger(digits, 7, 3);
    expected += Printed(7, 3);
  }
  EXPECT_EQ(Text(digits), expected.substr(0, TextLine::Capacity));
}

// Text reaching past the last column is cut there; a copy of a line, empty,
// short or full, reads as the line.
TEST(TextLineTest, TextIsCutAtTheLastColumnAndCopiesReadAsTheLine) {
  TextLine full = EmptyLine();
  std::string expected;
  for (int i = 0; i < 30; ++i) {
    AppendText(full, "abcdefghi");
    expected += "abcdefghi";
  }
  EXPECT_EQ(Text(full), expected.substr(0, TextLine::Capacity));

  TextLine shortLine = EmptyLine();
  AppendText(shortLine, "  1   2 ");
  for (const TextLine& line : {EmptyLine(), shortLine, full})
    EXPECT_EQ(Text(CopyOfLine(line)), Text(line));
}

// Lines gathered on a page come out whole and in order, over more than one
// page, with what the stream gets directly between two pages in its place.
TEST(TextLineTest, PagedLinesComeOutWholeAndInOrder) {
  std::string expected;
  const std::string text = testing::Capture([&](std::FILE* out) {
    TextPage page = EmptyPage();
    for (int i = 0; i < 400; ++i) {
      TextLine line = EmptyLine();
      AppendText(line, "line ");
      AppendInteger(line, i, 4);
      PadTo(line, 20);
      AppendChar(line, '\n');
      AddLine(page, line, out);
      expected += Text(line);
    }
    WritePage(page, out);
    std::fputs("direct\n", out);
    TextLine last = EmptyLine();
    AppendText(last, "last\n");
    AddLine(page, last, out);
    WritePage(page, out);
    expected += "direct\nlast\n";
  });
  EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace tolvex
