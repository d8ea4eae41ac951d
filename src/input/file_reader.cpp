// Reading a crystallographic file of either kind: the whole text from a path
// or standard input, its kind told from its content, and what it says.
#include "input/file_reader.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "input/cif_content.h"
#include "input/shelx_reader.h"
#include "input/text_scan.h"

namespace tolvex {

namespace {

// No structure file comes near this; the bound keeps a wrong path (a device,
// an endless pipe) from filling the memory.
constexpr std::size_t MaxFileSize = std::size_t{64} << 20;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// A SHELX card name at the start of the line, ended by a blank or the line end.
bool IsShelxCard(std::string_view line) {
  for (std::string_view card : {"TITL", "CELL", "LATT", "SYMM"})
    if (StartsWithIgnoringCase(line, card) &&
        (line.size() == card.size() || IsWhiteSpace(line[card.size()])))
      return true;
  return false;
}

// The first word of a CIF that is no comment: a block header, or the tags
// and keywords that a CIF without its header would begin with.
bool OpensCif(std::string_view word) {
  return StartsWithIgnoringCase(word, "DATA_") || StartsWithIgnoringCase(word, "SAVE_") ||
         StartsWithIgnoringCase(word, "LOOP_") || StartsWithIgnoringCase(word, "GLOBAL_") ||
         (!word.empty() && word.front() == '_');
}

// Editors may open a text with a byte order mark; it is no part of the content.
std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view Mark = "\xEF\xBB\xBF";
  if (text.substr(0, Mark.size()) == Mark) text.remove_prefix(Mark.size());
  return text;
}

}  // namespace

std::optional<std::string> ReadFileText(const std::string& path, std::FILE* standardInput,
                                        Status& status) {
  FileHandle owned;
  std::FILE* file = standardInput;
  if (path == "-" && file == nullptr) {
    RecordSgError(status, "Error: No standard input to read");
    return std::nullopt;
  }
  if (path != "-") {
    owned.reset(std::fopen(path.c_str(), "rb"));
    if (!owned) {
      RecordSgError(status, errno == ENOENT ? "Error: File \"" + path + "\" does not exist"
                                            : "Error: Cannot open file \"" + path + "\"");
      return std::nullopt;
    }
    file = owned.get();
  }
  const std::string name = path == "-" ? std::string("standard input") : "file \"" + path + "\"";
  std::string text;
  char buffer[4096];
  for (;;) {
    const std::size_t count = std::fread(buffer, 1, sizeof buffer, file);
    text.append(buffer, count);
    if (text.size() > MaxFileSize) {
      RecordSgError(status, "Error: Cannot read " + name + ": larger than 64 MiB");
      return std::nullopt;
    }
    if (count < sizeof buffer) break;
  }
  if (std::ferror(file)) {
    RecordSgError(status, "Error: Cannot read " + name);
    return std::nullopt;
  }
  return text;
}

std::optional<FileKind> RecogniseFileKind(std::string_view text) {
  text = WithoutByteOrderMark(text);
  bool firstWordSeen = false;
  bool shelxCard = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (IsShelxCard(line)) shelxCard = true;
    if (firstWordSeen) continue;
    if (line.substr(0, 6) == "#\\#CIF") return FileKind::Cif;
    while (!line.empty() && IsWhiteSpace(line.front())) line.remove_prefix(1);
    if (line.empty() || line.front() == '#') continue;
    firstWordSeen = true;
    if (OpensCif(line)) return FileKind::Cif;
  }
  if (shelxCard) return FileKind::Shelx;
  return std::nullopt;
}

FileContent ReadFileContent(std::string_view text, Status& status) {
  text = WithoutByteOrderMark(text);
  const std::optional<FileKind> kind = RecogniseFileKind(text);
  if (!kind) {
    RecordSgError(status, text.empty() ? "Error: The file is empty"
                                       : "Error: The file is neither a CIF nor a SHELX file");
    return FileContent{};
  }
  return *kind == FileKind::Cif ? ReadCifContent(text, status) : ReadShelxContent(text, status);
}

FileContent ReadCrystallographicFile(const std::string& path, std::FILE* standardInput,
                                     Status& status) {
  const std::optional<std::string> text = ReadFileText(path, standardInput, status);
  if (!text) return FileContent{};
  return ReadFileContent(*text, status);
}

}  // namespace tolvex
