// The syntax of CIF 1.1 and CIF 2.0 files: data blocks, save frames, loops
// and values, read into plain records with the line each piece began on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/status.h"

namespace tolvex {

// '?' and '.' unquoted mean "unknown" and "inapplicable"; a CIF 2.0 list or
// table is kept as the text it was written with.
enum class CifValueKind { Text, Unknown, Inapplicable, List, Table };

struct CifValue {
  std::string Text;  // without quotes or text-field delimiters
  int Line = 0;
  CifValueKind Kind = CifValueKind::Text;
};

struct CifItem {
  std::string Tag;  // as written, the leading underscore included
  CifValue Value;
};

struct CifLoop {
  std::vector<std::string> Tags;
  std::vector<CifValue> Values;  // packet by packet: Tags.size() values each
  int Line = 0;
};

// A data block or a save frame: what follows "data_Name" or "save_Name".
// Save frames sit only in data blocks, and hold none of their own.
struct CifContainer {
  std::string Name;
  int Line = 0;
  std::vector<CifItem> Items;
  std::vector<CifLoop> Loops;
  std::vector<CifContainer> Frames;
};

struct CifDocument {
  bool Version2 = false;  // the file began with the CIF 2.0 magic comment
  std::vector<CifContainer> Blocks;
};

// The whole text. A syntax error records "Error: CIF line N: ..." and the
// document returned is empty.
CifDocument ReadCifDocument(std::string_view text, Status& status);

// Tags and block names are compared without regard to case.
bool SameCifName(std::string_view a, std::string_view b);

// The value of an item outside loops, or null.
const CifValue* FindCifItem(const CifContainer& container, std::string_view tag);

// A column of a loop: the loop and the index of the tag in it.
struct CifColumn {
  const CifLoop* Loop = nullptr;
  std::size_t Index = 0;
};

// The loop column of the tag, or a column with a null loop.
CifColumn FindCifColumn(const CifContainer& container, std::string_view tag);

}  // namespace tolvex
