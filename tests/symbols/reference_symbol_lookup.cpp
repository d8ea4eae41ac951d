// Symbol lookup as it was first written, kept as the reference of the tests: every
// lookup walks the whole table and reads each row's extension on the way.
#include "symbols/reference_symbol_lookup.h"

#include <cctype>
#include <cstring>

#include "symbols/extension.h"
#include "symbols/symbol_lookup.h"

namespace tolvex {
namespace reference {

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

bool SameLetter(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) ==
         std::tolower(static_cast<unsigned char>(b));
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

const char* SkipLabelSeparators(const char* text) {
  while (*text == ' ' || *text == '=' || *text == '\t') ++text;
  return text;
}

// 1 or 2 when the name spells the first or the second label of the row, else
// 0. The third label (the short symbol of a unique-axis-c cell written with
// its own centring) is never matched.
int LabelIndex(const TabSgNameRow& row, const char* name) {
  const char* label = row.Labels;
  for (int index = 1; index <= 2 && label != nullptr; ++index) {
    label = SkipLabelSeparators(label);
    if (*label == '\0') return 0;
    if (MatchLabel(row.Number, label, name) == 0) return index;
    label = std::strchr(label, '=');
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

// The first row that passes the row test for this spelling of the name. In
// the passes that try monoclinic full forms (monoclinicOnly) the scan stops
// after the monoclinic numbers. Sets corrupt when a row's own extension does
// not parse.
const TabSgNameRow* ScanTable(const Query& q, const char* name, bool monoclinicOnly, bool& corrupt,
                              Status& status) {
  for (const TabSgNameRow& row : SettingRows()) {
    if (monoclinicOnly && row.Number > 15) break;
    const int labelIndex = q.Number == NoNumber ? LabelIndex(row, name) : 0;
    ParsedExtension own;
    if (!ParseExtension(row.Extension, own)) {
      RecordSgError(status, CorruptTable);
      corrupt = true;
      return nullptr;
    }
    if (row.Number != q.Number && labelIndex == 0) continue;
    const bool accept = IsMonoclinic(row.Number) ? AcceptMonoclinic(q, row, own, labelIndex)
                                                 : AcceptOther(q, own, labelIndex);
    if (accept) return &row;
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

}  // namespace

int FindSchoenfliesNumber(const char* name) {
  for (int number = 1; number <= 230; ++number) {
    const char* entry = SchoenfliesName(number);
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
    if (entry[i] == '\0' && name[i] == '\0') return number;
  }
  return -1;
}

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

}  // namespace reference
}  // namespace tolvex
