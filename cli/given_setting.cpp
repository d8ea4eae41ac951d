// A setting given by its symmetry operations (a list, a CIF or SHELX file, an
// extended Hall symbol): the group they generate and how it is to be described.
#include "cli/given_setting.h"

#include <string_view>
#include <vector>

#include "basis/extended_hall_reader.h"
#include "input/file_reader.h"
#include "input/text_scan.h"
#include "input/triplet_reader.h"
#include "symbols/symbol_lookup.h"

namespace tolvex {

namespace {

// The operations of a list or a file, with what a file says beside them.
bool ReadTripletSource(const SettingEntry& entry, GivenSetting& given, Status& status) {
  std::vector<SourceTriplet> triplets;
  if (entry.Convention == 'R') {
    FileContent content = ReadCrystallographicFile(entry.SymbolText, stdin, status);
    if (Failed(status)) return false;
    triplets = std::move(content.Triplets);
    given.BlockName = content.BlockName;
    given.Names = content.Names;
    given.Cell = content.Cell;
  } else {
    triplets = SplitOperationText(entry.SymbolText);
  }
  const OperationList list = ReadTriplets(triplets, status);
  if (Failed(status)) return false;
  return DescribeGivenGroup(list.Operations, given.Described, status);
}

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
  OperationGroup named;
  ReadExtendedHallSymbol(hall, named, reading);
  return !Failed(reading) && SameOperations(named, group);
}

}  // namespace

bool IsGivenByOperations(const SettingEntry& entry) {
  if (entry.Convention == 'O' || entry.Convention == 'R') return true;
  return entry.Convention == 'H' && FindOperatorParenthesis(entry.SymbolText) >= 0;
}

bool ReadGivenSetting(const SettingEntry& entry, GivenSetting& given, int& mark, Status& status) {
  given = GivenSetting{};
  given.Active = true;
  mark = 0;
  if (entry.Convention != 'H') return ReadTripletSource(entry, given, status);
  OperationGroup named;
  const int result = ReadExtendedHallSymbol(entry.SymbolText, named, status);
  if (Failed(status)) {
    mark = result;
    return false;
  }
  return DescribeGivenGroup(named.Operations, given.Described, status);
}

FileNameVerdict JudgeFileName(const GivenSetting& given, Status& status) {
  FileNameVerdict verdict;
  const FileNames& names = given.Names;
  if (!names.HermannMauguin.empty() || names.Hall.empty()) {
    verdict.Name = !names.HermannMauguin.empty() ? names.HermannMauguin : names.Number;
    if (verdict.Name.empty()) return verdict;
    verdict.NamedRow = FindSettingRow(verdict.Name.c_str(), 'A', status);
    verdict.Agrees = verdict.NamedRow != nullptr &&
                     HallSymbolNamesGroup(verdict.NamedRow->HallSymbol, given.Described.Group);
    return verdict;
  }
  verdict.Name = names.Hall;
  verdict.NamedRow = FirstRowWithHallSymbol(names.Hall);
  verdict.Agrees = HallSymbolNamesGroup(names.Hall.c_str(), given.Described.Group);
  return verdict;
}

}  // namespace tolvex
