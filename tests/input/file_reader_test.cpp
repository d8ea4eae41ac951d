// Tests of reading a file of either kind: the kind told from the content, the
// text read from a path, and the messages for missing and unusable files.
#include "input/file_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace tolvex {
namespace {

TEST(RecogniseFileKind, TellsCifFromShelxByTheContent) {
  struct Case {
    const char* text;
    std::optional<FileKind> kind;
  };
  const std::vector<Case> cases = {
      {"data_x\n", FileKind::Cif},
      {"# written by hand\n\n   # indented comment\nDATA_x\n", FileKind::Cif},
      {"#\\#CIF_2.0\n", FileKind::Cif},
      {"\xEF\xBB\xBF"
       "data_x\n",
       FileKind::Cif},
      {"_cell_length_a 5\n", FileKind::Cif},
      {"loop_ _a 1\n", FileKind::Cif},
      {"data_x\n_title\n;\nTITL not a card here\n;\n", FileKind::Cif},
      {"TITL x in P-1\n", FileKind::Shelx},
      {"REM first\ncell 0.71 5 5 5 90 90 90\n", FileKind::Shelx},
      {"REM first\r\nLATT -2\r\n", FileKind::Shelx},
      {"C1 1 0 0 0\nSYMM -x,-y,-z\n", FileKind::Shelx},
      {"TITLE of something\nCELLS\n", std::nullopt},
      {"hello\n", std::nullopt},
      {"", std::nullopt},
      {"# only a comment\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RecogniseFileKind(c.text), c.kind);
  }
}

TEST(ReadFileContent, ReadsEitherKindAndRefusesTheRest) {
  Status status;
  const FileContent cif = ReadFileContent(
      "\xEF\xBB\xBF"
      "data_b\n_symmetry_equiv_pos_as_xyz x,y,z\n",
      status);
  EXPECT_FALSE(Failed(status)) << status.Message;
  EXPECT_EQ(cif.Kind, FileKind::Cif);
  EXPECT_EQ(cif.BlockName, "b");
  const FileContent shelx = ReadFileContent("TITL\nLATT -1\n", status);
  EXPECT_FALSE(Failed(status)) << status.Message;
  EXPECT_EQ(shelx.Kind, FileKind::Shelx);
  EXPECT_EQ(shelx.Triplets.size(), 1u);

  struct Case {
    const char* text;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"", "Error: The file is empty"},
      {"\x7f"
       "ELF\x01\x01",
       "Error: The file is neither a CIF nor a SHELX file"},
      {"just some text\n", "Error: The file is neither a CIF nor a SHELX file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Status failed;
    EXPECT_TRUE(ReadFileContent(c.text, failed).Triplets.empty());
    EXPECT_EQ(failed.Message, c.message);
  }
}

TEST(ReadCrystallographicFile, ReadsAPathAndNamesTheFilesItCannotRead) {
  const std::string path = ::testing::TempDir() + "tolvex_reader_test.ins";
  const std::string text = "TITL t in P-1\nCELL 0.71 5 6 7 90 90 90\nSYMM -x,-y,-z\n";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);

  Status status;
  EXPECT_EQ(ReadFileText(path, nullptr, status), text);
  const FileContent content = ReadCrystallographicFile(path, nullptr, status);
  EXPECT_FALSE(Failed(status)) << status.Message;
  EXPECT_EQ(content.Kind, FileKind::Shelx);
  EXPECT_EQ(content.Names.HermannMauguin, "P-1");
  std::remove(path.c_str());

  const std::string missing = ::testing::TempDir() + "tolvex_no_such_file.cif";
  Status absent;
  EXPECT_TRUE(ReadCrystallographicFile(missing, nullptr, absent).Triplets.empty());
  EXPECT_EQ(absent.Message, "Error: File \"" + missing + "\" does not exist");

  Status directory;
  EXPECT_FALSE(ReadFileText(::testing::TempDir(), nullptr, directory).has_value());
  EXPECT_EQ(directory.Message, "Error: Cannot read file \"" + ::testing::TempDir() + "\"");
}

}  // namespace
}  // namespace tolvex
