// The name a crystallographic file gives its group, judged against the group
// its operations generate, as the file's own name would be looked up.
#include "api/file_names.h"

#include <string_view>

#include "basis/extended_hall_reader.h"
#include "group/operation_record.h"
#include "input/text_scan.h"
#include "symbols/symbol_lookup.h"

namespace tolvex {

namespace {

// The first table row whose Hall symbol is the text, blanks at either end and
// the case of letters aside.
const TabSgNameRow* FirstRowWithHallSymbol(std::string_view hall) {
  const std::string_view wanted = TrimWhiteSpace(hall);
  for (const TabSgNameRow& row : SettingRows()) {
    if (EqualIgnoringCase(TrimWhiteSpace(row.HallSymbol), wanted)) return &row;
  }
  return nullptr;
}

// Whether the group that the Hall symbol (plain or extended) names is the
// given group; a name that cannot be read names no group.
bool HallSymbolNamesGroup(const char* hall, const OperationGroup& group) {
  Status reading;
  if (FindOperatorParenthesis(hall) < 0) {
    bool same = false;
    return CompareWithHallSymbol(hall, group, same, reading) && same;
  }
  OperationGroup named;
  ReadExtendedHallSymbol(hall, named, reading, ClosureOrder::Any);
  return !Failed(reading) && SameOperations(named, group);
}

}  // namespace

FileNameVerdict JudgeFileName(const FileNames& names, const OperationGroup& group, Status& status) {
  FileNameVerdict verdict;
  if (!names.HermannMauguin.empty() || names.Hall.empty()) {
    verdict.Name = !names.HermannMauguin.empty() ? names.HermannMauguin : names.Number;
    if (verdict.Name.empty()) return verdict;
    verdict.NamedRow = FindSettingRow(verdict.Name.c_str(), 'A', status);
    verdict.Agrees =
        verdict.NamedRow != nullptr && HallSymbolNamesGroup(verdict.NamedRow->HallSymbol, group);
    return verdict;
  }
  verdict.Name = names.Hall;
  verdict.NamedRow = FirstRowWithHallSymbol(names.Hall);
  verdict.Agrees = HallSymbolNamesGroup(names.Hall.c_str(), group);
  return verdict;
}

}  // namespace tolvex
