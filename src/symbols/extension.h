// Reading a setting extension ("1cab", "-b2", "H") into its origin choice,
// cell choice, axes and canonical setting name.
#pragma once

namespace tolvex {

struct ParsedExtension {
  char OriginChoice;    // ' ', '1' or '2'
  char CellChoice;      // ' ', '1', '2' or '3'
  char Axes;            // ' ', 'H' or 'R'
  const char* Setting;  // a Canonical text of SettingNames, or null when none
};

// True when the whole text was consumed.
bool ParseExtension(const char* text, ParsedExtension& out);

}  // namespace tolvex
