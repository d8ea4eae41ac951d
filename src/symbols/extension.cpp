// Reading a setting extension ("1cab", "-b2", "H") into its origin choice,
// cell choice, axes and canonical setting name.
#include "symbols/extension.h"

#include <cctype>
#include <cstddef>

#include "data/setting_table.h"

namespace tolvex {

namespace {

// A single-character token: the digits 1 and 2 name an origin choice and a
// cell choice at once (which one is meant depends on the group), 3 only a
// cell choice; S/Z are the older names of origin choices 1/2; H/R the axes.
bool ReadToken(const char*& text, ParsedExtension& out) {
  switch (*text) {
    case '1':
    case '2':
      out.OriginChoice = *text;
      out.CellChoice = *text;
      break;
    case '3':
      out.CellChoice = '3';
      break;
    case 'S':
    case 's':
      out.OriginChoice = '1';
      break;
    case 'Z':
    case 'z':
      out.OriginChoice = '2';
      break;
    case 'H':
    case 'h':
      out.Axes = 'H';
      break;
    case 'R':
    case 'r':
      out.Axes = 'R';
      break;
    default:
      return false;
  }
  ++text;
  return true;
}

// The first setting name, in table order, that the text begins with (case
// ignored); an alias yields the canonical name it stands for.
bool ReadSetting(const char*& text, ParsedExtension& out) {
  for (const SettingName& name : SettingNameRows()) {
    std::size_t i = 0;
    while (name.Entry[i] != '\0' &&
           std::tolower(static_cast<unsigned char>(text[i])) == name.Entry[i])
      ++i;
    if (name.Entry[i] != '\0') continue;
    out.Setting = name.Canonical;
    text += i;
    return true;
  }
  return false;
}

}  // namespace

bool ParseExtension(const char* text, ParsedExtension& out) {
  out.OriginChoice = ' ';
  out.CellChoice = ' ';
  out.Axes = ' ';
  out.Setting = nullptr;
  if (text == nullptr) return false;
  // Either a token followed by at most one setting ("1cab") or at most one
  // setting followed by at most one token ("cab1", "b2"). Tokens and setting
  // names share no first character, so the failed token read consumes nothing.
  if (ReadToken(text, out)) {
    ReadSetting(text, out);
  } else {
    ReadSetting(text, out);
    ReadToken(text, out);
  }
  return *text == '\0';
}

}  // namespace tolvex
