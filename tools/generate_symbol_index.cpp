// Writes the index of the table of settings as C++ source at build time: the rows of
// every number, the Hall symbols, the label and Schoenflies keys, sorted for binary search.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "data/setting_table.h"
#include "source_literal.h"
#include "symbols/extension.h"
#include "symbols/symbol_keys.h"

namespace {

using namespace tolvex;

struct Entry {
  std::string Key;
  int Value;  // row or number
  int Label;  // 1 or 2 for labels, 0 for Schoenflies symbols
  bool operator<(const Entry& other) const {
    return Key != other.Key ? Key < other.Key : Value < other.Value;
  }
};

int Fail(const char* what, const char* text) {
  std::fprintf(stderr, "generate_symbol_index: %s: \"%s\"\n", what, text);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: generate_symbol_index OUTPUT.cpp\n");
    return 2;
  }

  const TableRows<TabSgNameRow> rows = SettingRows();
  const int rowCount = static_cast<int>(rows.size());

  std::vector<Entry> labels;
  std::vector<std::vector<int>> rowsByNumber(232);
  int monoclinicEnd = rowCount;
  for (int r = 0; r < rowCount; ++r) {
    const TabSgNameRow& row = rows[static_cast<std::size_t>(r)];
    ParsedExtension own;
    if (!ParseExtension(row.Extension, own)) return Fail("extension does not parse", row.Extension);
    if (row.Number < 1 || row.Number > 230) return Fail("number out of range", row.HallSymbol);
    rowsByNumber[static_cast<std::size_t>(row.Number)].push_back(r);
    if (row.Number > 15 && monoclinicEnd == rowCount) monoclinicEnd = r;
    for (int index = 1; index <= 2; ++index) {
      const char* label = RowLabel(row, index);
      if (label == nullptr) break;
      char key[MaxSymbolKeyLength + 1];
      if (!HermannMauguinKey(label, key)) return Fail("label too long", label);
      labels.push_back({key, r, index});
    }
  }
  std::sort(labels.begin(), labels.end());

  std::vector<Entry> halls;
  for (int r = 0; r < rowCount; ++r) halls.push_back({rows[static_cast<std::size_t>(r)].HallSymbol, r, 0});
  std::sort(halls.begin(), halls.end());

  std::vector<Entry> schoenflies;
  for (int number = 1; number <= 230; ++number) {
    char key[MaxSymbolKeyLength + 1];
    const char* name = SchoenfliesName(number);
    if (!SchoenfliesKey(name, key)) return Fail("Schoenflies symbol too long", name);
    schoenflies.push_back({key, number, 0});
  }
  std::sort(schoenflies.begin(), schoenflies.end());

  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) return Fail("cannot write", argv[1]);
  std::fprintf(out,
               "// Generated at build time by tools/generate_symbol_index.cpp from the table of\n"
               "// settings: do not edit.\n"
               "#include \"symbols/symbol_index_tables.h\"\n\n"
               "namespace tolvex {\n\nnamespace {\n\n");
  std::fprintf(out, "constexpr LabelIndexEntry Labels[] = {\n");
  for (const Entry& e : labels)
    std::fprintf(out, "    {%s, %d, %d},\n", SourceLiteral(e.Key).c_str(), e.Value, e.Label);
  std::fprintf(out, "};\n\nconstexpr HallIndexEntry Halls[] = {\n");
  for (const Entry& e : halls)
    std::fprintf(out, "    {%s, %d},\n", SourceLiteral(e.Key).c_str(), e.Value);
  std::fprintf(out, "};\n\nconstexpr SchoenfliesIndexEntry Schoenflies[] = {\n");
  for (const Entry& e : schoenflies)
    std::fprintf(out, "    {%s, %d},\n", SourceLiteral(e.Key).c_str(), e.Value);
  std::fprintf(out, "};\n\nconstexpr std::int16_t Rows[] = {\n");
  std::vector<int> start;
  int position = 0;
  for (const std::vector<int>& rows : rowsByNumber) {
    start.push_back(position);
    for (int r : rows) std::fprintf(out, "    %d,\n", r);
    position += static_cast<int>(rows.size());
  }
  std::fprintf(out, "};\n\nconstexpr std::int16_t Start[] = {\n");
  for (int s : start) std::fprintf(out, "    %d,\n", s);
  std::fprintf(out,
               "};\n\n}  // namespace\n\n"
               "const LabelIndexEntry* const LabelIndexBegin = Labels;\n"
               "const LabelIndexEntry* const LabelIndexEnd = Labels + sizeof Labels / sizeof *Labels;\n"
               "const HallIndexEntry* const HallIndexBegin = Halls;\n"
               "const HallIndexEntry* const HallIndexEnd = Halls + sizeof Halls / sizeof *Halls;\n"
               "const SchoenfliesIndexEntry* const SchoenfliesIndexBegin = Schoenflies;\n"
               "const SchoenfliesIndexEntry* const SchoenfliesIndexEnd =\n"
               "    Schoenflies + sizeof Schoenflies / sizeof *Schoenflies;\n"
               "const std::int16_t* const NumberRows = Rows;\n"
               "const std::int16_t* const NumberRowStart = Start;\n"
               "const int MonoclinicScanEndRow = %d;\n\n"
               "}  // namespace tolvex\n",
               monoclinicEnd);
  return std::fclose(out) == 0 ? 0 : Fail("cannot write", argv[1]);
}
