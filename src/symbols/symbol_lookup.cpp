// Turning what a user types for a space group (number, Schoenflies or
// Hermann-Mauguin symbol, extension) into one row of the table of settings.
#include "symbols/symbol_lookup.h"

#include <cctype>
#include <cstdint>
#include <cstring>

#include "symbols/extension.h"
#include "symbols/symbol_index.h"
#include "symbols/symbol_keys.h"
#include "symbols/symbol_spelling.h"

namespace tolvex {

namespace {

constexpr std::size_t MaxNameLength = 20;
constexpr std::size_t MaxExtensionLength = 5;
constexpr int NoNumber = -1;
constexpr const char* CorruptTable = "Internal Error: Corrupt TabSgName";

// What the user asked for, once the symbol has been taken apart.
struct Query {
  int Convention;         // 'A' or 'I'
  int Number;             // 1..230, or NoNumber when labels are matched
  bool OriginSuffix;      // the name ended in S or Z
  ParsedExtension Given;  // the extension, with the suffix values filled in
};

bool IsBlankOrUnderscore(char c) { return c == ' ' || c == '_'; }

const char* SkipBlanks(const char* text) {
  while (IsBlankOrUnderscore(*text)) ++text;
  return text;
}

bool SameLetter(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) ==
         std::tolower(static_cast<unsigned char>(b));
}

// A bar over a digit may be typed as a minus sign or as the letter b.
bool IsBarMark(char c) { return c == '-' || c == 'b' || c == 'B'; }

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

constexpr int BarBefore = 1;     // the bar typed before its digit: P-42m, Pb1
constexpr int BarAfter = 2;      // the bar typed after its digit: P4-2m
constexpr int CubicNoBar = 3;    // the bar of -3 left out: Pm3m

// One way of reading the name against a label, from the start of both.
bool MatchAttempt(int style, const char* label, const char* name) {
  for (;;) {
    label = SkipBlanks(label);
    name = SkipBlanks(name);
    if (*label == '\0' || *label == '=') return *name == '\0';
    if (*name == '\0') return false;
    if (*label == '-') {
      if (style == BarBefore) {
        if (!IsBarMark(*name)) return false;
        ++label;
        ++name;
        continue;
      }
      if (style == BarAfter && IsDigit(label[1])) {
        if (*name != label[1]) return false;
        name = SkipBlanks(name + 1);
        if (!IsBarMark(*name)) return false;
        label += 2;
        ++name;
        continue;
      }
      if (style == CubicNoBar && label[1] == '3') {
        ++label;
        continue;
      }
    }
    if (!SameLetter(*label, *name)) return false;
    ++label;
    ++name;
  }
}

// 1 or 2 when the name spells the first or the second label of the row, else
// 0. The third label (the short symbol of a unique-axis-c cell written with
// its own centring) is never matched.
int LabelIndex(const TabSgNameRow& row, const char* name) {
  for (int index = 1; index <= 2; ++index) {
    const char* label = RowLabel(row, index);
    if (label == nullptr) return 0;
    if (MatchLabel(row.Number, label, name) == 0) return index;
  }
  return 0;
}

int CountEquals(const char* text) {
  int count = 0;
  for (; *text != '\0'; ++text)
    if (*text == '=') ++count;
  return count;
}

std::size_t SettingLength(const ParsedExtension& ext) {
  return ext.Setting == nullptr ? 0 : std::strlen(ext.Setting);
}

// A monoclinic setting with unique axis c: "c" or "-c".
bool HasAxisC(const ParsedExtension& ext) {
  return ext.Setting != nullptr &&
         (ext.Setting[0] == 'c' || (ext.Setting[0] != '\0' && ext.Setting[1] == 'c'));
}

// The canonical name of one unique axis.
const char* AxisSetting(char axis) {
  for (const SettingName& name : SettingNameRows()) {
    if (name.Entry[0] == axis && name.Entry[1] == '\0') return name.Canonical;
  }
  return nullptr;
}

bool AcceptMonoclinic(const Query& q, const TabSgNameRow& row, const ParsedExtension& own,
                      int labelIndex) {
  const ParsedExtension& given = q.Given;
  if (q.OriginSuffix || given.Axes != ' ' || SettingLength(given) > 2) return false;

  const char* wanted = given.Setting;
  if (wanted == nullptr) {
    if (row.Number == q.Number) {
      if (q.Convention == 'I') {
        // Without a setting the unique-axis-c cells are preferred: the plain
        // one, or the one whose own short symbol is listed as a third label.
        if (!HasAxisC(own)) return false;
        if (own.CellChoice == ' ')
          return given.CellChoice == ' ' || given.CellChoice == '1';
        return CountEquals(row.Labels) == 2 &&
               (given.CellChoice == ' ' || given.CellChoice == own.CellChoice);
      }
      wanted = AxisSetting('b');
    } else if (labelIndex == 2) {
      wanted = own.Setting;
    } else {
      wanted = AxisSetting(q.Convention == 'I' && own.CellChoice == ' ' ? 'c' : 'b');
    }
  }
  if (own.Setting != wanted) return false;

  char cell = given.CellChoice;
  if (cell == ' ' && own.CellChoice == '1') cell = '1';
  return (cell == ' ' && labelIndex == 2) || cell == own.CellChoice ||
         (own.CellChoice == ' ' && cell == '1') || (own.CellChoice == '1' && cell == ' ');
}

bool AcceptOther(const Query& q, const ParsedExtension& own, int labelIndex) {
  const ParsedExtension& given = q.Given;
  if (own.Axes != ' ') {
    // Rhombohedral groups: hexagonal axes by default under 'A', the
    // primitive rhombohedral cell under 'I'.
    if (given.OriginChoice != ' ' || given.CellChoice != ' ' || given.Setting != nullptr)
      return false;
    if (own.Axes == given.Axes) return true;
    return given.Axes == ' ' && own.Axes == (q.Convention == 'I' ? 'R' : 'H');
  }
  if (given.Axes != ' ') return false;
  const bool sameOrigin = own.OriginChoice == given.OriginChoice ||
                          (own.OriginChoice == ' ' && given.OriginChoice == '1') ||
                          (own.OriginChoice == '1' && given.OriginChoice == ' ');
  if (!sameOrigin) return false;
  if (given.Setting != nullptr)
    return own.Setting == given.Setting ||
           (given.Setting == SettingNames[0].Canonical && own.Setting == nullptr);
  return labelIndex != 0 || own.Setting == nullptr;
}

// The row test of one row; false with corrupt set when the row's own
// extension does not parse.
bool AcceptRow(const Query& q, const TabSgNameRow& row, int labelIndex, bool& corrupt,
               Status& status) {
  ParsedExtension own;
  if (!ParseExtension(row.Extension, own)) {
    RecordSgError(status, CorruptTable);
    corrupt = true;
    return false;
  }
  return IsMonoclinic(row.Number) ? AcceptMonoclinic(q, row, own, labelIndex)
                                  : AcceptOther(q, own, labelIndex);
}

// The first row in table order that passes the row test for this spelling of
// the name. Only the rows of the number, or the rows with a label of the
// name's key, can pass; in the passes that try monoclinic full forms
// (monoclinicOnly) the rows past the monoclinic numbers are not tried. Sets
// corrupt when a row's own extension does not parse.
const TabSgNameRow* ScanTable(const Query& q, const char* name, bool monoclinicOnly, bool& corrupt,
                              Status& status) {
  const TableRows<TabSgNameRow> rows = SettingRows();
  if (q.Number != NoNumber) {
    for (const std::int16_t r : RowsOfNumber(q.Number)) {
      const TabSgNameRow& row = rows[static_cast<std::size_t>(r)];
      if (AcceptRow(q, row, 0, corrupt, status)) return &row;
      if (corrupt) return nullptr;
    }
    return nullptr;
  }
  char key[MaxSymbolKeyLength + 1];
  if (!HermannMauguinKey(name, key)) return nullptr;
  const int end = monoclinicOnly ? MonoclinicScanEnd() : static_cast<int>(rows.size());
  int previous = -1;
  for (const LabelIndexEntry& entry : LabelsWithKey(key)) {
    if (entry.Row == previous || entry.Row >= end) continue;
    previous = entry.Row;
    const TabSgNameRow& row = rows[static_cast<std::size_t>(entry.Row)];
    const int labelIndex = LabelIndex(row, name);
    if (labelIndex == 0) continue;
    if (AcceptRow(q, row, labelIndex, corrupt, status)) return &row;
    if (corrupt) return nullptr;
  }
  return nullptr;
}

// Copies text up to end, dropping white space and underscores; false when
// more than limit characters remain.
bool CopyCompact(const char* text, const char* end, char* out, std::size_t limit) {
  std::size_t length = 0;
  for (; text != end; ++text) {
    if (std::isspace(static_cast<unsigned char>(*text)) || *text == '_') continue;
    if (length == limit) return false;
    out[length++] = *text;
  }
  out[length] = '\0';
  return true;
}

// 'A' or 'I' for a valid convention letter, 0 otherwise.
int NormalizeConvention(int convention) {
  if (convention == 0 || convention == 'A' || convention == 'a') return 'A';
  if (convention == 'I' || convention == 'i' || convention == '1') return 'I';
  if (convention > 0 && convention <= 0x7f &&
      std::isspace(static_cast<unsigned char>(convention)))
    return 'A';
  return 0;
}

// The space-group number of a name that is all digits, or NoNumber.
int ParseNumber(const char* name) {
  int value = 0;
  for (; *name != '\0'; ++name) {
    if (!IsDigit(*name)) return NoNumber;
    value = value * 10 + (*name - '0');
    if (value > 230) return NoNumber;
  }
  return value >= 1 ? value : NoNumber;
}

// Fills a blank field from a suffix; false when the two disagree.
bool MergeSuffix(char suffix, char& field) {
  if (suffix == ' ') return true;
  if (field == ' ') field = suffix;
  return field == suffix;
}

// Whether the name spells the Schoenflies symbol, letters in either case.
bool SpellsSchoenflies(const char* entry, const char* name) {
  std::size_t i = 0;
  for (; entry[i] != '\0'; ++i) {
    const char c = name[i];
    if (c == '\0') break;
    // The circumflex may be typed as any mark that is not a letter or digit.
    if (entry[i] == '^') {
      if (std::isalnum(static_cast<unsigned char>(c))) break;
    } else if (!SameLetter(entry[i], c)) {
      break;
    }
  }
  return entry[i] == '\0' && name[i] == '\0';
}

}  // namespace

int MatchLabel(int number, const char* label, const char* name) {
  if (MatchAttempt(BarBefore, label, name) || MatchAttempt(BarAfter, label, name) ||
      (number >= 195 && MatchAttempt(CubicNoBar, label, name)))
    return 0;
  return -1;
}

int FindSchoenfliesNumber(const char* name) {
  char key[MaxSymbolKeyLength + 1];
  if (!SchoenfliesKey(name, key)) return -1;
  for (const SchoenfliesIndexEntry& entry : SchoenfliesWithKey(key))
    if (SpellsSchoenflies(SchoenfliesName(entry.Number), name)) return entry.Number;
  return -1;
}

void MonoclinicFullForm(int axis, const char* name, char* out, std::size_t size) {
  if (size == 0) return;
  std::size_t length = 0;
  const auto put = [&](const char* text) {
    for (; *text != '\0' && length + 1 < size; ++text) out[length++] = *text;
  };
  const char lattice[2] = {name[0], '\0'};
  const char* rest = name[0] == '\0' ? name : name + 1;
  put(lattice);
  if (axis == 'a') {
    put(rest);
    put("11");
  } else if (axis == 'c') {
    put("11");
    put(rest);
  } else {
    put("1");
    put(rest);
    put("1");
  }
  out[length] = '\0';
}

namespace {

// The lookup of the table's own spellings.
const TabSgNameRow* FindTabulatedRow(const char* symbol, int convention, Status& status) {
  Query q;
  q.Convention = NormalizeConvention(convention);
  if (q.Convention == 0 || symbol == nullptr) return nullptr;

  const char* colon = std::strchr(symbol, ':');
  const char* nameEnd = colon != nullptr ? colon : symbol + std::strlen(symbol);
  char name[MaxNameLength + 1];
  char extension[MaxExtensionLength + 1] = "";
  if (!CopyCompact(symbol, nameEnd, name, MaxNameLength)) return nullptr;
  if (colon != nullptr &&
      !CopyCompact(colon + 1, colon + 1 + std::strlen(colon + 1), extension, MaxExtensionLength))
    return nullptr;
  std::size_t length = std::strlen(name);
  if (length == 0) return nullptr;

  // A trailing S/Z names the origin choice and H/R the axes: PnnnZ, R-3R.
  char originSuffix = ' ';
  char axesSuffix = ' ';
  if (length >= 2) {
    switch (name[length - 1]) {
      case 'S': case 's': originSuffix = '1'; break;
      case 'Z': case 'z': originSuffix = '2'; break;
      case 'H': case 'h': axesSuffix = 'H'; break;
      case 'R': case 'r': axesSuffix = 'R'; break;
      default: break;
    }
    if (originSuffix != ' ' || axesSuffix != ' ') name[--length] = '\0';
  }
  q.OriginSuffix = originSuffix != ' ';

  if (std::isalpha(static_cast<unsigned char>(name[0]))) {
    q.Number = FindSchoenfliesNumber(name);
  } else {
    q.Number = ParseNumber(name);
    if (q.Number == NoNumber) return nullptr;
  }

  if (!ParseExtension(extension, q.Given)) return nullptr;
  if (!MergeSuffix(originSuffix, q.Given.OriginChoice) || !MergeSuffix(axesSuffix, q.Given.Axes))
    return nullptr;
  if (q.Given.OriginChoice != ' ' && q.Given.Axes != ' ') return nullptr;

  bool corrupt = false;
  const TabSgNameRow* row = ScanTable(q, name, false, corrupt, status);
  if (row != nullptr || corrupt) return row;
  if (q.Number != NoNumber || SettingLength(q.Given) > 2) return nullptr;

  // Not found as typed: a short monoclinic symbol may still name a setting
  // through its full form, first with the preferred unique axis, then the other.
  char full[MaxNameLength + 1];
  if (length + 2 <= MaxNameLength) {
    const int preferred = q.Convention == 'I' ? 'c' : 'b';
    MonoclinicFullForm(q.Given.Setting != nullptr ? q.Given.Setting[0] : preferred, name, full,
                       sizeof full);
    row = ScanTable(q, full, true, corrupt, status);
    if (row != nullptr || corrupt) return row;
    if (q.Given.Setting != nullptr) return nullptr;
    MonoclinicFullForm(q.Convention == 'I' ? 'b' : 'c', name, full, sizeof full);
    row = ScanTable(q, full, true, corrupt, status);
    if (row != nullptr || corrupt) return row;
  }
  if (q.Given.Setting != nullptr || length < 2) return nullptr;

  // Last, a trailing a, b or c names the unique axis: P2a is P 2 1 1.
  const int axis = std::tolower(static_cast<unsigned char>(name[length - 1]));
  if (axis != 'a' && axis != 'b' && axis != 'c') return nullptr;
  name[--length] = '\0';
  if (length + 2 > MaxNameLength) return nullptr;
  MonoclinicFullForm(axis, name, full, sizeof full);
  return ScanTable(q, full, true, corrupt, status);
}

}  // namespace

const TabSgNameRow* FindSettingRow(const char* symbol, int convention, Status& status) {
  return FindRespelledRow(symbol, convention, FindTabulatedRow, status);
}

int SettingCode(const TabSgNameRow& row, Status& status) {
  ParsedExtension ext;
  if (!ParseExtension(row.Extension, ext)) {
    RecordSgError(status, CorruptTable);
    return 0;
  }
  const int n = row.Number;
  if (IsMonoclinic(n)) {
    const char* setting = ext.Setting;
    if (setting == nullptr) {
      RecordSgError(status, CorruptTable);
      return 0;
    }
    if (setting == AxisSetting('b') && (ext.CellChoice == ' ' || ext.CellChoice == '1'))
      return n;
    int code = n;
    if (setting[0] == '-') {
      code += 3000;
      ++setting;
    }
    const char* axes = "bca";
    const char* axis = setting[0] != '\0' && setting[1] == '\0' ? std::strchr(axes, setting[0])
                                                                 : nullptr;
    if (axis == nullptr) {
      RecordSgError(status, CorruptTable);
      return 0;
    }
    code += 10000 * static_cast<int>(axis - axes + 1);
    if (ext.CellChoice != ' ') code += 1000 * (ext.CellChoice - '0');
    return code;
  }
  if (ext.Axes == 'R') return n + 20000;
  int index = 0;
  if (ext.Setting != nullptr) {
    while (index < 6 && SettingNames[static_cast<std::size_t>(index)].Entry != ext.Setting)
      ++index;
    if (index == 6) {
      RecordSgError(status, CorruptTable);
      return 0;
    }
  }
  if (ext.OriginChoice == '2') return n + 20000 + (index != 0 ? 1000 * (index + 1) : 0);
  return index == 0 ? n : n + 10000 + 1000 * (index + 1);
}

}  // namespace tolvex
