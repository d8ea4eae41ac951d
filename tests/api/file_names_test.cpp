// The names files give their groups, judged through the library as the
// command line's "Name in file" line judges them, and bases without named axes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tolvex/tolvex.h"

namespace {

std::string Cif(const std::string& names, const std::string& triplets) {
  return "data_x\n" + names + "loop_\n_space_group_symop_operation_xyz\n" + triplets;
}

const std::string PmmnOrigin2 =
    "x,y,z\n1/2-x,1/2-y,z\n-x,1/2+y,-z\n1/2+x,-y,-z\n"
    "-x,-y,-z\n1/2+x,1/2+y,-z\nx,1/2-y,z\n1/2-x,y,z\n";

TEST(FileNames, NamesAreJudgedAgainstTheOperations) {
  struct Case {
    std::string text;
    std::string name;   // the name judged
    bool agrees;
    std::string named;  // the symbol of the setting it finds, or empty
  };
  const std::vector<Case> cases = {
      // The Hermann-Mauguin name wins over the Hall symbol and the number.
      {Cif("_space_group_name_H-M_alt 'P 21/c'\n_space_group_name_Hall '-P 2ybc'\n",
           "x,y,z\n-x,y+1/2,-z+1/2\n-x,-y,-z\n"),
       "P 21/c", true, "14:b1"},
      // A name without the origin choice finds the default row, origin 1.
      {Cif("_symmetry_space_group_name_H-M 'P m m n'\n", PmmnOrigin2), "P m m n", false, "59:1"},
      {Cif("_space_group_name_Hall ' -P 2AB 2A '\n", PmmnOrigin2), " -P 2AB 2A ", true, "59:2"},
      {Cif("_space_group_IT_number 59\n", PmmnOrigin2), "59", false, "59:1"},
      {Cif("_space_group_name_H-M_alt 'Q 1'\n", "x,y,z\n"), "Q 1", false, ""},
      {Cif("", "x,y,z\n"), "", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const tolvex::Result<tolvex::FileGroup> file = tolvex::read_group_text(c.text);
    ASSERT_TRUE(file.ok()) << file.error().message;
    const tolvex::FileName judged = tolvex::judge_file_name(*file);
    EXPECT_EQ(judged.name, c.name);
    EXPECT_EQ(judged.agrees, c.agrees);
    EXPECT_EQ(judged.named_setting ? judged.named_setting->symbol() : std::string(), c.named);
  }
}

TEST(FileNames, BasesWithoutNamedAxes) {
  // C2 in a primitive cell, and in its conventional one.
  const tolvex::Result<tolvex::Group> primitive =
      tolvex::find_group_from_triplets("x,y,z; -y,-x,-z");
  ASSERT_TRUE(primitive.ok()) << primitive.error().message;
  EXPECT_FALSE(tolvex::has_named_axes(*primitive));
  EXPECT_TRUE(tolvex::has_named_axes(*tolvex::find_group("C2")));
  EXPECT_TRUE(tolvex::has_named_axes(*tolvex::find_group_from_triplets("x,y,z; -x,y,-z")));
}

}  // namespace
