// The driver's steps for one setting (lookup, generation, completion,
// listing, exports, reference setting) and the comparison of two settings.
#include "cli/pipeline.h"

#include <cstdio>
#include <cstring>

#include "basis/basis_composition.h"
#include "basis/change_of_basis.h"
#include "basis/reference_search.h"
#include "cli/report.h"
#include "group/completion.h"
#include "group/hall_parser.h"
#include "output/export_formats.h"
#include "output/group_listing.h"
#include "output/hkl_list.h"
#include "output/symbol_printing.h"
#include "seminvariants/seminvariants.h"
#include "symbols/symbol_lookup.h"

namespace tolvex {

namespace {

constexpr double RadiansToDegrees = 57.29577951308232;
constexpr int hklLimit = 4;

// Reports a pending failure; false when the run ends there (no -ClearError).
bool Check(RunState& run, bool mustBeSet) {
  return ReportStatus(run.Failure, run.Options.ClearError != 0, mustBeSet);
}

// Gives the record the storage for the largest group.
void EquipRecord(Tolvex& group, GroupStorage& storage) {
  group.ListCapacity = MaxGroupOperations;
  group.ListSeitzMx = storage.SeitzMx.data();
  group.ListRotMxInfo = storage.RotMxInfos.data();
}

void PrintSpaceGroupLine(const TabSgNameRow& row) {
  std::fputs("Space Group  ", stdout);
  PrintSettingRow(row, 0, 0, stdout);
  std::fputc('\n', stdout);
}

// The symbol with a caret under the character at which parsing failed; the
// run ends whatever -ClearError says, since there is no group to go on with.
void ShowHallSymbolError(const char* hallSymbol, int position, const Status& status) {
  std::printf("    %s\n", hallSymbol);
  for (int i = 0; i < position; ++i) std::fputc('-', stdout);
  std::fputs("---^\n", stdout);
  std::printf("%s\n", status.Message.c_str());
}

// Builds and completes the group of the setting and prints its description;
// false when the run ends.
bool BuildGroup(RunState& run, int index) {
  const RunOptions& options = run.Options;
  SettingEntry& entry = run.Options.Settings[index];
  Tolvex& group = run.Groups[index];

  const char* hallSymbol = entry.SymbolText;
  const TabSgNameRow* row = nullptr;
  if (entry.Convention != 'H') {
    row = FindSettingRow(entry.SymbolText, entry.Convention, run.Failure);
    if (row == nullptr) {
      ReportStatus(run.Failure, true, false);
      ReportFatal("Error: Unknown Space Group Symbol", run.Output);
      return false;
    }
    if (!options.Space) PrintSpaceGroupLine(*row);
    hallSymbol = row->HallSymbol;
  }
  entry.TableRow = row;

  ClearTolvex(group);
  group.TabSgName = row;
  if (row != nullptr) group.ExpandMode = 1;

  const int position = ReadHallSymbol(hallSymbol, group, run.Failure);
  if (Failed(run.Failure)) {
    ShowHallSymbolError(hallSymbol, position, run.Failure);
    return false;
  }

  if (CompleteTolvex(group, run.Failure) != 0 && !Check(run, true)) return false;

  if (row == nullptr && !options.Space) {
    if (group.TabSgName != nullptr)
      PrintSpaceGroupLine(*group.TabSgName);
    else
      std::printf("Hall Symbol  %s\n", group.HallSymbol.data());
  }
  if (!Check(run, false)) return false;

  if (ComputeSiVectors(group, run.Failure) < 0 && !Check(run, true)) return false;

  if (!options.Space) {
    WriteGroupListing(group, options.XYZ, options.Verbose, stdout, run.Failure);
    if (!Check(run, false)) return false;
  }
  return true;
}

// The export formats always come in this order, whatever the order of the
// options; false when the run ends.
bool WriteExports(RunState& run, int index) {
  const RunOptions& options = run.Options;
  const Tolvex& group = run.Groups[index];
  struct Export {
    int RunOptions::*Flag;
    void (*Write)(const Tolvex&, std::FILE*, Status&);
  };
  static const Export exports[] = {
      {&RunOptions::AllXYZ, PutAllXYZ},   {&RunOptions::Maple, WriteMapleList},
      {&RunOptions::Space, WriteSpaceFile}, {&RunOptions::Shelx, PutShelx},
      {&RunOptions::Schakal, PutSchakal},
  };
  for (const Export& e : exports) {
    if (!(options.*(e.Flag))) continue;
    e.Write(group, stdout, run.Failure);
    if (!Check(run, false)) return false;
  }
  if (options.hklList) {
    Simple_hklList(group, hklLimit, hklLimit, hklLimit, options.Verbose, stdout, run.Failure);
    if (!Check(run, false)) return false;
  }
  return true;
}

// Carries the source group through the pair into the verification record and
// completes it there; failures are left in the run's status.
Tolvex& TransformForVerification(RunState& run, const Tolvex& source, const RTMx& CBMx,
                                 const RTMx& InvCBMx) {
  Tolvex& verify = run.VerifyRecord;
  EquipRecord(verify, run.VerifyStorage);
  ClearTolvex(verify);
  if (ChangeGroupBasis(source, CBMx, InvCBMx, verify, run.Failure) == 0)
    CompleteTolvex(verify, run.Failure);
  return verify;
}

// The change of basis to the reference setting, shown and verified on
// request; false when the run ends.
bool FindReference(RunState& run, int index) {
  const RunOptions& options = run.Options;
  SettingEntry& entry = run.Options.Settings[index];
  const Tolvex& group = run.Groups[index];

  entry.ReferenceRow = FindReferenceSpaceGroup(group, entry.CBMx, entry.InvCBMx, run.Failure);
  if (!Check(run, false)) return false;
  if (entry.ReferenceRow == nullptr) return true;

  if (options.Verbose || options.Verify) {
    std::fputs("Change of Basis => Reference Setting  ", stdout);
    PrintSettingRow(*entry.ReferenceRow, 0, 0, stdout);
    std::fputc('\n', stdout);
    WriteChangeOfBasis(entry.CBMx, entry.InvCBMx, options.Maple, stdout, run.Failure);
    if (!Check(run, false)) return false;
  }
  if (!options.Verify) return true;

  const Tolvex& verify = TransformForVerification(run, group, entry.CBMx, entry.InvCBMx);
  if (Failed(run.Failure)) {
    if (!Check(run, false)) return false;
    entry.ReferenceRow = nullptr;
  } else if (verify.TabSgName == entry.ReferenceRow) {
    std::fputs("Verify O.K.\n\n", stdout);
  } else {
    std::printf("Hall Symbol  %s\n", verify.HallSymbol.data());
    RecordSgError(run.Failure, "Verify Error: Wrong CBMx/InvCBMx");
    if (!Check(run, false)) return false;
    entry.ReferenceRow = nullptr;
  }
  return true;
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

}  // namespace

bool ProcessSetting(RunState& run, int index) {
  const RunOptions& options = run.Options;
  if (index > 0) std::fputc('\n', stdout);
  const bool twoSettings = options.SettingCount == 2 || options.Standard;
  if (twoSettings) std::printf("Setting %c:\n\n", 'A' + index);

  EquipRecord(run.Groups[index], run.Storage[index]);
  if (!BuildGroup(run, index) || !WriteExports(run, index)) return false;
  if (twoSettings) {
    if (!FindReference(run, index)) return false;
    AppendReferenceSetting(run, index);
  }
  return true;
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
  RTMx CBMx{};
  RTMx InvCBMx{};
  if (!ComposeThroughReference(a.CBMx, a.InvCBMx, b.CBMx, b.InvCBMx, CBMx, InvCBMx)) {
    // A failure, not a result: the run ends with status 1.
    RecordSgError(run.Failure, "Internal Error: Can't combine CBMx's");
    ReportStatus(run.Failure, true, true);
    std::fputc('\n', stdout);
    return 1;
  }
  WriteChangeOfBasis(CBMx, InvCBMx, options.Maple, stdout, run.Failure);
  if (!Check(run, false)) return 1;

  if (options.Verify) {
    const Tolvex& verify = TransformForVerification(run, run.Groups[0], CBMx, InvCBMx);
    if (Failed(run.Failure)) {
      if (!Check(run, true)) return 1;
    } else if (std::strcmp(run.Groups[1].HallSymbol.data(), verify.HallSymbol.data()) == 0) {
      std::fputs("Verify O.K.\n", stdout);
    } else {
      std::printf("Hall Symbol  %s\n", run.Groups[1].HallSymbol.data());
      std::printf("Hall Symbol  %s\n", verify.HallSymbol.data());
      RecordSgError(run.Failure, "Verify Error: Wrong CBMx/InvCBMx");
      if (!Check(run, true)) return 1;
    }
  }

  if (options.UnitCellCount > 0) {
    std::fputc('\n', stdout);
    // An impossible cell ends the run whatever -ClearError says.
    if (TransformUnitCell(run.CellA, options.UnitCellCount, run.CellB, run.Groups[0], InvCBMx,
                          run.Failure) != 0) {
      ReportStatus(run.Failure, false, true);
      return 1;
    }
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
