// The driver's steps for one setting (lookup, generation, completion,
// listing, exports, reference setting) and the comparison of two settings.
#include "cli/pipeline.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "api/file_names.h"
#include "basis/basis_composition.h"
#include "basis/change_of_basis.h"
#include "basis/reference_search.h"
#include "cli/report.h"
#include "basis/operations_basis_change.h"
#include "group/completion.h"
#include "group/hall_parser.h"
#include "output/export_formats.h"
#include "output/group_listing.h"
#include "output/hkl_list.h"
#include "output/symbol_printing.h"
#include "seminvariants/seminvariants.h"
#include "symbols/symbol_index.h"
#include "symbols/symbol_lookup.h"

namespace tolvex {

namespace {

constexpr double RadiansToDegrees = 57.29577951308232;
constexpr double DegreesToRadians = 0.017453292519943295;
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

bool SameMatrix(const RTMx& a, const RTMx& b) { return a.R == b.R && a.T == b.T; }

bool IsIdentityChange(const RTMx& CBMx, const RTMx& InvCBMx) {
  return SameMatrix(CBMx, IdentityCBMx) && SameMatrix(InvCBMx, IdentityCBMx);
}

// The first table row with the Hall symbol, or null.
const TabSgNameRow* FirstRowWithHallSymbol(const char* hallSymbol) {
  const TableRows<HallIndexEntry> rows = RowsWithHallSymbol(hallSymbol);
  return rows.size() == 0 ? nullptr : &SettingRows()[static_cast<std::size_t>(rows[0].Row)];
}

// Whether setting `index` names the table row whose group setting A built
// without a failure (BuildGroup has set the entry's row).
bool SharesSettingA(const RunState& run, int index) {
  const TabSgNameRow* row = run.Options.Settings[index].TableRow;
  return index > 0 && row != nullptr && row == run.CleanRows[0];
}

// The convention under which -Standard looks up the reference setting it appends.
int ReferenceConvention(const RunOptions& options) {
  return options.Convention == 'A' || options.Convention == 'I' ? options.Convention : 'A';
}

// Whether setting B will name setting A's table row: the symbol given for B,
// or the one -Standard appends for the reference of A's number, looked up as
// B's own lookup will. Only keeping A's texts depends on it, not what B prints.
bool NamesRowOfSettingB(const RunOptions& options, const TabSgNameRow& rowA) {
  Status scratch;
  if (options.SettingCount == 2) {
    const SettingEntry& b = options.Settings[1];
    return b.Convention != 'H' && !IsGivenByOperations(b) &&
           FindSettingRow(b.SymbolText, b.Convention, scratch) == &rowA;
  }
  return options.Standard && FindSettingRow(SchoenfliesName(rowA.Number),
                                            ReferenceConvention(options), scratch) == &rowA;
}

// Runs a writer of the record of setting `index` on standard output. While
// setting A's texts are kept for a setting B of the same row, A's are written
// into memory first and kept; B writes the kept texts again in turn instead.
template <typename Write>
void WriteRecordText(RunState& run, int index, const Write& write) {
  SharedResults& shared = run.Shared;
  MemoryText& texts = shared.Texts;
  if (SharesSettingA(run, index) && shared.TextsKept && shared.NextText < shared.TextEnds.size()) {
    const std::size_t start = shared.NextText == 0 ? 0 : shared.TextEnds[shared.NextText - 1];
    std::fwrite(texts.Data + start, 1, shared.TextEnds[shared.NextText++] - start, stdout);
    return;
  }
  const bool keep = index == 0 && run.CleanRows[0] != nullptr && shared.TextsKept;
  if (keep && texts.Stream == nullptr) texts.Stream = open_memstream(&texts.Data, &texts.Size);
  if (!keep || texts.Stream == nullptr) {
    if (index == 0) shared.TextsKept = false;
    write(stdout);
    return;
  }
  // One stream for all of A's texts, each taken from it when it is written.
  const std::size_t start = texts.Size;
  write(texts.Stream);
  if (std::fflush(texts.Stream) != 0) {
    // What the stream holds may be short of the text: write it again, anew.
    shared.TextsKept = false;
    write(stdout);
    return;
  }
  std::fwrite(texts.Data + start, 1, texts.Size - start, stdout);
  if (Failed(run.Failure))
    shared.TextsKept = false;
  else
    shared.TextEnds.push_back(texts.Size);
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

// Reads the operations of a setting given by them, before anything of the
// setting is printed; false when the run ends, whatever -ClearError says,
// since there is no group to go on with.
bool ReadGiven(RunState& run, int index) {
  int mark = 0;
  const SettingEntry& entry = run.Options.Settings[index];
  if (ReadGivenSetting(entry, run.Given[index], run.Groups[index], mark, run.Failure)) return true;
  if (mark > 0)
    ShowHallSymbolError(entry.SymbolText, mark, run.Failure);
  else
    ReportFatal(run.Failure.Message.c_str(), run.Output);
  return false;
}

// A file's cell is setting A's cell when -UnitCell= gives none.
void AdoptFileCell(RunState& run, int index) {
  RunOptions& options = run.Options;
  const GivenSetting& given = run.Given[index];
  if (index != 0 || options.UnitCellCount != 0 || !given.Cell) return;
  for (int i = 0; i < MaxUnitCellValues; ++i)
    options.UnitCell[i] = (*given.Cell)[i] * (i < 3 ? 1.0 : DegreesToRadians);
  options.UnitCellCount = MaxUnitCellValues;
  LoadUnitCell(options, run.CellA);
}

// What the file calls its group, right after the line that names the
// setting, and the data block the operations came from.
void PrintFileNames(RunState& run, int index) {
  const GivenSetting& given = run.Given[index];
  if (!given.Active) return;
  const FileNameVerdict verdict = JudgeFileName(given.Names, given.Described.Group, run.Failure);
  if (!verdict.Name.empty()) {
    std::printf("Name in file  %s  ", verdict.Name.c_str());
    if (verdict.Agrees) {
      std::fputs("agrees\n", stdout);
    } else {
      std::fputs("names ", stdout);
      if (verdict.NamedRow != nullptr)
        PrintSettingRow(*verdict.NamedRow, 0, 0, stdout);
      else
        std::fputs("no table setting", stdout);
      std::fputs(", but the operations are ", stdout);
      const TabSgNameRow* found = run.Groups[index].TabSgName;
      if (found != nullptr && !given.Described.UnnamedBasis)
        PrintSettingRow(*found, 0, 0, stdout);
      else
        std::fputs(given.Described.HallSymbol.c_str(), stdout);
      std::fputc('\n', stdout);
    }
  }
  if (!given.BlockName.empty()) std::printf("Data block   %s\n", given.BlockName.c_str());
}

// A group in a basis the classification does not know: its operations as
// given, the invariants of its reference setting, and the extended Hall
// symbol; false when the run ends.
bool DescribeUnnamedBasis(RunState& run, int index) {
  const RunOptions& options = run.Options;
  const GivenGroup& given = run.Given[index].Described;
  Tolvex& group = run.Groups[index];
  EquipRecord(run.VerifyRecord, run.Storage[MaxSettings]);
  StoreUnnamedBasis(given, run.VerifyRecord, group, run.Failure);
  if (!Check(run, false)) return false;
  if (options.Space) return true;
  std::printf("Hall Symbol  %s\n", given.HallSymbol.c_str());
  PrintFileNames(run, index);
  WriteUnnamedBasisListing(group, options.XYZ, options.Verbose, stdout, run.Failure);
  return Check(run, false);
}

// Builds and completes the group of the setting and prints its description;
// false when the run ends.
bool BuildGroup(RunState& run, int index) {
  const RunOptions& options = run.Options;
  SettingEntry& entry = run.Options.Settings[index];
  Tolvex& group = run.Groups[index];
  const GivenSetting& given = run.Given[index];

  const char* hallSymbol = entry.SymbolText;
  const TabSgNameRow* row = nullptr;
  if (given.Active) {
    entry.TableRow = nullptr;
    if (given.Described.UnnamedBasis) return DescribeUnnamedBasis(run, index);
  } else if (entry.Convention != 'H') {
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

  const bool shared = SharesSettingA(run, index);
  bool clean = true;
  if (shared) {
    // Neither record changes once built, so B reads A's operations where
    // they are stored instead of a copy.
    group = run.Groups[0];
    run.CleanRows[index] = row;
  } else if (!given.Active) {
    // A group given by operations was completed when it was described, as
    // -Hall completes the group's own Hall symbol.
    ClearTolvex(group);
    group.TabSgName = row;
    if (row != nullptr) group.ExpandMode = 1;
    const int position = ReadHallSymbol(hallSymbol, group, run.Failure);
    if (Failed(run.Failure)) {
      ShowHallSymbolError(hallSymbol, position, run.Failure);
      return false;
    }
    const bool completed = CompleteTolvex(group, run.Failure) == 0;
    clean = completed && !Failed(run.Failure);
    if (!completed && !Check(run, true)) return false;
  }

  if (row == nullptr && !options.Space) {
    if (group.TabSgName != nullptr)
      PrintSpaceGroupLine(*group.TabSgName);
    else
      std::printf("Hall Symbol  %s\n", group.HallSymbol.data());
    PrintFileNames(run, index);
  }
  if (!Check(run, false)) return false;

  if (!shared) {
    const bool computed = ComputeSiVectors(group, run.Failure) >= 0;
    clean = clean && computed && !Failed(run.Failure);
    if (!computed && !Check(run, true)) return false;
    if (clean && row != nullptr) run.CleanRows[index] = row;
    if (index == 0 && clean && row != nullptr)
      run.Shared.TextsKept = NamesRowOfSettingB(run.Options, *row);
  }

  if (!options.Space) {
    WriteRecordText(run, index, [&](std::FILE* out) {
      WriteGroupListing(group, options.XYZ, options.Verbose, out, run.Failure);
    });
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
    WriteRecordText(run, index, [&](std::FILE* out) { e.Write(group, out, run.Failure); });
    if (!Check(run, false)) return false;
  }
  if (options.hklList) {
    WriteRecordText(run, index, [&](std::FILE* out) {
      Simple_hklList(group, hklLimit, hklLimit, hklLimit, options.Verbose, out, run.Failure);
    });
    if (!Check(run, false)) return false;
  }
  return true;
}

// Carries the source group through the pair into the verification record and
// completes it there; failures are left in the run's status.
Tolvex& TransformForVerification(RunState& run, const Tolvex& source, const RTMx& CBMx,
                                 const RTMx& InvCBMx) {
  Tolvex& verify = run.VerifyRecord;
  EquipRecord(verify, run.Storage[MaxSettings]);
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

  const GivenSetting& given = run.Given[index];
  SharedResults& shared = run.Shared;
  const bool sharesA = SharesSettingA(run, index) && shared.ReferenceFound;
  if (given.Described.UnnamedBasis) {
    entry.ReferenceRow = given.Described.Reference.ReferenceRow;
    entry.CBMx = given.Described.Reference.CBMx;
    entry.InvCBMx = given.Described.Reference.InvCBMx;
  } else if (sharesA) {
    entry.ReferenceRow = shared.ReferenceRow;
    entry.CBMx = shared.CBMx;
    entry.InvCBMx = shared.InvCBMx;
  } else {
    entry.ReferenceRow = FindReferenceSpaceGroup(group, entry.CBMx, entry.InvCBMx, run.Failure);
    if (index == 0 && !Failed(run.Failure)) {
      shared.ReferenceFound = true;
      shared.ReferenceRow = entry.ReferenceRow;
      shared.CBMx = entry.CBMx;
      shared.InvCBMx = entry.InvCBMx;
    }
    if (!Check(run, false)) return false;
  }
  if (entry.ReferenceRow == nullptr) return true;

  if (options.Verbose || options.Verify) {
    std::fputs("Change of Basis => Reference Setting  ", stdout);
    PrintSettingRow(*entry.ReferenceRow, 0, 0, stdout);
    std::fputc('\n', stdout);
    WriteChangeOfBasis(entry.CBMx, entry.InvCBMx, options.Maple, stdout, run.Failure);
    if (!Check(run, false)) return false;
  }
  if (!options.Verify) return true;
  if (sharesA && shared.Verified && SameMatrix(entry.CBMx, shared.VerifiedCBMx) &&
      SameMatrix(entry.InvCBMx, shared.VerifiedInvCBMx)) {
    std::fputs("Verify O.K.\n\n", stdout);
    return true;
  }

  // The group of a table row carried by the identity is itself: completed
  // again, it rebuilds its Hall symbol and finds the first row with that
  // symbol, as a test of the change of basis holds every row to.
  const TabSgNameRow* carriedRow = nullptr;
  const std::array<char, MaxLenHallSymbol + 1>* carriedHall = nullptr;
  if (run.CleanRows[index] != nullptr && IsIdentityChange(entry.CBMx, entry.InvCBMx)) {
    carriedRow = FirstRowWithHallSymbol(group.HallSymbol.data());
    carriedHall = &group.HallSymbol;
  } else {
    const Tolvex& verify = TransformForVerification(run, group, entry.CBMx, entry.InvCBMx);
    if (Failed(run.Failure)) {
      if (!Check(run, false)) return false;
      entry.ReferenceRow = nullptr;
      return true;
    }
    carriedRow = verify.TabSgName;
    carriedHall = &verify.HallSymbol;
  }
  if (carriedRow == entry.ReferenceRow) {
    if (index == 0) {
      shared.Verified = true;
      shared.VerifiedCBMx = entry.CBMx;
      shared.VerifiedInvCBMx = entry.InvCBMx;
      shared.VerifiedHallSymbol = *carriedHall;
    }
    std::fputs("Verify O.K.\n\n", stdout);
  } else {
    std::printf("Hall Symbol  %s\n", carriedHall->data());
    RecordSgError(run.Failure, "Verify Error: Wrong CBMx/InvCBMx");
    if (!Check(run, false)) return false;
    entry.ReferenceRow = nullptr;
  }
  return true;
}

// Setting B in a basis the classification does not know: A's group carried
// into it must be B's as given, operation for operation. False when the run ends.
bool VerifyIntoUnnamedBasis(RunState& run, const RTMx& CBMx, const RTMx& InvCBMx) {
  const Tolvex& a = run.Groups[0];
  std::vector<RTMx> operations;
  // The record of a named basis lists one operation per centring vector and
  // inversion pair; the closure restores the rest.
  for (int k = 0; k < a.ListSize; ++k) operations.push_back(a.ListSeitzMx[k]);
  for (int v = 1; v < a.Lattice->VectorCount; ++v)
    operations.push_back(RTMx{IdentityRotMx, a.Lattice->Vectors[v]});
  if (a.CentricCode == -1) operations.push_back(RTMx{{-1, 0, 0, 0, -1, 0, 0, 0, -1}, {0, 0, 0}});
  OperationGroup source;
  OperationGroup carried;
  if (CloseOperations(operations, source, run.Failure) &&
      ChangeOperationsBasis(source, CBMx, InvCBMx, carried, run.Failure) &&
      SameOperations(carried, run.Given[1].Described.Group)) {
    std::fputs("Verify O.K.\n", stdout);
    return true;
  }
  std::printf("Hall Symbol  %s\n", run.Given[1].Described.HallSymbol.c_str());
  RecordSgError(run.Failure, "Verify Error: Wrong CBMx/InvCBMx");
  return Check(run, true);
}

// With -Standard the reference setting becomes setting B, named by the
// Schoenflies symbol of its number.
void AppendReferenceSetting(RunState& run, int index) {
  RunOptions& options = run.Options;
  const SettingEntry& entry = options.Settings[index];
  if (entry.ReferenceRow == nullptr || !options.Standard || options.SettingCount != 1) return;
  SettingEntry& added = options.Settings[options.SettingCount++];
  added = SettingEntry{};
  added.Convention = ReferenceConvention(options);
  added.SymbolText = SchoenfliesName(entry.ReferenceRow->Number);
}

}  // namespace

void LoadUnitCell(const RunOptions& options, UnitCell& cell) {
  cell = UnitCell{};
  cell.a = options.UnitCell[0];
  cell.b = options.UnitCell[1];
  cell.c = options.UnitCell[2];
  cell.alpha = options.UnitCell[3];
  cell.beta = options.UnitCell[4];
  cell.gamma = options.UnitCell[5];
  cell.SinStale = cell.CosStale = 1;
}

bool ProcessSetting(RunState& run, int index) {
  const RunOptions& options = run.Options;
  EquipRecord(run.Groups[index], run.Storage[index]);
  if (IsGivenByOperations(options.Settings[index])) {
    if (!ReadGiven(run, index)) return false;
    AdoptFileCell(run, index);
  }
  if (index > 0) std::fputc('\n', stdout);
  const bool twoSettings = options.SettingCount == 2 || options.Standard;
  if (twoSettings) std::printf("Setting %c:\n\n", 'A' + index);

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

  if (options.Verify && run.Given[1].Described.UnnamedBasis) {
    if (!VerifyIntoUnnamedBasis(run, CBMx, InvCBMx)) return 1;
  } else if (options.Verify) {
    // Carried by the matrices that setting A's own verification used, A's
    // group is the one that verification has already carried.
    const SharedResults& shared = run.Shared;
    const bool known = shared.Verified && SameMatrix(CBMx, shared.VerifiedCBMx) &&
                       SameMatrix(InvCBMx, shared.VerifiedInvCBMx);
    const char* carried = known ? shared.VerifiedHallSymbol.data()
                                : TransformForVerification(run, run.Groups[0], CBMx, InvCBMx)
                                      .HallSymbol.data();
    if (Failed(run.Failure)) {
      if (!Check(run, true)) return 1;
    } else if (std::strcmp(run.Groups[1].HallSymbol.data(), carried) == 0) {
      std::fputs("Verify O.K.\n", stdout);
    } else {
      std::printf("Hall Symbol  %s\n", run.Groups[1].HallSymbol.data());
      std::printf("Hall Symbol  %s\n", carried);
      RecordSgError(run.Failure, "Verify Error: Wrong CBMx/InvCBMx");
      if (!Check(run, true)) return 1;
    }
  }

  if (options.UnitCellCount > 0) {
    std::fputc('\n', stdout);
    // An impossible cell ends the run whatever -ClearError says.
    const int carried =
        run.Given[0].Described.UnnamedBasis
            ? CarryUnitCell(run.CellA, run.CellB, InvCBMx, run.Failure)
            : TransformUnitCell(run.CellA, options.UnitCellCount, run.CellB, run.Groups[0],
                                InvCBMx, run.Failure);
    if (carried != 0) {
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
