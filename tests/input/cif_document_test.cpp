// Tests of the CIF syntax: blocks, frames, loops, every kind of value in both
// versions of the format, and syntax errors reported with their lines.
#include "input/cif_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvex {
namespace {

// Feeds short CIF texts, written as string literals, to ReadCifDocument and inspects the blocks,
// frames, items and loops that come back together with the Status. Tests of readable texts go
// through ReadWithoutError, which reports a failure with its message and still hands the document
// on, because a gtest ASSERT cannot stand in a function that returns a value. The table of faulty
// texts calls ReadCifDocument directly, since there the message itself is the result. Lookups go
// through FindCifItem for single values and FindCifColumn for looped ones, and each gives a null
// pointer when the tag is not there in that form.
CifDocument ReadWithoutError(const std::string& text) {
  Status status;
  CifDocument document = ReadCifDocument(text, status);
  EXPECT_FALSE(Failed(status)) << status.Message;
  return document;
}

TEST(CifDocument, ReadsTheVersion1Syntax) {
  // The first 18 lines end in CR LF and the last two in LF, so one document covers both. Each CR
  // LF must count as one line end, or the line numbers expected below, up to 19 for the second
  // block, would come out too high.
  const std::string text =
      "# a comment before the first block\r\n"
      "data_first\r\n"
      "_plain  value#not_a_comment   # a comment\r\n"
      "_single 'it's a quote'\r\n"
      "_double \"a\"b c\"\r\n"
      "_unknown ?\r\n"
      "_inapplicable .\r\n"
      "_quoted_mark '?'\r\n"
      "_field\r\n"
      ";first line\r\n"
      "  second; line\r\n"
      ";\r\n"
      "LOOP_\r\n"
      "_id _name\r\n"
      "1 one 2 'two words'\r\n"
      "save_frame\r\n"
      "_inside 1\r\n"
      "save_\r\n"
      "DATA_Second\n"
      "_x 1\n";
  const CifDocument document = ReadWithoutError(text);
  // Without the version 2.0 mark on the first line the text is read by the older rules, which the
  // quoted strings of this test depend on.
  EXPECT_FALSE(document.Version2);
  ASSERT_EQ(document.Blocks.size(), 2u);
  // A reference into the document, usable as long as the document is neither changed nor
  // destroyed.
  const CifContainer& first = document.Blocks[0];
  EXPECT_EQ(first.Name, "first");
  EXPECT_EQ(first.Line, 2);

  struct Case {
    const char* tag;
    const char* text;
    int line;
    CifValueKind kind;
  };
  // Asking for _SINGLE finds _single, so tags match without regard to case. A '#' inside a word
  // starts no comment, and in this version a quote closes a string only before a blank or line
  // end, so 'it's a quote' keeps its inner quote. A quoted '?' is plain text, while a bare one
  // means unknown. The text field keeps its inner CR LF but loses the line end before the closing
  // ';'.
  const std::vector<Case> cases = {
      {"_plain", "value#not_a_comment", 3, CifValueKind::Text},
      {"_SINGLE", "it's a quote", 4, CifValueKind::Text},
      {"_double", "a\"b c", 5, CifValueKind::Text},
      {"_unknown", "?", 6, CifValueKind::Unknown},
      {"_inapplicable", ".", 7, CifValueKind::Inapplicable},
      {"_quoted_mark", "?", 8, CifValueKind::Text},
      {"_field", "first line\r\n  second; line", 10, CifValueKind::Text},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    const CifValue* value = FindCifItem(first, c.tag);
    // Leaves the test at once when the tag is missing, because the next three checks dereference
    // the pointer.
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Text, c.text);
    EXPECT_EQ(value->Line, c.line);
    EXPECT_EQ(value->Kind, c.kind);
  }

  const CifColumn name = FindCifColumn(first, "_NAME");
  ASSERT_NE(name.Loop, nullptr);
  EXPECT_EQ(name.Index, 1u);
  // Values lie packet after packet in one flat list. With two tags, row r and column c are at 2r +
  // c, so the second name is at 2 * 1 + 1 = 3.
  ASSERT_EQ(name.Loop->Values.size(), 4u);
  EXPECT_EQ(name.Loop->Values[3].Text, "two words");
  EXPECT_EQ(name.Loop->Values[3].Line, 15);
  // A tag given with a single value is no column, so the lookup returns a null Loop instead of a
  // loop of one packet.
  EXPECT_EQ(FindCifColumn(first, "_plain").Loop, nullptr);

  ASSERT_EQ(first.Frames.size(), 1u);
  EXPECT_EQ(first.Frames[0].Name, "frame");
  EXPECT_NE(FindCifItem(first.Frames[0], "_inside"), nullptr);
  // What a save frame holds stays in the frame: looking in the enclosing block does not search its
  // frames.
  EXPECT_EQ(FindCifItem(first, "_inside"), nullptr);
  // The keyword is recognised in capitals, as DATA_, but the name after it keeps its own spelling.
  EXPECT_EQ(document.Blocks[1].Name, "Second");
  EXPECT_EQ(document.Blocks[1].Line, 19);
}

TEST(CifDocument, ReadsTheVersion2Syntax) {
  // The first line is what switches to the newer syntax; the triple quotes, lists and tables that
  // follow depend on it.
  const std::string text =
      "#\\#CIF_2.0\n"
      "data_two\n"
      "_triple '''spans\n"
      "two lines with ' and '' inside'''\n"
      "_triple_double \"\"\"a\"\"\"\n"
      "_list [1 'two' [3 4] {'k':5}]\n"
      "_empty []\n"
      "_table {'a':1 \"b\": [x y] '''c''':{}}\n"
      "_after 'closes'\n"
      "loop_ _l\n"
      "[1 2] [3]\n";
  const CifDocument document = ReadWithoutError(text);
  EXPECT_TRUE(document.Version2);
  ASSERT_EQ(document.Blocks.size(), 1u);
  const CifContainer& block = document.Blocks[0];
  struct Case {
    const char* tag;
    const char* text;
    CifValueKind kind;
  };
  // Strings lose their delimiters, whereas lists and tables keep their source text, brackets,
  // inner quotes and blanks included. One or two single quotes do not end a ''' string, and its
  // line end is kept. A table key may be quoted in any of the ways shown, with or without a blank
  // after the colon.
  const std::vector<Case> cases = {
      {"_triple", "spans\ntwo lines with ' and '' inside", CifValueKind::Text},
      {"_triple_double", "a", CifValueKind::Text},
      {"_list", "[1 'two' [3 4] {'k':5}]", CifValueKind::List},
      {"_empty", "[]", CifValueKind::List},
      {"_table", "{'a':1 \"b\": [x y] '''c''':{}}", CifValueKind::Table},
      {"_after", "closes", CifValueKind::Text},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    const CifValue* value = FindCifItem(block, c.tag);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Text, c.text);
    EXPECT_EQ(value->Kind, c.kind);
  }
  EXPECT_EQ(FindCifItem(block, "_after")->Line, 9);
  const CifColumn column = FindCifColumn(block, "_l");
  ASSERT_NE(column.Loop, nullptr);
  // Each bracketed list is one value of the loop, whatever number of elements it holds: [1 2] and
  // [3] make two packets of one column.
  ASSERT_EQ(column.Loop->Values.size(), 2u);
  EXPECT_EQ(column.Loop->Values[1].Text, "[3]");
}

TEST(CifDocument, ReportsSyntaxErrorsWithTheirLines) {
  const std::string v2 = "#\\#CIF_2.0\ndata_a\n";
  struct Case {
    std::string text;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"_a 1\n", "Error: CIF line 1: expected a data block header (data_name) before the tag _a"},
      {"# only\n1\n", "Error: CIF line 2: expected a data block header (data_name) before a value"},
      {"data_\n", "Error: CIF line 1: data block header without a name"},
      {"data_a\n_tag\n\n", "Error: CIF line 2: the tag _tag has no value"},
      {"data_a\n_a 1 2\n", "Error: CIF line 2: a value without a tag"},
      {"data_a\n_a 'abc\n'\n", "Error: CIF line 2: quoted string not closed by ' on its line"},
      {"data_a\n_a\n;text\nmore\n",
       "Error: CIF line 3: text field not closed by a line beginning "
       "with ';'"},
      {"data_a\nloop_\n_a _b\n1 2 3\n",
       "Error: CIF line 2: the loop of 2 tags has 3 values, not a whole number of packets"},
      {"data_a\nloop_\n_a\n", "Error: CIF line 2: loop_ without values"},
      {"data_a\nloop_\n1\n", "Error: CIF line 2: loop_ without tags"},
      {"data_a\nsave_f\n_a 1\n", "Error: CIF line 2: save frame f not closed by save_"},
      {"data_a\nsave_f\nsave_g\nsave_\n", "Error: CIF line 2: save frame f not closed by save_"},
      {"data_a\nsave_f\ndata_b\n", "Error: CIF line 2: save frame f not closed by save_"},
      {"data_a\nsave_\n", "Error: CIF line 2: save_ without a save frame to close"},
      {"data_a\n_a $frame\n",
       "Error: CIF line 2: a value may not begin with '$' unless it is "
       "quoted"},
      {"data_a\n_a [1 2]\n",
       "Error: CIF line 2: a value may not begin with '[' unless it is "
       "quoted"},
      {"data_a\nglobal_\n", "Error: CIF line 2: reserved word global_"},
      {"data_a\n_a 1\nSTOP_\n", "Error: CIF line 3: reserved word STOP_"},
      // A single quote ends a CIF 2.0 string wherever it stands.
      {v2 + "_a 'it's'\n", "Error: CIF line 3: a value without a tag"},
      {v2 + "_a '''abc\n''\n", "Error: CIF line 3: triple-quoted string not closed"},
      {v2 + "_a [1 [2]\n\n", "Error: CIF line 3: list not closed by ']'"},
      {v2 + "_a {'k':1\n", "Error: CIF line 3: table not closed by '}'"},
      {v2 + "_a {k:1}\n", "Error: CIF line 3: a table key must be a quoted string"},
      {v2 + "_a {'k' 1}\n", "Error: CIF line 3: a table key must be followed by ':'"},
      {v2 + "_a [1 }\n", "Error: CIF line 3: unexpected '}' before ']'"},
      {v2 + "_a [_b]\n", "Error: CIF line 3: a tag inside a list or table"},
      {v2 + "_a ab[c\n", "Error: CIF line 3: '[' inside an unquoted value"},
      {v2 + "_a [a{b]\n", "Error: CIF line 3: '{' inside an unquoted value"},
      {v2 + "_a ]\n", "Error: CIF line 3: ']' inside an unquoted value"},
      {v2 + "_a " + std::string(65, '[') + std::string(65, ']') + "\n",
       "Error: CIF line 3: lists and tables nested too deeply"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Status status;
    const CifDocument document = ReadCifDocument(c.text, status);
    EXPECT_EQ(status.Message, c.message);
    // An error discards what was read before it as well: in the STOP_ case the block a and its
    // item were complete, yet no block is returned.
    EXPECT_TRUE(document.Blocks.empty());
  }
}

TEST(CifDocument, AnEmptyTextOrOneOfCommentsHoldsNoBlocks) {
  // Having no blocks is not an error at this level. ReadFileContent, one level up, does refuse an
  // empty file.
  for (const char* text : {"", "# nothing\n\n  # else\n", "#\\#CIF_2.0\n"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(ReadWithoutError(text).Blocks.empty());
  }
}

}  // namespace
}  // namespace tolvex
