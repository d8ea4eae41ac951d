// Fuzz target for the CIF reader: any text is read as a CIF document and for
// what it says about the space group, and the two readings must agree.
#include <cstdint>
#include <string_view>

#include "fuzz_input.h"
#include "input/cif_content.h"
#include "input/cif_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tolvex::Status syntax;
  const tolvex::CifDocument document = tolvex::ReadCifDocument(text, syntax);
  if (tolvex::Failed(syntax)) {
    tolvex_fuzz::Require(syntax.Message.rfind("Error: CIF line ", 0) == 0);
    tolvex_fuzz::Require(document.Blocks.empty());
  }
  // Every loop holds whole packets, and every line lies within the text.
  const int lines = 1 + static_cast<int>(size);
  for (const tolvex::CifContainer& block : document.Blocks) {
    tolvex_fuzz::Require(!block.Name.empty() && block.Line >= 1 && block.Line <= lines);
    for (const tolvex::CifLoop& loop : block.Loops)
      tolvex_fuzz::Require(!loop.Tags.empty() && !loop.Values.empty() &&
                           loop.Values.size() % loop.Tags.size() == 0);
    for (const tolvex::CifItem& item : block.Items)
      tolvex_fuzz::Require(item.Value.Line >= block.Line && item.Value.Line <= lines);
  }

  tolvex::Status status;
  const tolvex::FileContent content = tolvex::ReadCifContent(text, status);
  // A syntax error of the document is the content's error too.
  if (tolvex::Failed(syntax)) tolvex_fuzz::Require(status.Message == syntax.Message);
  tolvex_fuzz::Require(tolvex::Failed(status) || !content.Triplets.empty());
  if (!tolvex::Failed(status)) tolvex_fuzz::Require(!content.BlockName.empty());
  return 0;
}
