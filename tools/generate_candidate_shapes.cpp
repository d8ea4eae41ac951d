// Writes the shapes of the candidate reference settings as C++ source at build time:
// every row's Hall symbol read as the reference search reads it, generators only.
#include <cstdio>

#include "basis/candidate_shape.h"
#include "core/status.h"
#include "data/setting_table.h"

int main(int argc, char** argv) {
  using namespace tolvex;
  if (argc != 2) {
    std::fprintf(stderr, "usage: generate_candidate_shapes OUTPUT.cpp\n");
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) return 1;
  std::fprintf(out,
               "// Generated at build time by tools/generate_candidate_shapes.cpp from the table\n"
               "// of settings: do not edit.\n"
               "#include \"basis/candidate_shape.h\"\n\n"
               "namespace tolvex {\n\nnamespace {\n\n"
               "// By row of the table: order, centric, a generator of order -1 or -3.\n"
               "constexpr CandidateShape Shapes[] = {\n");
  for (const TabSgNameRow& row : SettingRows()) {
    CandidateRecord record;
    Status status;
    if (ReadCandidate(row.HallSymbol, record.Group, status) < 0) {
      // The search reads only rows that read without failure.
      std::fprintf(stderr, "generate_candidate_shapes: \"%s\": %s\n", row.HallSymbol,
                   status.Message.c_str());
      std::fclose(out);
      return 1;
    }
    const CandidateShape shape = ShapeOfCandidate(record.Group);
    std::fprintf(out, "    {%d, %s, %s},\n", shape.Order, shape.Centric ? "true" : "false",
                 shape.CentreGenerator ? "true" : "false");
  }
  std::fprintf(out,
               "};\n\n}  // namespace\n\n"
               "const CandidateShape& TableCandidateShape(std::size_t row) { return Shapes[row]; }\n\n"
               "}  // namespace tolvex\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
