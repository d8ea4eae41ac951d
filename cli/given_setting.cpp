// A setting given by its symmetry operations (a list, a CIF or SHELX file, an
// extended Hall symbol): the group they generate and how it is to be described.
#include "cli/given_setting.h"

#include <cctype>
#include <string_view>
#include <vector>

#include "basis/extended_hall_reader.h"
#include "group/operation_record.h"
#include "input/file_reader.h"
#include "input/text_scan.h"
#include "input/triplet_reader.h"
#include "output/extended_hall_writer.h"
#include "symbols/symbol_lookup.h"

namespace tolvex {

namespace {

// In a basis the classification knows, the group is described by the Hall
// symbol it rebuilds to (a table row's when it is a table setting's group);
// in any other, by the reference setting's Hall symbol and the operator that
// carries it back into the given basis, which must read back into the group.
bool ChooseDescription(GivenSetting& given, Status& status) {
  OwnedRecord owned;
  Status trial;
  if (IsTabulatedForm(given.Group) && StoreAndComplete(given.Group, owned.Group, trial)) {
    given.HallSymbol = owned.Group.HallSymbol.data();
    return true;
  }
  if (!FindReferenceOfOperations(given.Group, given.Reference, status)) return false;
  if (given.Reference.ReferenceRow == nullptr) {
    RecordSgError(status, "Internal Error: Space Group not found");
    return false;
  }
  given.UnnamedBasis = true;
  given.HallSymbol =
      ExtendedHallSymbol(given.Reference.ReferenceRow->HallSymbol, given.Reference.InvCBMx, status);
  if (Failed(status)) return false;
  OperationGroup readBack;
  ReadExtendedHallSymbol(given.HallSymbol.c_str(), readBack, status);
  if (Failed(status)) return false;
  if (!SameOperations(readBack, given.Group)) {
    RecordSgError(status, "Internal Error: Extended Hall symbol does not rebuild the group");
    return false;
  }
  return true;
}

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
  return CloseOperations(list.Operations, given.Group, status);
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
  if (entry.Convention == 'H') {
    const int result = ReadExtendedHallSymbol(entry.SymbolText, given.Group, status);
    if (Failed(status)) {
      mark = result;
      return false;
    }
  } else if (!ReadTripletSource(entry, given, status)) {
    return false;
  }
  return ChooseDescription(given, status);
}

FileNameVerdict JudgeFileName(const GivenSetting& given, Status& status) {
  FileNameVerdict verdict;
  const FileNames& names = given.Names;
  if (!names.HermannMauguin.empty() || names.Hall.empty()) {
    verdict.Name = !names.HermannMauguin.empty() ? names.HermannMauguin : names.Number;
    if (verdict.Name.empty()) return verdict;
    verdict.NamedRow = FindSettingRow(verdict.Name.c_str(), 'A', status);
    verdict.Agrees = verdict.NamedRow != nullptr &&
                     HallSymbolNamesGroup(verdict.NamedRow->HallSymbol, given.Group);
    return verdict;
  }
  verdict.Name = names.Hall;
  verdict.NamedRow = FirstRowWithHallSymbol(names.Hall);
  verdict.Agrees = HallSymbolNamesGroup(names.Hall.c_str(), given.Group);
  return verdict;
}

}  // namespace tolvex
