// Writing rows of the table of settings as text: the row symbol, the
// Hermann-Mauguin symbol alone, the -ListTable listing and the CIF listing.
#include "output/symbol_printing.h"

#include <cctype>
#include <cstring>

#include "output/text_line.h"

namespace tolvex {

namespace {

void AppendExtension(TextLine& line, const TabSgNameRow& row) {
  AppendChar(line, ':');
  AppendText(line, row.Extension);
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

const char* AppendLabel(TextLine& line, const char* text, int blank) {
  for (; *text != '\0' && *text != ' '; ++text) {
    const int c = *text == '_' ? blank : *text;
    if (c != 0) AppendChar(line, static_cast<char>(c));
  }
  return text;
}

void AppendHMSymbol(TextLine& line, const TabSgNameRow& row, int blank) {
  const char* label = row.Labels;
  // Monoclinic rows show the full symbol, which spells out the unique axis.
  if (IsMonoclinic(row.Number)) {
    const char* full = NextLabel(label);
    if (full != nullptr) label = full;
  }
  while (*label == '_' || std::isspace(static_cast<unsigned char>(*label))) ++label;
  AppendLabel(line, label, blank);
  // Only an origin choice or the axes are shown; for an orthorhombic setting
  // with origin choice (1ba-c) the setting itself is visible in the symbol.
  const char first = row.Extension[0];
  if (first != '\0' && std::strchr("12HhRr", first) != nullptr) {
    AppendChar(line, ':');
    AppendChar(line, first);
  }
}

// The columns count from where the row starts on the line.
void AppendSettingRow(TextLine& line, const TabSgNameRow& row, int columns, int blank) {
  const int start = line.Length;
  AppendFormatted(line, columns != 0 ? "%3d" : "%d", row.Number);
  if (row.Extension[0] != '\0') AppendExtension(line, row);
  if (columns != 0) PadTo(line, start + 9);
  AppendText(line, "  ");

  const char* schoenflies = SchoenfliesName(row.Number);
  AppendText(line, schoenflies != nullptr ? schoenflies : "");
  if (columns != 0) PadTo(line, start + 23);
  AppendText(line, "  ");

  if (IsMonoclinic(row.Number)) {
    AppendLabel(line, row.Labels, blank);
    if (row.Extension[0] != '\0') AppendExtension(line, row);
    AppendText(line, " = ");
    AppendHMSymbol(line, row, blank);
    const char* full = NextLabel(row.Labels);
    const char* third = full != nullptr ? NextLabel(full) : nullptr;
    if (third != nullptr) {
      AppendText(line, " = ");
      AppendLabel(line, third, blank);
    }
  } else {
    AppendHMSymbol(line, row, blank);
  }
  if (columns != 0) PadTo(line, start + 51);
  AppendText(line, "  ");
  AppendText(line, row.HallSymbol);
}

void PrintListingLine(const TabSgNameRow& row, std::FILE* out) {
  TextLine line = EmptyLine();
  AppendChar(line, ' ');
  AppendSettingRow(line, row, 1, 0);
  AppendChar(line, '\n');
  WriteLine(line, out);
}

}  // namespace

int ListingConvention(int convention) {
  if (convention == '1') return 'I';
  if (convention > 0 && convention <= 0x7f) return std::toupper(convention);
  return convention;
}

const char* PutLabel(const char* text, int blank, int* counter, std::FILE* out) {
  TextLine line = EmptyLine();
  const char* stop = AppendLabel(line, text, blank);
  WriteLine(line, out);
  if (counter != nullptr) *counter += line.Length;
  return stop;
}

int WriteHMSymbol(const TabSgNameRow& row, int blank, std::FILE* out) {
  TextLine line = EmptyLine();
  AppendHMSymbol(line, row, blank);
  WriteLine(line, out);
  return line.Length;
}

void PrintSettingRow(const TabSgNameRow& row, int columns, int blank, std::FILE* out) {
  TextLine line = EmptyLine();
  AppendSettingRow(line, row, columns, blank);
  WriteLine(line, out);
}

void ComposeSettingsTable(int request, int convention, std::FILE* out) {
  if (request == -1)
    for (const char* line : ExtensionsHelp) std::fprintf(out, "%s\n", line);

  convention = ListingConvention(convention);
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

void ComposeCIF(std::FILE* out, Status& status) {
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
    TextLine line = EmptyLine();
    AppendFormatted(line, "    %3d", row.Number);
    if (row.Extension[0] != '\0') AppendExtension(line, row);
    const char* schoenflies = SchoenfliesName(row.Number);
    if (schoenflies == nullptr) {
      WriteLine(line, out);
      RecordSgError(status, "Internal Error: ListCIF()");
      return;
    }
    PadTo(line, 14);
    AppendChar(line, ' ');
    AppendText(line, schoenflies);
    PadTo(line, 22);
    AppendChar(line, ' ');
    AppendHMSymbol(line, row, '_');
    PadTo(line, 36);
    // CIF values carry no blanks: the Hall symbol keeps its leading centre
    // mark and writes every later blank as an underscore.
    AppendChar(line, ' ');
    for (const char* c = row.HallSymbol; *c != '\0'; ++c)
      AppendChar(line, *c == ' ' && c != row.HallSymbol ? '_' : *c);
    AppendChar(line, '\n');
    WriteLine(line, out);
  }
}

}  // namespace tolvex
