// Tests of what is taken from a CIF: the block with operations under each of
// the four loop names, quoted triplets, the cell with uncertainties, the names.
#include "input/cif_content.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/measured_number.h"

namespace tolvex {
namespace {

// Short CIF texts are read, and the triplets, cell, names and block name that come out are
// compared with what was written. ReadCifContent picks the first data block that has symmetry
// operations, and the cell and names must come from that same block. A text that cannot be used
// gives a message and no triplets. Numbers are tested first by themselves through
// ReadMeasuredNumber, which drops an uncertainty in brackets and returns no value for text that is
// not a finite number.
TEST(ReadMeasuredNumber, DropsTheUncertaintyAndRefusesWhatIsNoNumber) {
  struct Case {
    const char* text;
    double value;
  };
  const std::vector<Case> numbers = {
      {"5.4310(3)", 5.431}, {"90", 90}, {"-1.5e2", -150}, {"+2.5", 2.5},
      {".5", 0.5},          {"5.", 5},  {"1.2(34)", 1.2}, {"120.00(12)", 120},
  };
  for (const Case& c : numbers) {
    SCOPED_TRACE(c.text);
    const std::optional<double> value = ReadMeasuredNumber(c.text);
    ASSERT_TRUE(value.has_value());
    EXPECT_DOUBLE_EQ(*value, c.value);
  }
  // The whole text must be a number. An uncertainty needs digits, a closing bracket and a number
  // before it; infinities and NaN are refused by name, and 1e999 because it overflows a double.
  for (const char* text : {"", "abc", "5.4(3", "5.4()", "5.4(a)", "inf", "nan", "-inf", "1e999",
                           "5,4", "--1", "1 2", "(3)", "+", "-", "."}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ReadMeasuredNumber(text).has_value());
  }
}

// The checks here do not stop the test, so the content is returned even after a failure and the
// caller's own checks still run.
FileContent ReadWithoutError(const std::string& text) {
  Status status;
  FileContent content = ReadCifContent(text, status);
  EXPECT_FALSE(Failed(status)) << status.Message;
  EXPECT_EQ(content.Kind, FileKind::Cif);
  return content;
}

// Only the texts are kept, so a test can compare the whole list, its length and order included, in
// one step.
std::vector<std::string> Texts(const FileContent& content) {
  std::vector<std::string> texts;
  for (const SourceTriplet& triplet : content.Triplets) texts.push_back(triplet.Text);
  return texts;
}

TEST(ReadCifContent, FindsTheOperationsUnderEachLoopName) {
  for (const char* tag : {"_space_group_symop_operation_xyz", "_space_group_symop.operation_xyz",
                          "_symmetry_equiv_pos_as_xyz", "_SYMMETRY_EQUIV.POS_AS_XYZ"}) {
    SCOPED_TRACE(tag);
    // The operations are in the second column, so the reader must find them by the position of the
    // tag. Single quotes, double quotes and no quotes are all tried, and the spaces within quotes
    // are kept.
    const FileContent content =
        ReadWithoutError(std::string("data_test\nloop_\n_id\n") + tag +
                         "\n1 'x, y, z'\n2 \"-x+1/2, y, -z\"\n3 -x,-y,-z\n");
    EXPECT_EQ(content.BlockName, "test");
    EXPECT_EQ(Texts(content), (std::vector<std::string>{"x, y, z", "-x+1/2, y, -z", "-x,-y,-z"}));
    ASSERT_EQ(content.Triplets.size(), 3u);
    EXPECT_EQ(content.Triplets[1].Line, 6);
  }
}

TEST(ReadCifContent, ReadsTheFirstBlockWithOperationsAndItsCellAndNames) {
  // The first block has a cell length but no operations, so its value 1 must not reach the result.
  // The third has operations too, but comes too late. In the chosen block the operation is a
  // single item without a loop.
  const std::string text =
      "data_global\n"
      "_publ_section_title 'no symmetry here'\n"
      "_cell_length_a 1\n"
      "data_Structure_2\n"
      "_cell_length_a 5.4310(3)\n"
      "_cell_length_b 5.4310(3)\n"
      "_cell_length_c 12.0(1)\n"
      "_cell_angle_alpha 90\n"
      "_cell_angle_beta 90.00\n"
      "_cell_angle_gamma 120.0(2)\n"
      "_space_group_name_H-M_alt 'P 21/c'\n"
      "_symmetry_space_group_name_H-M 'P 1'\n"
      "_space_group_name_Hall '-P 2ybc'\n"
      "_space_group_IT_number 14\n"
      "_symmetry_equiv_pos_as_xyz x,y,z\n"
      "data_third\n"
      "loop_ _symmetry_equiv_pos_as_xyz x,y,z -x,-y,-z\n";
  const FileContent content = ReadWithoutError(text);
  EXPECT_EQ(content.BlockName, "Structure_2");
  EXPECT_EQ(Texts(content), (std::vector<std::string>{"x,y,z"}));
  ASSERT_TRUE(content.Cell.has_value());
  const CellParameters expected = {5.431, 5.431, 12.0, 90, 90, 120};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_DOUBLE_EQ((*content.Cell)[i], expected[i]);
  // The block gives two Hermann-Mauguin names, and the one under the _alt tag is kept.
  EXPECT_EQ(content.Names.HermannMauguin, "P 21/c");
  EXPECT_EQ(content.Names.Hall, "-P 2ybc");
  EXPECT_EQ(content.Names.Number, "14");
}

TEST(ReadCifContent, ReadsTheOlderAndTheDottedNames) {
  // A question mark is CIF's sign for an unknown value, so the _alt item must not displace the
  // older name.
  const std::string older =
      "data_old\n"
      "_symmetry_space_group_name_H-M 'P m m n'\n"
      "_symmetry_space_group_name_Hall ' P 2 2ab -1ab'\n"
      "_symmetry_Int_Tables_number 59\n"
      "_space_group_name_H-M_alt ?\n"
      "loop_ _symmetry_equiv_pos_as_xyz x,y,z\n";
  const FileContent old = ReadWithoutError(older);
  EXPECT_EQ(old.Names.HermannMauguin, "P m m n");
  // The leading space of the quoted Hall symbol is part of the value and is kept.
  EXPECT_EQ(old.Names.Hall, " P 2 2ab -1ab");
  EXPECT_EQ(old.Names.Number, "59");
  EXPECT_FALSE(old.Cell.has_value());

  // Both rows of the loop stand on one line, so values are dealt out by the number of columns, not
  // by line ends. The second triplet is in the triple quotes of CIF 2.0.
  const std::string dotted =
      "#\\#CIF_2.0\n"
      "data_ddlm\n"
      "_space_group.name_H-M_alt 'C m c e'\n"
      "_space_group.name_Hall '-C 2bc 2'\n"
      "_space_group.IT_number 64\n"
      "_cell.length_a 6.1\n_cell.length_b 7.2\n_cell.length_c 8.3\n"
      "_cell.angle_alpha 90\n_cell.angle_beta 90\n_cell.angle_gamma 90\n"
      "loop_ _space_group_symop.id _space_group_symop.operation_xyz\n"
      "1 x,y,z 2 '''-x,-y,-z'''\n";
  const FileContent ddlm = ReadWithoutError(dotted);
  EXPECT_EQ(ddlm.Names.HermannMauguin, "C m c e");
  EXPECT_EQ(ddlm.Names.Hall, "-C 2bc 2");
  EXPECT_EQ(ddlm.Names.Number, "64");
  ASSERT_TRUE(ddlm.Cell.has_value());
  EXPECT_DOUBLE_EQ((*ddlm.Cell)[2], 8.3);
  EXPECT_EQ(Texts(ddlm), (std::vector<std::string>{"x,y,z", "-x,-y,-z"}));
}

// The first text lacks gamma and the second has an unknown c. Neither is an error: the operations
// are still read, and only the cell is left out.
TEST(ReadCifContent, GivesNoCellUnlessAllSixAreKnown) {
  const std::string ops = "_symmetry_equiv_pos_as_xyz x,y,z\n";
  for (const char* cell :
       {"_cell_length_a 5\n_cell_length_b 5\n_cell_length_c 5\n_cell_angle_alpha 90\n"
        "_cell_angle_beta 90\n",
        "_cell_length_a 5\n_cell_length_b 5\n_cell_length_c ?\n_cell_angle_alpha 90\n"
        "_cell_angle_beta 90\n_cell_angle_gamma 90\n"}) {
    SCOPED_TRACE(cell);
    EXPECT_FALSE(ReadWithoutError("data_a\n" + ops + cell).Cell.has_value());
  }
}

TEST(ReadCifContent, ReportsWhatCannotBeUsed) {
  struct Case {
    const char* text;
    const char* message;
  };
  // An empty text is reported like a block without operations. A malformed number is an error,
  // unlike an unknown one: 9O.5 has a letter O in it. Both line messages count from 1.
  const std::vector<Case> cases = {
      {"data_a\n_cell_length_a 5\n",
       "Error: The CIF has no data block with symmetry operations (a loop of "
       "_space_group_symop_operation_xyz or _symmetry_equiv_pos_as_xyz)"},
      {"",
       "Error: The CIF has no data block with symmetry operations (a loop of "
       "_space_group_symop_operation_xyz or _symmetry_equiv_pos_as_xyz)"},
      {"data_a\n_symmetry_equiv_pos_as_xyz x,y,z\n_cell_angle_beta 9O.5\n",
       "Error: CIF line 3: _cell_angle_beta \"9O.5\" is not a number"},
      {"data_a\nloop_ _symmetry_equiv_pos_as_xyz 'x,y,z\n",
       "Error: CIF line 2: quoted string not closed by ' on its line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Status status;
    const FileContent content = ReadCifContent(c.text, status);
    EXPECT_EQ(status.Message, c.message);
    // This holds even for the bad angle, where a valid triplet was read on the line before.
    EXPECT_TRUE(content.Triplets.empty());
  }
}

}  // namespace
}  // namespace tolvex
