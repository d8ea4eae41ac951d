// The driver's steps for one setting (lookup, generation, completion,
// listing, exports, reference setting) and the comparison of two settings.
#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "basis/unit_cell.h"
#include "cli/command_line.h"
#include "cli/given_setting.h"
#include "cli/report.h"
#include "core/status.h"
#include "group/tolvex.h"

namespace tolvex {

// Operation storage of one record, kept to the end of the run. It is left
// uninitialised: a record writes each entry before it reads it, and zeroing
// the storage of every record would touch 45 KB of fresh pages on each run.
// The smaller array comes first, so that a small group's entries of both
// lie close together: on the page where the storage begins and the next.
struct GroupStorage {
  std::array<RotMxInfo, MaxGroupOperations> RotMxInfos;
  std::array<RTMx, MaxGroupOperations> SeitzMx;
};

// A memory stream (open_memstream) and the buffer it writes into: what was
// written so far, valid after each flush, until the stream is closed and
// the buffer freed with it.
struct MemoryText {
  char* Data = nullptr;
  std::size_t Size = 0;
  std::FILE* Stream = nullptr;

  MemoryText() = default;
  MemoryText(const MemoryText&) = delete;
  MemoryText& operator=(const MemoryText&) = delete;
  ~MemoryText() {
    if (Stream != nullptr) std::fclose(Stream);
    std::free(Data);
  }
};

// What setting A's steps found, for a setting B that repeats them. The
// group of a table row, its seminvariants and its change of basis to the
// reference are functions of the row alone, and the verification of a change
// of basis a function of the group and the matrices: setting B takes them
// over instead of computing them again when it names the same row (as
// -Standard appends for a setting in its reference setting) or carries A's
// group by the same matrices. Only steps that ended without a failure count.
struct SharedResults {
  // A's reference search, once done.
  bool ReferenceFound = false;
  const TabSgNameRow* ReferenceRow = nullptr;
  RTMx CBMx{};
  RTMx InvCBMx{};
  // The Hall symbol of A's group carried by these matrices, once verified.
  bool Verified = false;
  RTMx VerifiedCBMx{};
  RTMx VerifiedInvCBMx{};
  std::array<char, MaxLenHallSymbol + 1> VerifiedHallSymbol{};
  // The texts written of A's record (listing, exports, reflections) in the
  // order written, one after another in one stream, while every writer
  // succeeds; B writes them again in turn.
  bool TextsKept = true;
  MemoryText Texts;
  std::vector<std::size_t> TextEnds;
  std::size_t NextText = 0;
};

// Everything one run works on; the engine's failures go into Failure, which
// the steps report (and, with -ClearError, empty) before going on, and the
// state of standard output into Output.
struct RunState {
  RunOptions Options;
  Status Failure;
  OutputState Output;
  std::array<Tolvex, MaxSettings> Groups;
  // The storage of the settings' records and, last, of VerifyRecord.
  std::unique_ptr<GroupStorage[]> Storage{new GroupStorage[MaxSettings + 1]};
  std::array<GivenSetting, MaxSettings> Given;
  Tolvex VerifyRecord;
  // The table row whose group each setting's record holds, once built
  // without a failure; null for any other record.
  std::array<const TabSgNameRow*, MaxSettings> CleanRows{};
  SharedResults Shared;
  UnitCell CellA;
  UnitCell CellB;
};

// The cell of the options (-UnitCell=) as setting A's cell.
void LoadUnitCell(const RunOptions& options, UnitCell& cell);

// Runs setting `index` through the pipeline; with -Standard it may append
// the reference setting as setting B. False when the run ends there, with status 1.
bool ProcessSetting(RunState& run, int index);

// After all settings: the change of basis from A to B, its verification and
// the unit cells, when both settings belong to one space group. Returns the
// exit status of the run.
int CompareSettings(RunState& run);

}  // namespace tolvex
