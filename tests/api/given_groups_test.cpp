// Groups from operation lists, extended Hall symbols and files through the
// library, against what the command line prints for the same input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "tolvex/tolvex.h"

using tolvex_cli::CliResult;
using tolvex_cli::RunCli;

namespace {

std::string Text(const tolvex::Result<std::string>& text) {
  EXPECT_TRUE(text.ok()) << text.error().message;
  return text.ok() ? text.value() : std::string();
}

// The command line's output after its echo line.
std::string Description(const CliResult& r) { return r.Out.substr(r.Out.find('\n') + 1); }

// What the command line prints for a group with -XYZ -Standard -Verify,
// rebuilt from the library up to the verification of setting A.
std::string SettingA(const tolvex::Group& group) {
  std::string text = "Setting A:\n\n";
  const std::optional<tolvex::Setting>& setting = group.find_setting();
  if (setting) {
    text += "Space Group  " + tolvex::format_setting(*setting) + "\n";
  } else {
    // The Hall Symbol line keeps the blank that opens a Hall symbol without a minus.
    const std::string& hall = group.hall_symbol();
    text += "Hall Symbol  " + std::string(hall[0] != '-' ? " " : "") + hall + "\n";
  }
  text += Text(tolvex::format_listing(group, {true, false}));
  const tolvex::Result<tolvex::Reference> reference = tolvex::find_reference(group);
  EXPECT_TRUE(reference.ok()) << reference.error().message;
  if (!reference) return text;
  text += "Change of Basis => Reference Setting  " + tolvex::format_setting(reference->setting) +
          "\n" + Text(tolvex::format_change_of_basis(reference->change));
  const tolvex::Group target = tolvex::get_group(reference->setting);
  const tolvex::Result<bool> verified = tolvex::verify(reference->change, group, target);
  EXPECT_TRUE(verified.ok() && verified.value());
  return text + "Verify O.K.\n\n";
}

// Lists in the bases they come in: a table setting, a shifted origin, a
// primitive cell of a centred lattice, a cell larger than the lattice's.
const std::vector<std::string> kLists = {
    "x,y,z; -x,y+1/2,-z+1/2; -x,-y,-z",
    "x,y,z; y,x,2/3-z; -y,x-y,z+1/3",
    "x,y,z; -x+1/2,-y+1/2,z; -x,y+1/2,-z; -x,-y,-z",
    "z,x,y; -y,-x,-z; -x,-y,-z; x+y+z,-z,-x",
    "x,y,z; x+1/2,y,z; -x,-y,-z",
    "-y,x,z; x+1/2,y+1/2,z+1/2",
};

TEST(GivenGroups, OperationListsAreDescribedAsTheCommandLineDescribesThem) {
  for (const std::string& list : kLists) {
    SCOPED_TRACE(list);
    const tolvex::Result<tolvex::Group> group = tolvex::find_group_from_triplets(list);
    const CliResult r = RunCli({"-Ops", list, "-XYZ", "-Standard", "-Verify"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    ASSERT_TRUE(group.ok()) << group.error().message;
    const std::string expected = Description(r);
    EXPECT_EQ(SettingA(*group), expected.substr(0, expected.find("\n\nSetting B:") + 1));
    // The same list as operations, once every one is wrapped into the cell.
    std::vector<tolvex::Operation> operations = group->operations();
    const tolvex::Result<tolvex::Group> again = tolvex::find_group_from_operations(operations);
    ASSERT_TRUE(again.ok()) << again.error().message;
    EXPECT_EQ(again->hall_symbol(), group->hall_symbol());
  }
}

std::vector<std::string> Sorted(const std::vector<tolvex::Operation>& operations) {
  std::vector<std::string> triplets;
  for (const tolvex::Operation& op : operations) triplets.push_back(op.triplet());
  std::sort(triplets.begin(), triplets.end());
  return triplets;
}

// An extended Hall symbol is read as -Hall reads it, and the change to its
// reference setting carries it there.
TEST(GivenGroups, ExtendedHallSymbolsReadIntoTheirGroups) {
  const tolvex::Result<tolvex::Group> centred = tolvex::find_group_from_hall(" C 4 2");
  const tolvex::Result<tolvex::Group> extended =
      tolvex::find_group_from_hall("P 4 2 (1/2*x+1/2*y,1/2*x-1/2*y,-z)");
  ASSERT_TRUE(centred.ok() && extended.ok());
  EXPECT_EQ(*extended, *centred);

  const tolvex::Result<tolvex::Group> primitive =
      tolvex::find_group_from_hall("-F 4 2 3 (-x+y+z,x-y+z,x+y-z)");
  ASSERT_TRUE(primitive.ok()) << primitive.error().message;
  EXPECT_EQ(primitive->order(), 48);
  EXPECT_EQ(primitive->lattice_type(), tolvex::LatticeType::P);
  EXPECT_TRUE(primitive->seminvariants().empty());
  // The symbol printed for it reads back into the same operations, in some order.
  EXPECT_EQ(Sorted(tolvex::find_group_from_hall(primitive->hall_symbol())->operations()),
            Sorted(primitive->operations()));
  const tolvex::Result<tolvex::Reference> reference = tolvex::find_reference(*primitive);
  ASSERT_TRUE(reference.ok()) << reference.error().message;
  EXPECT_EQ(reference->setting.number, 225);
  const tolvex::Result<tolvex::Group> carried = tolvex::apply(reference->change, *primitive);
  ASSERT_TRUE(carried.ok()) << carried.error().message;
  EXPECT_EQ(*carried, tolvex::get_group(reference->setting));
  // The cell of a basis without named axes is carried as it stands.
  const tolvex::Result<tolvex::Cell> cell = tolvex::apply(
      reference->change, *primitive, tolvex::Cell{2.8284271247461903, 2.8284271247461903,
                                                  2.8284271247461903, 60, 60, 60});
  ASSERT_TRUE(cell.ok()) << cell.error().message;
  EXPECT_NEAR(cell->a, 4, 1e-9);
  EXPECT_NEAR(cell->beta, 90, 1e-9);
  EXPECT_FALSE(tolvex::complete_cell(*primitive, {4}).ok());
}

// Every failure with the message the command line prints after "tolvex: ".
TEST(GivenGroups, FailuresCarryTheCommandLinesMessages) {
  const std::vector<std::string> lists = {
      "x,y",         "x,y,z; 2x,y,z", "x,y,z; x+y,y,z", "x+1/8,y,z", "", "-y,x,z; -y,x-y,z",
      "x+1/12,y,z; x,y+1/12,z; x,y,z+1/12; -x,-y,-z",
  };
  for (const std::string& list : lists) {
    SCOPED_TRACE(list);
    const CliResult r = RunCli({"-Ops", list});
    ASSERT_EQ(r.Status, 1);
    const tolvex::Result<tolvex::Group> group = tolvex::find_group_from_triplets(list);
    ASSERT_FALSE(group.ok());
    EXPECT_EQ("tolvex: " + group.error().message + "\n", r.Err);
  }
  const tolvex::Result<tolvex::FileGroup> missing = tolvex::read_group_file("/nonexistent.cif");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ("tolvex: " + missing.error().message + "\n",
            RunCli({"-Read", "/nonexistent.cif"}).Err);
  const tolvex::Result<tolvex::FileGroup> empty = tolvex::read_group_text("data_a\n");
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.error().message.rfind("Error: The CIF has no data block", 0), 0u);
}

// A file gives its group, its block, its cell and its names.
TEST(GivenGroups, FilesGiveTheirGroupsCellsAndNames) {
  const tolvex::Result<tolvex::FileGroup> cif = tolvex::read_group_text(
      "data_p21c\n_space_group_name_H-M_alt 'P 21/c'\n_cell_length_a 5.4310(3)\n"
      "_cell_length_b 6\n_cell_length_c 7\n_cell_angle_alpha 90\n_cell_angle_beta 100.5(2)\n"
      "_cell_angle_gamma 90\nloop_\n_space_group_symop_operation_xyz\n'x, y, z'\n"
      "'-x, y+1/2, -z+1/2'\n'-x, -y, -z'\n");
  ASSERT_TRUE(cif.ok()) << cif.error().message;
  EXPECT_EQ(cif->group, *tolvex::find_group("P21/c"));
  EXPECT_EQ(cif->block_name, "p21c");
  EXPECT_EQ(cif->hermann_mauguin, "P 21/c");
  ASSERT_TRUE(cif->cell.has_value());
  EXPECT_DOUBLE_EQ(cif->cell->a, 5.431);
  EXPECT_DOUBLE_EQ(cif->cell->beta, 100.5);

  const tolvex::Result<tolvex::FileGroup> shelx =
      tolvex::read_group_text("TITL x in P2(1)/c\nCELL 0.71073 5 6 7 90 100 90\nLATT 1\n"
                              "SYMM -X, 1/2+Y, 1/2-Z\nEND\n");
  ASSERT_TRUE(shelx.ok()) << shelx.error().message;
  EXPECT_EQ(shelx->group, *tolvex::find_group("P21/c"));
  EXPECT_EQ(shelx->hermann_mauguin, "P2(1)/c");
  ASSERT_TRUE(shelx->cell.has_value());
  EXPECT_DOUBLE_EQ(shelx->cell->beta, 100);
}

}  // namespace
