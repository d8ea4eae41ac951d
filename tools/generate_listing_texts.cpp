// Writes the whole-table listings as C++ source at build time: the row writers compose
// the table under each convention that chooses rows and in CIF form, kept line by line.
#include <cstdio>
#include <string>
#include <vector>

#include "core/status.h"
#include "output/symbol_printing.h"
#include "source_literal.h"

namespace {

using namespace tolvex;

// The lines a writer puts into a file, each with its line end.
template <typename Write>
std::vector<std::string> WrittenLines(Write write) {
  std::vector<std::string> lines;
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return lines;
  write(file);
  std::rewind(file);
  std::string line;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
    line += static_cast<char>(c);
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    }
  }
  if (!line.empty()) lines.push_back(line);
  std::fclose(file);
  return lines;
}

// The listing as an array of its lines and the record that names it.
void WriteListing(std::FILE* out, const char* name, const std::vector<std::string>& lines) {
  std::fprintf(out, "const char* const %sLines[] = {\n", name);
  for (const std::string& line : lines) std::fprintf(out, "    %s,\n", SourceLiteral(line).c_str());
  std::fprintf(out, "};\n");
  std::fprintf(out, "const ListingText %s{%sLines, %zu};\n\n", name, name, lines.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: generate_listing_texts OUTPUT.cpp\n");
    return 2;
  }
  Status status;
  const std::vector<std::string> cif =
      WrittenLines([&](std::FILE* file) { ComposeCIF(file, status); });
  if (Failed(status)) {
    std::fprintf(stderr, "generate_listing_texts: %s\n", status.Message.c_str());
    return 1;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::fprintf(stderr, "generate_listing_texts: cannot write %s\n", argv[1]);
    return 1;
  }
  std::fprintf(out,
               "// The whole-table listings, written by tools/generate_listing_texts.cpp\n"
               "// from the row writers; do not edit.\n"
               "#include \"output/listing_texts.h\"\n\n"
               "namespace tolvex {\n\n");
  WriteListing(out, "WholeTableListing",
               WrittenLines([](std::FILE* file) { ComposeSettingsTable(-1, 0, file); }));
  WriteListing(out, "WholeTableListingA",
               WrittenLines([](std::FILE* file) { ComposeSettingsTable(-1, 'A', file); }));
  WriteListing(out, "WholeTableListingI",
               WrittenLines([](std::FILE* file) { ComposeSettingsTable(-1, 'I', file); }));
  WriteListing(out, "CifListing", cif);
  std::fprintf(out, "}  // namespace tolvex\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
