// The syntax of CIF 1.1 and CIF 2.0 files: data blocks, save frames, loops
// and values, read into plain records with the line each piece began on.
#include "input/cif_document.h"

#include <cstddef>

#include "input/text_scan.h"

namespace tolvex {

namespace {

// Lists and tables inside lists and tables: deeper nesting is no data a
// crystallographer writes, and the bound keeps the reading's stack small.
constexpr int MaxNesting = 64;

// A CIF 2.0 file says so on its first line.
constexpr std::string_view Version2Magic = "#\\#CIF_2.0";

// End has two uses: the text ran out, or the lexer failed. The kind alone can't tell them apart,
// so the parser has to look at the status as well.
enum class TokenKind { Tag, Value, DataHeader, SaveHeader, SaveEnd, Loop, End };

// The defaults matter: a token left unfilled after a failure reads as End, and a quoted value
// keeps the kind Text, so '?' in quotes is a plain question mark and not Unknown.
struct Token {
  TokenKind Kind = TokenKind::End;
  std::string Text;
  int Line = 0;
  CifValueKind ValueKind = CifValueKind::Text;
};

// Splits the text into tokens. Every failure is recorded with its line and
// turns the lexer off: later calls return End.
class CifLexer {
 public:
  CifLexer(std::string_view text, bool version2, Status& status)
      : text_(text), version2_(version2), status_(status) {}

  // Picks the reader by the first character after white space and comments. Kind is set only once
  // a reader has succeeded, so a failed one yields End.
  Token Next() {
    Token token;
    SkipWhiteAndComments();
    // Taken before the value is read, so a value that spans lines carries the line it began on.
    token.Line = line_;
    if (Failed(status_) || AtEnd()) return token;
    const char c = Peek();
    // Elsewhere on a line a semicolon is an ordinary character and starts an unquoted value.
    if (c == ';' && AtLineStart()) {
      if (ReadTextField(token.Text)) token.Kind = TokenKind::Value;
      return token;
    }
    if (c == '\'' || c == '"') {
      if (ReadQuoted(token.Text)) token.Kind = TokenKind::Value;
      return token;
    }
    // Under CIF 1.1 rules these characters go on to ReadBare, which refuses a leading '[' but
    // takes '{' as part of a value.
    if (version2_ && (c == '[' || c == '{')) {
      const std::size_t start = pos_;
      if (ReadCompound(0)) {
        token.Kind = TokenKind::Value;
        token.ValueKind = c == '[' ? CifValueKind::List : CifValueKind::Table;
        // The slice runs from the opening bracket through the closing one, with inner comments and
        // line ends kept as written.
        token.Text = std::string(text_.substr(start, pos_ - start));
      }
      return token;
    }
    return ReadBare(token);
  }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  // Past the end this gives '\0', so looking ahead needs no bounds check. Loops still test AtEnd,
  // since a NUL in the text would look the same.
  char Peek(std::size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }
  bool AtLineStart() const {
    return pos_ == 0 || text_[pos_ - 1] == '\n' || text_[pos_ - 1] == '\r';
  }
  bool AtLineEnd() const { return Peek() == '\n' || Peek() == '\r'; }
  // Moves one character on; CR, LF and CR LF each end one line.
  void Advance() {
    const char c = text_[pos_++];
    // In CR LF the CR is passed without counting and the LF counts, so the pair adds one line.
    // Needs a character left to read.
    if (c == '\n' || (c == '\r' && Peek() != '\n')) ++line_;
  }
  // Reports the current line; readers of multi-line pieces first set line_ back to where the piece
  // opened. The false result lets a caller fail and return in one statement.
  bool Fail(const std::string& what) {
    RecordSgError(status_, "Error: CIF line " + std::to_string(line_) + ": " + what);
    return false;
  }
  Token FailToken(const std::string& what) {
    Fail(what);
    return Token{};
  }

  // Runs only between tokens, so '#' starts a comment there but stays part of an unquoted word
  // such as a#b.
  void SkipWhiteAndComments() {
    while (!AtEnd()) {
      if (IsWhiteSpace(Peek())) {
        Advance();
      } else if (Peek() == '#') {
        while (!AtEnd() && !AtLineEnd()) Advance();
      } else {
        return;
      }
    }
  }

  // From a semicolon that opens a line to the next line that opens with one;
  // the value is what lies between, without the line end before the close.
  bool ReadTextField(std::string& out) {
    const int opened = line_;
    Advance();
    const std::size_t start = pos_;
    while (!AtEnd()) {
      if (AtLineEnd()) {
        // Remembered before stepping over the line end, which belongs to the value only if no
        // semicolon follows. With ";a", an empty line and ";", the first line end is kept and the
        // second dropped, giving "a" and one line end.
        const std::size_t end = pos_;
        Advance();
        if (text_[end] == '\r' && Peek() == '\n') Advance();
        if (Peek() == ';') {
          out = std::string(text_.substr(start, end - start));
          Advance();
          return true;
        }
      } else {
        Advance();
      }
    }
    line_ = opened;
    return Fail("text field not closed by a line beginning with ';'");
  }

  // CIF 1.1: a quote closes the string only when white space or the end
  // follows it, and the string ends on its line. CIF 2.0: the next quote
  // closes it; three quotes open a string that may span lines.
  bool ReadQuoted(std::string& out) {
    const char quote = Peek();
    // Two quotes without a third are an empty string and fall through to the single-quote reading
    // below.
    if (version2_ && Peek(1) == quote && Peek(2) == quote) {
      const int opened = line_;
      // Quotes are no line ends, so the position may jump without Advance; the characters between
      // them go through Advance to keep the line count right.
      pos_ += 3;
      const std::size_t start = pos_;
      while (!AtEnd()) {
        if (Peek() == quote && Peek(1) == quote && Peek(2) == quote) {
          out = std::string(text_.substr(start, pos_ - start));
          pos_ += 3;
          return true;
        }
        Advance();
      }
      line_ = opened;
      return Fail("triple-quoted string not closed");
    }
    Advance();
    const std::size_t start = pos_;
    while (!AtEnd() && !AtLineEnd()) {
      // In CIF 1.1 'a dog's life' is one string, because the inner quote is followed by s. In CIF
      // 2.0 the quote closes at once, which table keys rely on, as ':' follows them directly.
      if (Peek() == quote &&
          (version2_ || pos_ + 1 == text_.size() || IsWhiteSpace(text_[pos_ + 1]))) {
        out = std::string(text_.substr(start, pos_ - start));
        Advance();
        return true;
      }
      Advance();
    }
    return Fail(std::string("quoted string not closed by ") + quote + " on its line");
  }

  // A value inside a list or a table, which may be one itself.
  bool ReadInnerValue(int depth, char close) {
    // Expects the cursor on a character that is neither white space nor the start of a comment.
    // The text read is discarded, because Next cuts the whole compound out of the source.
    const char c = Peek();
    std::string ignored;
    if (c == '[' || c == '{') return ReadCompound(depth + 1);
    if (c == '\'' || c == '"') return ReadQuoted(ignored);
    if (c == ';' && AtLineStart()) return ReadTextField(ignored);
    // Either a closer of the wrong kind, as in "[1 }", or one standing where a key still awaits
    // its value, as in "{'k':}".
    if (c == ']' || c == '}')
      return Fail(std::string("unexpected '") + c + "' before '" + close + "'");
    if (c == '_') return Fail("a tag inside a list or table");
    // Stops at a closer without consuming it, so in "[1 2]" the bracket is left for ReadCompound
    // to match.
    while (!AtEnd() && !IsWhiteSpace(Peek()) && Peek() != ']' && Peek() != '}') {
      if (Peek() == '[' || Peek() == '{')
        return Fail(std::string("'") + Peek() + "' inside an unquoted value");
      Advance();
    }
    return true;
  }

  // A CIF 2.0 list "[v v ...]" or table "{'key':v ...}"; only its syntax is
  // checked, the value is its text.
  bool ReadCompound(int depth) {
    // The outermost compound has depth 0, so 64 levels are read and the 65th is refused before it
    // recurses further.
    if (depth >= MaxNesting) return Fail("lists and tables nested too deeply");
    const bool table = Peek() == '{';
    const char close = table ? '}' : ']';
    const int opened = line_;
    Advance();
    for (;;) {
      SkipWhiteAndComments();
      if (AtEnd()) {
        line_ = opened;
        return Fail(table ? "table not closed by '}'" : "list not closed by ']'");
      }
      if (Peek() == close) {
        Advance();
        return true;
      }
      if (table) {
        std::string key;
        if (Peek() != '\'' && Peek() != '"') return Fail("a table key must be a quoted string");
        if (!ReadQuoted(key)) return false;
        // No white space may stand between key and colon, though it may follow the colon.
        if (Peek() != ':') return Fail("a table key must be followed by ':'");
        Advance();
        SkipWhiteAndComments();
        // Goes back to the top, where the end of the text is reported as an unclosed table at its
        // opening line.
        if (AtEnd()) continue;
      }
      if (!ReadInnerValue(depth, close)) return false;
    }
  }

  // Starts on a character that is not white space, so the word has at least one character and
  // front() is valid. The token comes in with its line already set.
  Token ReadBare(Token& token) {
    const std::size_t start = pos_;
    while (!AtEnd() && !IsWhiteSpace(Peek())) {
      const char c = Peek();
      if (version2_ && (c == '[' || c == ']' || c == '{' || c == '}'))
        return FailToken(std::string("'") + c + "' inside an unquoted value");
      Advance();
    }
    const std::string_view word = text_.substr(start, pos_ - start);
    token.Text = std::string(word);
    // Tested first, so a tag such as _loop_ is never taken for a keyword.
    if (word.front() == '_') {
      token.Kind = TokenKind::Tag;
    } else if (StartsWithIgnoringCase(word, "data_")) {
      if (word.size() == 5) return FailToken("data block header without a name");
      token.Kind = TokenKind::DataHeader;
      token.Text = std::string(word.substr(5));
    } else if (StartsWithIgnoringCase(word, "save_")) {
      // "save_" alone closes a frame, while "save_x" opens one named x.
      token.Kind = word.size() == 5 ? TokenKind::SaveEnd : TokenKind::SaveHeader;
      token.Text = std::string(word.substr(5));
    } else if (EqualIgnoringCase(word, "loop_")) {
      // The whole word must match, unlike the prefixes above: "loop_x" is an ordinary value.
      token.Kind = TokenKind::Loop;
    } else if (EqualIgnoringCase(word, "global_") || EqualIgnoringCase(word, "stop_")) {
      return FailToken("reserved word " + token.Text);
    } else if (word.front() == '$' || word.front() == '[' || word.front() == ']') {
      return FailToken(std::string("a value may not begin with '") + word.front() +
                       "' unless it is quoted");
    } else {
      token.Kind = TokenKind::Value;
      if (word == "?") token.ValueKind = CifValueKind::Unknown;
      if (word == ".") token.ValueKind = CifValueKind::Inapplicable;
    }
    return token;
  }

  // A view, so the caller's text must outlive the lexer; tokens hold their own copies.
  std::string_view text_;
  bool version2_;
  // Shared with the parser, so an error recorded by either one stops both.
  Status& status_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// Reads the token stream into blocks, frames, items and loops.
class CifParser {
 public:
  CifParser(std::string_view text, bool version2, Status& status)
      : lexer_(text, version2, status), status_(status) {
    // Loads the one token of lookahead. Each reading method starts with token_ on its first token
    // and, on success, leaves it on the first one not yet consumed; ReadBody leaves a closing
    // save_ for ReadFrame.
    token_ = lexer_.Next();
  }

  std::vector<CifContainer> Blocks() {
    std::vector<CifContainer> blocks;
    while (!Failed(status_) && token_.Kind != TokenKind::End) {
      // ReadBody returns without error only at a header or the end, so this catches content before
      // the first header.
      if (token_.Kind != TokenKind::DataHeader) {
        Fail("expected a data block header (data_name) before " + Describe(token_));
        break;
      }
      CifContainer block;
      block.Name = token_.Text;
      block.Line = token_.Line;
      Advance();
      ReadBody(block, false);
      if (Failed(status_)) break;
      blocks.push_back(std::move(block));
    }
    return blocks;
  }

 private:
  void Advance() { token_ = lexer_.Next(); }
  void Fail(const std::string& what) { FailAt(token_.Line, what); }
  void FailAt(int line, const std::string& what) {
    RecordSgError(status_, "Error: CIF line " + std::to_string(line) + ": " + what);
  }
  static std::string Describe(const Token& token) {
    switch (token.Kind) {
      case TokenKind::Tag:
        return "the tag " + token.Text;
      case TokenKind::Value:
        return "a value";
      case TokenKind::Loop:
        return "loop_";
      case TokenKind::SaveHeader:
      case TokenKind::SaveEnd:
        return "save_" + token.Text;
      default:
        return "the end";
    }
  }

  // Items, loops and (in a data block) save frames, up to the next block
  // header, the end, or the save_ that closes the frame.
  void ReadBody(CifContainer& container, bool inFrame) {
    // A lexer failure also shows up as End; testing the status first keeps it from being reported
    // again as an unclosed frame.
    while (!Failed(status_)) {
      switch (token_.Kind) {
        case TokenKind::Tag:
          ReadItem(container);
          break;
        case TokenKind::Loop:
          ReadLoop(container);
          break;
        case TokenKind::SaveHeader:
          // Frames don't nest, so a new header means the current frame was left open, and the
          // message points to the line where that one began.
          if (inFrame)
            return FailAt(container.Line, "save frame " + container.Name + " not closed by save_");
          ReadFrame(container);
          break;
        case TokenKind::SaveEnd:
          if (!inFrame) return Fail("save_ without a save frame to close");
          return;
        case TokenKind::Value:
          return Fail("a value without a tag");
        case TokenKind::DataHeader:
        case TokenKind::End:
          if (inFrame)
            FailAt(container.Line, "save frame " + container.Name + " not closed by save_");
          return;
      }
    }
  }

  void ReadItem(CifContainer& container) {
    CifItem item;
    item.Tag = token_.Text;
    // Kept because Advance replaces token_, and a missing value is reported at the tag rather than
    // at whatever follows it.
    const int line = token_.Line;
    Advance();
    if (Failed(status_)) return;
    if (token_.Kind != TokenKind::Value)
      return FailAt(line, "the tag " + item.Tag + " has no value");
    item.Value = {token_.Text, token_.Line, token_.ValueKind};
    container.Items.push_back(std::move(item));
    Advance();
  }

  // A loop has no closing word: its values run until a token of another kind.
  void ReadLoop(CifContainer& container) {
    CifLoop loop;
    loop.Line = token_.Line;
    Advance();
    while (!Failed(status_) && token_.Kind == TokenKind::Tag) {
      loop.Tags.push_back(token_.Text);
      Advance();
    }
    if (Failed(status_)) return;
    // Must come before the remainder below, which would otherwise divide by zero.
    if (loop.Tags.empty()) return FailAt(loop.Line, "loop_ without tags");
    while (!Failed(status_) && token_.Kind == TokenKind::Value) {
      loop.Values.push_back({token_.Text, token_.Line, token_.ValueKind});
      Advance();
    }
    if (Failed(status_)) return;
    if (loop.Values.empty()) return FailAt(loop.Line, "loop_ without values");
    // With 3 tags, 7 values leave a remainder of 1 and are refused. Code that steps through a
    // column by Tags.size() relies on full packets.
    if (loop.Values.size() % loop.Tags.size() != 0)
      return FailAt(loop.Line, "the loop of " + std::to_string(loop.Tags.size()) + " tags has " +
                                   std::to_string(loop.Values.size()) +
                                   " values, not a whole number of packets");
    container.Loops.push_back(std::move(loop));
  }

  void ReadFrame(CifContainer& block) {
    CifContainer frame;
    frame.Name = token_.Text;
    frame.Line = token_.Line;
    Advance();
    // Recurses one level at most, since ReadBody refuses a frame header inside a frame.
    ReadBody(frame, true);
    if (Failed(status_)) return;
    block.Frames.push_back(std::move(frame));
    // Steps over the closing save_, on which ReadBody stopped.
    Advance();
  }

  CifLexer lexer_;
  Status& status_;
  Token token_;
};

}  // namespace

bool SameCifName(std::string_view a, std::string_view b) { return EqualIgnoringCase(a, b); }

CifDocument ReadCifDocument(std::string_view text, Status& status) {
  CifDocument document;
  // Settled before parsing, because it changes the rules for quotes and brackets. The mark must
  // open the text and be followed by white space or the end, so "#\#CIF_2.01" doesn't count.
  document.Version2 =
      text.substr(0, Version2Magic.size()) == Version2Magic &&
      (text.size() == Version2Magic.size() || IsWhiteSpace(text[Version2Magic.size()]));
  document.Blocks = CifParser(text, document.Version2, status).Blocks();
  // Drops the blocks completed before the error, so no partly read file is passed on.
  if (Failed(status)) document.Blocks.clear();
  return document;
}

// The first match wins if a tag is repeated, and save frames aren't searched. The pointer refers
// into the container and is valid only while its items stay in place.
const CifValue* FindCifItem(const CifContainer& container, std::string_view tag) {
  for (const CifItem& item : container.Items)
    if (SameCifName(item.Tag, tag)) return &item.Value;
  return nullptr;
}

// The column's values lie at Index, Index + Tags.size() and so on: for the second of 3 tags, at 1,
// 4, 7. The loop pointer refers into the container, which must outlive it.
CifColumn FindCifColumn(const CifContainer& container, std::string_view tag) {
  for (const CifLoop& loop : container.Loops)
    for (std::size_t i = 0; i < loop.Tags.size(); ++i)
      if (SameCifName(loop.Tags[i], tag)) return {&loop, i};
  return {};
}

}  // namespace tolvex
