// A setting given by its symmetry operations (a list, a CIF or SHELX file, an
// extended Hall symbol): the group they generate and how it is to be described.
#include "cli/given_setting.h"

#include <utility>
#include <vector>

#include "basis/extended_hall_reader.h"
#include "input/file_reader.h"
#include "input/triplet_reader.h"

namespace tolvex {

namespace {

// The operations of a list or a file, with what a file says beside them.
bool ReadTripletSource(const SettingEntry& entry, GivenSetting& given, Tolvex& record,
                       Status& status) {
  OperationList list;
  if (entry.Convention == 'R') {
    FileContent content = ReadCrystallographicFile(entry.SymbolText, stdin, status);
    if (Failed(status)) return false;
    given.BlockName = content.BlockName;
    given.Names = content.Names;
    given.Cell = content.Cell;
    list = ReadTriplets(content.Triplets, status);
  } else {
    list = ReadOperationList(entry.SymbolText, status);
  }
  if (Failed(status)) return false;
  return DescribeGivenGroup(std::move(list.Operations), given.Described, record, status);
}

}  // namespace

bool IsGivenByOperations(const SettingEntry& entry) {
  if (entry.Convention == 'O' || entry.Convention == 'R') return true;
  return entry.Convention == 'H' && FindOperatorParenthesis(entry.SymbolText) >= 0;
}

bool ReadGivenSetting(const SettingEntry& entry, GivenSetting& given, Tolvex& record, int& mark,
                      Status& status) {
  given = GivenSetting{};
  given.Active = true;
  mark = 0;
  if (entry.Convention != 'H') return ReadTripletSource(entry, given, record, status);
  OperationGroup named;
  // Closed again and sorted below: the order the reading leaves does not count.
  const int result = ReadExtendedHallSymbol(entry.SymbolText, named, status, ClosureOrder::Any);
  if (Failed(status)) {
    mark = result;
    return false;
  }
  return DescribeGivenGroup(std::move(named.Operations), given.Described, record, status);
}

}  // namespace tolvex
