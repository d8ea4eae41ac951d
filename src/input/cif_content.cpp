// Finding in a CIF file what it says about the space group: the block that
// lists symmetry operations, the operations, the cell and the names.
#include "input/cif_content.h"

#include <array>
#include <string>

#include "input/cif_document.h"
#include "input/measured_number.h"

namespace tolvex {

namespace {

// The operation loops in the order they are preferred when a block holds
// more than one: the current core names first, each with its DDLm spelling.
constexpr std::array<std::string_view, 4> OperationTags = {
    "_space_group_symop_operation_xyz", "_space_group_symop.operation_xyz",
    "_symmetry_equiv_pos_as_xyz", "_symmetry_equiv.pos_as_xyz"};

// The cell parameters in the order a, b, c, alpha, beta, gamma, each in its
// two spellings.
constexpr std::array<std::array<std::string_view, 2>, 6> CellTags = {{
    {"_cell_length_a", "_cell.length_a"},
    {"_cell_length_b", "_cell.length_b"},
    {"_cell_length_c", "_cell.length_c"},
    {"_cell_angle_alpha", "_cell.angle_alpha"},
    {"_cell_angle_beta", "_cell.angle_beta"},
    {"_cell_angle_gamma", "_cell.angle_gamma"},
}};

// Each kind of name under its current and its older tag, in both spellings.
constexpr std::array<std::string_view, 4> HermannMauguinTags = {
    "_space_group_name_H-M_alt", "_space_group.name_H-M_alt", "_symmetry_space_group_name_H-M",
    "_symmetry.space_group_name_H-M"};
constexpr std::array<std::string_view, 4> HallTags = {
    "_space_group_name_Hall", "_space_group.name_Hall", "_symmetry_space_group_name_Hall",
    "_symmetry.space_group_name_Hall"};
constexpr std::array<std::string_view, 4> NumberTags = {
    "_space_group_IT_number", "_space_group.IT_number", "_symmetry_Int_Tables_number",
    "_symmetry.Int_Tables_number"};

bool IsGiven(const CifValue* value) {
  return value != nullptr && value->Kind != CifValueKind::Unknown &&
         value->Kind != CifValueKind::Inapplicable;
}

// The operations of the block: a loop column, or a single item for a list
// of one operation. False when the block has none.
bool CollectTriplets(const CifContainer& block, std::vector<SourceTriplet>& triplets) {
  for (std::string_view tag : OperationTags) {
    const CifColumn column = FindCifColumn(block, tag);
    if (column.Loop != nullptr) {
      const std::size_t width = column.Loop->Tags.size();
      for (std::size_t i = column.Index; i < column.Loop->Values.size(); i += width)
        triplets.push_back({column.Loop->Values[i].Text, column.Loop->Values[i].Line});
      return true;
    }
    if (const CifValue* item = FindCifItem(block, tag)) {
      triplets.push_back({item->Text, item->Line});
      return true;
    }
  }
  return false;
}

template <std::size_t N>
const CifValue* FirstGiven(const CifContainer& block, const std::array<std::string_view, N>& tags) {
  for (std::string_view tag : tags) {
    const CifValue* value = FindCifItem(block, tag);
    if (IsGiven(value)) return value;
  }
  return nullptr;
}

std::string NameOf(const CifContainer& block, const std::array<std::string_view, 4>& tags) {
  const CifValue* value = FirstGiven(block, tags);
  return value != nullptr ? value->Text : std::string();
}

// The cell when all six parameters are given; a parameter that is given but
// is no number is an error.
std::optional<CellParameters> ReadCell(const CifContainer& block, Status& status) {
  CellParameters cell{};
  bool complete = true;
  for (std::size_t i = 0; i < CellTags.size(); ++i) {
    const CifValue* value = FirstGiven(block, CellTags[i]);
    if (value == nullptr) {
      complete = false;
      continue;
    }
    const std::optional<double> number = ReadMeasuredNumber(value->Text);
    if (!number) {
      RecordSgError(status, "Error: CIF line " + std::to_string(value->Line) + ": " +
                                std::string(CellTags[i][0]) + " \"" + value->Text +
                                "\" is not a number");
      return std::nullopt;
    }
    cell[i] = *number;
  }
  if (!complete) return std::nullopt;
  return cell;
}

}  // namespace

FileContent ReadCifContent(std::string_view text, Status& status) {
  FileContent content;
  content.Kind = FileKind::Cif;
  const CifDocument document = ReadCifDocument(text, status);
  if (Failed(status)) return content;
  for (const CifContainer& block : document.Blocks) {
    if (!CollectTriplets(block, content.Triplets)) continue;
    content.BlockName = block.Name;
    content.Cell = ReadCell(block, status);
    content.Names.HermannMauguin = NameOf(block, HermannMauguinTags);
    content.Names.Hall = NameOf(block, HallTags);
    content.Names.Number = NameOf(block, NumberTags);
    if (Failed(status)) return FileContent{};
    return content;
  }
  RecordSgError(status,
                "Error: The CIF has no data block with symmetry operations (a loop of "
                "_space_group_symop_operation_xyz or _symmetry_equiv_pos_as_xyz)");
  return content;
}

}  // namespace tolvex
