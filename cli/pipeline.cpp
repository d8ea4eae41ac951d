// The driver's steps for one setting (lookup, generation, completion,
// listing, exports, reference setting) and the comparison of two settings.
#include "cli/pipeline.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "basis/change_of_basis.h"
#include "basis/reference_search.h"
#include "core/error.h"
#include "group/completion.h"
#include "group/hall_parser.h"
#include "output/export_formats.h"
#include "output/group_listing.h"
#include "output/hkl_list.h"
#include "seminvariants/seminvariants.h"
#include "symbols/symbol_lookup.h"
#include "output/symbol_printing.h"

namespace tolvex {

namespace {

constexpr double RadiansToDegrees = 57.29577951308232;
constexpr int hklLimit = 4;

// Reports a pending error; without -ClearError the run ends there.
void Check(const RunState& run, bool mustBeSet) {
  ReportSgError(run.Options.ClearError != 0, mustBeSet);
}

// Gives the record storage for the largest group, obtained on first use.
void EquipRecord(Tolvex& group, GroupStorage& storage) {
  if (!storage.SeitzMx) {
    storage.SeitzMx.reset(new (std::nothrow) RTMx[MaxGroupOperations]);
    storage.RotMxInfos.reset(new (std::nothrow) RotMxInfo[MaxGroupOperations]);
    if (!storage.SeitzMx || !storage.RotMxInfos) AbortNoMemory();
  }
  group.ListCapacity = MaxGroupOperations;
  group.ListSeitzMx = storage.SeitzMx.get();
  group.ListRotMxInfo = storage.RotMxInfos.get();
}

void PrintSpaceGroupLine(const TabSgNameRow& row) {
  std::fputs("Space Group  ", stdout);
  PrintSettingRow(row, 0, 0, stdout);
  std::fputc('\n', stdout);
}

// The symbol with a caret under the character at which parsing failed; the
// run ends whatever -ClearError says, since there is no group to go on with.
[[noreturn]] void ShowHallSymbolError(const char* hallSymbol, int position) {
  std::printf("    %s\n", hallSymbol);
  for (int i = 0; i < position; ++i) std::fputc('-', stdout);
  std::fputs("---^\n", stdout);
  std::printf("%s\n", SgError);
  EndRun(1);
}

// Builds and completes the group of the setting and prints its description.
void BuildGroup(RunState& run, int index) {
  const RunOptions& options = run.Options;
  SettingEntry& entry = run.Options.Settings[index];
  Tolvex& group = run.Groups[index];

  const char* hallSymbol = entry.SymbolText;
  const TabSgNameRow* row = nullptr;
  if (entry.Convention != 'H') {
    row = FindSettingRow(entry.SymbolText, entry.Convention);
    if (row == nullptr) {
      ReportSgError(true, false);
      AbortWithMessage("Error: Unknown Space Group Symbol");
    }
    if (!options.Space) PrintSpaceGroupLine(*row);
    hallSymbol = row->HallSymbol;
  }
  entry.TableRow = row;

  ClearTolvex(group);
  group.TabSgName = row;
  if (row != nullptr) group.ExpandMode = 1;

  const int position = ReadHallSymbol(hallSymbol, group);
  if (SgError != nullptr) ShowHallSymbolError(hallSymbol, position);

  if (CompleteTolvex(group) != 0) Check(run, true);

  if (row == nullptr && !options.Space) {
    if (group.TabSgName != nullptr)
      PrintSpaceGroupLine(*group.TabSgName);
    else
      std::printf("Hall Symbol  %s\n", group.HallSymbol.data());
  }
  Check(run, false);

  if (ComputeSiVectors(group) < 0) Check(run, true);

  if (!options.Space) {
    WriteGroupListing(group, options.XYZ, options.Verbose, stdout);
    Check(run, false);
  }
}

// The export formats always come in this order, whatever the order of the options.
void WriteExports(RunState& run, int index) {
  const RunOptions& options = run.Options;
  const Tolvex& group = run.Groups[index];
  struct Export {
    int RunOptions::*Flag;
    void (*Write)(const Tolvex&, std::FILE*);
  };
  static const Export exports[] = {
      {&RunOptions::AllXYZ, PutAllXYZ},   {&RunOptions::Maple, WriteMapleList},
      {&RunOptions::Space, WriteSpaceFile}, {&RunOptions::Shelx, PutShelx},
      {&RunOptions::Schakal, PutSchakal},
  };
  for (const Export& e : exports) {
    if (!(options.*(e.Flag))) continue;
    e.Write(group, stdout);
    Check(run, false);
  }
  if (options.hklList) {
    Simple_hklList(group, hklLimit, hklLimit, hklLimit, options.Verbose, stdout);
    Check(run, false);
  }
}

// Carries the source group through the pair into the verification record and
// completes it there; failures are left in SgError.
Tolvex& TransformForVerification(RunState& run, const Tolvex& source, const RTMx& CBMx,
                                 const RTMx& InvCBMx) {
  Tolvex& verify = run.VerifyRecord;
  EquipRecord(verify, run.VerifyStorage);
  ClearTolvex(verify);
  if (ChangeGroupBasis(source, CBMx, InvCBMx, verify) == 0) CompleteTolvex(verify);
  return verify;
}

// The change of basis to the reference setting, shown and verified on request.
void FindReference(RunState& run, int index) {
  const RunOptions& options = run.Options;
  SettingEntry& entry = run.Options.Settings[index];
  const Tolvex& group = run.Groups[index];

  entry.ReferenceRow = FindReferenceSpaceGroup(group, entry.CBMx, entry.InvCBMx);
  Check(run, false);
  if (entry.ReferenceRow == nullptr) return;

  if (options.Verbose || options.Verify) {
    std::fputs("Change of Basis => Reference Setting  ", stdout);
    PrintSettingRow(*entry.ReferenceRow, 0, 0, stdout);
    std::fputc('\n', stdout);
    WriteChangeOfBasis(entry.CBMx, entry.InvCBMx, options.Maple, stdout);
    Check(run, false);
  }
  if (!options.Verify) return;

  const Tolvex& verify = TransformForVerification(run, group, entry.CBMx, entry.InvCBMx);
  if (SgError != nullptr) {
    Check(run, false);
    entry.ReferenceRow = nullptr;
  } else if (verify.TabSgName == entry.ReferenceRow) {
    std::fputs("Verify O.K.\n\n", stdout);
  } else {
    std::printf("Hall Symbol  %s\n", verify.HallSymbol.data());
    RecordSgError("Verify Error: Wrong CBMx/InvCBMx");
    Check(run, false);
    entry.ReferenceRow = nullptr;
  }
}

// With -Standard the reference setting becomes setting B, named by the
// Schoenflies symbol of its number.
void AppendReferenceSetting(RunState& run, int index) {
  RunOptions& options = run.Options;
  const SettingEntry& entry = options.Settings[index];
  if (entry.ReferenceRow == nullptr || !options.Standard || options.SettingCount != 1) return;
  SettingEntry& added = options.Settings[options.SettingCount++];
  added = SettingEntry{};
  added.Convention = (options.Convention == 'A' || options.Convention == 'I') ? options.Convention : 'A';
  added.SymbolText = SchoenfliesName(entry.ReferenceRow->Number);
}

// Brings a product of two changes of basis (rotation in 1/144, translation in
// 1/864) back to twelfths and seventy-seconds; false when it is not divisible.
bool ReduceProductToBaseFactors(RTMx& product) {
  for (int& r : product.R) {
    if (r % 12 != 0) return false;
    r /= 12;
  }
  for (int& t : product.T) {
    if (t % 12 != 0) return false;
    t /= 12;
  }
  return true;
}

}  // namespace

void ProcessSetting(RunState& run, int index) {
  const RunOptions& options = run.Options;
  if (index > 0) std::fputc('\n', stdout);
  const bool twoSettings = options.SettingCount == 2 || options.Standard;
  if (twoSettings) std::printf("Setting %c:\n\n", 'A' + index);

  EquipRecord(run.Groups[index], run.Storage[index]);
  BuildGroup(run, index);
  WriteExports(run, index);
  if (twoSettings) {
    FindReference(run, index);
    AppendReferenceSetting(run, index);
  }
}

int CompareSettings(RunState& run) {
  const RunOptions& options = run.Options;
  if (options.SettingCount != 2) return 0;
  const SettingEntry& a = options.Settings[0];
  const SettingEntry& b = options.Settings[1];
  if (a.ReferenceRow == nullptr || b.ReferenceRow == nullptr ||
      a.ReferenceRow->Number != b.ReferenceRow->Number)
    return 0;

  std::fputs("\nChange of Basis Setting A -> Setting B:\n", stdout);
  // A to B goes through the common reference setting: B's inverse after A's change.
  RTMx CBMx = RTMxProduct(b.InvCBMx, a.CBMx, 12, 864);
  RTMx InvCBMx = RTMxProduct(a.InvCBMx, b.CBMx, 12, 864);
  if (!ReduceProductToBaseFactors(CBMx) || !ReduceProductToBaseFactors(InvCBMx)) {
    // A failure, not a result: the run ends with status 1.
    RecordSgError("Internal Error: Can't combine CBMx's");
    ReportSgError(true, true);
    std::fputc('\n', stdout);
    return 1;
  }
  WriteChangeOfBasis(CBMx, InvCBMx, options.Maple, stdout);
  Check(run, false);

  if (options.Verify) {
    const Tolvex& verify = TransformForVerification(run, run.Groups[0], CBMx, InvCBMx);
    if (SgError != nullptr) {
      Check(run, true);
    } else if (std::strcmp(run.Groups[1].HallSymbol.data(), verify.HallSymbol.data()) == 0) {
      std::fputs("Verify O.K.\n", stdout);
    } else {
      std::printf("Hall Symbol  %s\n", run.Groups[1].HallSymbol.data());
      std::printf("Hall Symbol  %s\n", verify.HallSymbol.data());
      RecordSgError("Verify Error: Wrong CBMx/InvCBMx");
      Check(run, true);
    }
  }

  if (options.UnitCellCount > 0) {
    std::fputc('\n', stdout);
    if (TransformUnitCell(run.CellA, options.UnitCellCount, run.CellB, run.Groups[0], InvCBMx) != 0)
      ReportSgError(false, true);
    const UnitCell* cells[] = {&run.CellA, &run.CellB};
    for (int i = 0; i < 2; ++i) {
      const UnitCell& cell = *cells[i];
      std::printf("Setting %c UnitCell  %.6g %.6g %.6g %.6g %.6g %.6g\n", 'A' + i, cell.a, cell.b,
                  cell.c, cell.alpha * RadiansToDegrees, cell.beta * RadiansToDegrees,
                  cell.gamma * RadiansToDegrees);
    }
  }
  std::fputc('\n', stdout);
  return 0;
}

}  // namespace tolvex
