// Tests that small CIF and SHELX files give their groups: the operations read
// generate, by closure, exactly the group of the Hall symbol they were written for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/status.h"
#include "input/file_reader.h"
#include "support/group_record.h"

namespace tolvex {
namespace {

// The operations of a full list, ordered, so that two groups compare as sets.
std::vector<std::pair<RotMx, Vec3>> SortedOperations(const testing::GroupRecord& record) {
  std::vector<std::pair<RotMx, Vec3>> operations;
  // Stops at ListSize, the number of operations the group holds, and pairs each matrix with its
  // translation.
  for (int k = 0; k < record.Group.ListSize; ++k)
    operations.emplace_back(record.Operations[k].R, record.Operations[k].T);
  // Pairs order by matrix first and translation second. The vectors compared later are then equal
  // only if both groups hold the same operations in the same number, in whatever order they were
  // generated.
  std::sort(operations.begin(), operations.end());
  return operations;
}

TEST(FileGroups, EachFileGeneratesTheGroupItWasWrittenFor) {
  struct Case {
    const char* name;
    const char* text;
    const char* hall;
  };
  // The files differ in how much they spell out. The Cmce file lists five operations of a group of
  // sixteen, and the one without a LATT card gives none at all, so that -1 comes from the default.
  // The decimal 0.6667 has to be taken as 2/3, or 8 twelfths, for P3221 to close.
  const std::vector<Case> cases = {
      {"CIF, the whole list of P21/c, quoted",
       "data_p21c\nloop_\n_symmetry_equiv_pos_as_xyz\n'x, y, z'\n'-x, y+1/2, -z+1/2'\n"
       "'-x, -y, -z'\n'x, -y-1/2, z-1/2'\n",
       "-P 2ybc"},
      {"CIF, generators of Cmce with the centring",
       "data_cmce\n_space_group_name_H-M_alt 'C m c e'\nloop_\n_space_group_symop_id\n"
       "_space_group_symop_operation_xyz\n1 x,y,z\n2 x+1/2,y+1/2,z\n3 -x,-y+1/2,z+1/2\n4 x,-y,-z\n"
       "5 -x,-y,-z\n",
       "-C 2bc 2"},
      {"CIF 2.0, decimals and the DDLm loop",
       "#\\#CIF_2.0\ndata_p3221\nloop_ _space_group_symop.operation_xyz\n"
       "x,y,z -y,x-y,z+0.6667 y,x,-z\n",
       " P 32 2\""},
      {"SHELX, P2(1)/c from LATT 1 and one SYMM card",
       "TITL a in P2(1)/c\nCELL 0.71073 5 6 7 90 100 90\nLATT 1\nSYMM -X, 1/2+Y, 1/2-Z\nEND\n",
       "-P 2ybc"},
      {"SHELX, no LATT card means centric primitive", "TITL\nCELL 1 5 5 5 90 90 90\n", "-P 1"},
      {"SHELX, LATT -4 with the generators of F-43m", "TITL\nLATT -4\nSYMM y,-x,-z\nSYMM z,x,y\n",
       " F -4 2 3"},
      {"SHELX, LATT 3 and the threefold of R-3", "TITL\nLATT 3\nSYMM -y,x-y,z\n", "-R 3"},
      {"SHELX, LATT 2 and a fourfold", "TITL\nLATT 2\nSYMM -y,x,z\n", "-I 4"},
      {"SHELX, LATT -5 alone", "TITL\nLATT -5\n", " A 1"},
      {"SHELX, LATT 6 alone", "TITL\nLATT 6\n", "-B 1"},
      {"SHELX, LATT -7 and a twofold", "TITL\nLATT -7\nSYMM -x,y,-z\n", " C 2y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Status status;
    const FileContent content = ReadFileContent(c.text, status);
    ASSERT_FALSE(Failed(status)) << status.Message;
    const OperationList list = ReadTriplets(content.Triplets, status);
    ASSERT_FALSE(Failed(status)) << status.Message;

    // Starts from a fresh record and adds the operations one by one; ExpandSeitzMx supplies the
    // products the file leaves out.
    testing::GroupRecord closed;
    for (const RTMx& operation : list.Operations) ExpandSeitzMx(closed.Group, operation, status);
    // One check after the loop is enough, as the same Status goes through each call.
    ASSERT_FALSE(Failed(status)) << status.Message;
    testing::GroupRecord expected;
    // The reference group comes from the Hall symbol alone and shares nothing with the file but
    // the expected result.
    expected.Parse(c.hall, status);
    ASSERT_FALSE(Failed(status)) << status.Message;
    EXPECT_EQ(SortedOperations(closed), SortedOperations(expected));
  }
}

}  // namespace
}  // namespace tolvex
