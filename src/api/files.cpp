// Groups read from crystallographic files: the operations of a CIF or SHELX
// file, with the cell and the names the file gives beside them.
#include "tolvex/files.h"

#include <utility>

#include "api/engine_status.h"
#include "api/file_names.h"
#include "api/group_record.h"
#include "api/memory_guard.h"
#include "api/setting_rows.h"
#include "input/file_reader.h"
#include "input/triplet_reader.h"

namespace tolvex {

namespace {

// Shared by both readers, which pass their status on unread: a failed read must return here before
// the content is used. The group comes from the triplets alone; the names are stored as written
// and not compared with it.
Result<FileGroup> GroupOfContent(const FileContent& content, Status& status) {
  if (Failed(status)) return ToError(status);
  OperationList list = ReadTriplets(content.Triplets, status);
  if (Failed(status)) return ToError(status);
  Result<Group> group = GroupOfOperations(std::move(list.Operations));
  if (!group) return group.error();
  FileGroup file;
  file.group = std::move(group).value();
  file.block_name = content.BlockName;
  // The cell is optional; a file that gives none still yields a group, with file.cell left as
  // constructed.
  if (content.Cell) {
    const CellParameters& p = *content.Cell;
    file.cell = Cell{p[0], p[1], p[2], p[3], p[4], p[5]};
  }
  file.hermann_mauguin = content.Names.HermannMauguin;
  file.hall = content.Names.Hall;
  file.number = content.Names.Number;
  return file;
}

}  // namespace

Result<FileGroup> read_group_text(std::string_view text) {
  return WithoutExceptions([&]() -> Result<FileGroup> {
    Status status;
    const FileContent content = ReadFileContent(text, status);
    return GroupOfContent(content, status);
  });
}

Result<FileGroup> read_group_file(const std::string& path) {
  return WithoutExceptions([&]() -> Result<FileGroup> {
    Status status;
    // A library has no standard input of its own to read for "-".
    const FileContent content = ReadCrystallographicFile(path, nullptr, status);
    return GroupOfContent(content, status);
  });
}

// Reports no error: a failed lookup leaves agrees false and named_setting unset, and the status is
// dropped.
FileName judge_file_name(const FileGroup& file) {
  return WithoutExceptions([&] {
    OperationGroup group;
    // The names are judged against the operations themselves, so they are handed to the engine as
    // rotation and translation pairs.
    for (const Operation& op : file.group.operations())
      group.Operations.push_back(RTMx{op.rotation(), op.translation()});
    const FileNames names{file.hermann_mauguin, file.hall, file.number};
    Status status;
    const FileNameVerdict verdict = JudgeFileName(names, group, status);
    FileName judged;
    judged.name = verdict.Name;
    judged.agrees = verdict.Agrees;
    // An unset named_setting does not imply disagreement: a Hall symbol that matches no table row
    // can still generate the same operations, and agrees is then true.
    if (verdict.NamedRow != nullptr) judged.named_setting = SettingOfRow(*verdict.NamedRow);
    return judged;
  }, FileName{});
}

}  // namespace tolvex
