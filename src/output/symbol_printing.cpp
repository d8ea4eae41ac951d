// Writing rows of the table of settings as text: the row symbol, the
// Hermann-Mauguin symbol alone, the -ListTable listing and the CIF listing.
#include "output/symbol_printing.h"

#include <cctype>
#include <cstring>

namespace tolvex {

namespace {

void Count(int& n, int written) {
  if (written > 0) n += written;
}

void PadTo(int& n, int column, std::FILE* out) {
  for (; n < column; ++n) std::fputc(' ', out);
}

// The start of the next label after the one at text, or null when none.
const char* NextLabel(const char* text) {
  text = std::strchr(text, '=');
  if (text == nullptr) return nullptr;
  ++text;
  while (*text == '_' || std::isspace(static_cast<unsigned char>(*text))) ++text;
  return text;
}

// How a row fares in the -ListTable listing under a convention.
constexpr int LeftOut = 0;
constexpr int Printed = 1;
constexpr int Held = 2;

int ListingDecision(const TabSgNameRow& row, int convention) {
  const char* ext = row.Extension;
  if (IsMonoclinic(row.Number)) {
    if (convention == 'A') return ext[0] == '-' || ext[0] == 'a' ? LeftOut : Printed;
    if (convention != 'I') return Printed;
    // Under 'I' the unique-axis-c setting leads and the standard
    // unique-axis-b row follows it.
    if (std::strcmp(ext, "b") == 0 || std::strcmp(ext, "b1") == 0) return Held;
    const char* axis = ext[0] == '-' ? ext + 1 : ext;
    if (axis[0] != 'c') return LeftOut;
    if (axis[1] == '\0') return Printed;
    int equals = 0;
    for (const char* c = row.Labels; *c != '\0'; ++c)
      if (*c == '=') ++equals;
    return equals == 2 ? Printed : LeftOut;
  }
  if (convention != 'A' && convention != 'I') return Printed;
  if (std::strcmp(ext, "H") == 0) return convention == 'I' ? Held : Printed;
  return std::strlen(ext) >= 2 ? LeftOut : Printed;
}

void PrintListingLine(const TabSgNameRow& row, std::FILE* out) {
  std::fputc(' ', out);
  PrintSettingRow(row, 1, 0, out);
  std::fputc('\n', out);
}

}  // namespace

const char* PutLabel(const char* text, int blank, int* counter, std::FILE* out) {
  for (; *text != '\0' && *text != ' '; ++text) {
    const int c = *text == '_' ? blank : *text;
    if (c == 0) continue;
    std::fputc(c, out);
    if (counter != nullptr) ++*counter;
  }
  return text;
}

int WriteHMSymbol(const TabSgNameRow& row, int blank, std::FILE* out) {
  int n = 0;
  const char* label = row.Labels;
  // Monoclinic rows show the full symbol, which spells out the unique axis.
  if (IsMonoclinic(row.Number)) {
    const char* full = NextLabel(label);
    if (full != nullptr) label = full;
  }
  while (*label == '_' || std::isspace(static_cast<unsigned char>(*label))) ++label;
  PutLabel(label, blank, &n, out);
  // Only an origin choice or the axes are shown; for an orthorhombic setting
  // with origin choice (1ba-c) the setting itself is visible in the symbol.
  const char first = row.Extension[0];
  if (first != '\0' && std::strchr("12HhRr", first) != nullptr) {
    std::fputc(':', out);
    std::fputc(first, out);
    n += 2;
  }
  return n;
}

void PrintSettingRow(const TabSgNameRow& row, int columns, int blank, std::FILE* out) {
  int n = 0;
  Count(n, std::fprintf(out, columns != 0 ? "%3d" : "%d", row.Number));
  if (row.Extension[0] != '\0') Count(n, std::fprintf(out, ":%s", row.Extension));
  if (columns != 0) PadTo(n, 9, out);
  Count(n, std::fprintf(out, "  "));

  const char* schoenflies = SchoenfliesName(row.Number);
  Count(n, std::fprintf(out, "%s", schoenflies != nullptr ? schoenflies : ""));
  if (columns != 0) PadTo(n, 23, out);
  Count(n, std::fprintf(out, "  "));

  if (IsMonoclinic(row.Number)) {
    PutLabel(row.Labels, blank, &n, out);
    if (row.Extension[0] != '\0') Count(n, std::fprintf(out, ":%s", row.Extension));
    Count(n, std::fprintf(out, " = "));
    n += WriteHMSymbol(row, blank, out);
    const char* full = NextLabel(row.Labels);
    const char* third = full != nullptr ? NextLabel(full) : nullptr;
    if (third != nullptr) {
      Count(n, std::fprintf(out, " = "));
      PutLabel(third, blank, &n, out);
    }
  } else {
    n += WriteHMSymbol(row, blank, out);
  }
  if (columns != 0) PadTo(n, 51, out);
  std::fprintf(out, "  %s", row.HallSymbol);
}

void ListSettingsTable(int request, int convention, std::FILE* out) {
  if (request == -1)
    for (const char* line : ExtensionsHelp) std::fprintf(out, "%s\n", line);

  if (convention == '1')
    convention = 'I';
  else if (convention > 0 && convention <= 0x7f)
    convention = std::toupper(convention);

  const TabSgNameRow* held = nullptr;
  for (const TabSgNameRow& row : SettingRows()) {
    if (request != -1 && row.Number != request) continue;
    const int decision = ListingDecision(row, convention);
    if (decision == Held) held = &row;
    if (decision != Printed) continue;
    PrintListingLine(row, out);
    if (held != nullptr) {
      PrintListingLine(*held, out);
      held = nullptr;
    }
  }
}

void ListCIF(std::FILE* out, Status& status) {
  std::fprintf(out, "data_ notation\n\n");
  std::fprintf(out, "loop_\n");
  for (const char* line : MonoclinicSettings) {
    if (line[0] != '\0') std::fprintf(out, "    %s", line);
    std::fputc('\n', out);
  }
  std::fprintf(out, "\n\n");
  std::fprintf(out, "loop_\n");
  for (const char* name : CifDataNames) std::fprintf(out, "    %s\n", name);
  std::fputc('\n', out);

  for (const TabSgNameRow& row : SettingRows()) {
    int n = 0;
    Count(n, std::fprintf(out, "    %3d", row.Number));
    if (row.Extension[0] != '\0') Count(n, std::fprintf(out, ":%s", row.Extension));
    const char* schoenflies = SchoenfliesName(row.Number);
    if (schoenflies == nullptr) {
      RecordSgError(status, "Internal Error: ListCIF()");
      return;
    }
    PadTo(n, 14, out);
    Count(n, std::fprintf(out, " %s", schoenflies));
    PadTo(n, 22, out);
    Count(n, std::fprintf(out, " "));
    n += WriteHMSymbol(row, '_', out);
    PadTo(n, 36, out);
    // CIF values carry no blanks: the Hall symbol keeps its leading centre
    // mark and writes every later blank as an underscore.
    std::fputc(' ', out);
    for (const char* c = row.HallSymbol; *c != '\0'; ++c)
      std::fputc(*c == ' ' && c != row.HallSymbol ? '_' : *c, out);
    std::fputc('\n', out);
  }
}

}  // namespace tolvex
