// Fuzz target for the SHELX reader and the recognition of file kinds: any
// text is read as a SHELX file, and the operations it implies are read.
#include <cstdint>
#include <string_view>

#include "fuzz_input.h"
#include "input/file_reader.h"
#include "input/shelx_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tolvex::Status status;
  const tolvex::FileContent content = tolvex::ReadShelxContent(text, status);
  if (tolvex::Failed(status)) {
    tolvex_fuzz::Require(status.Message.rfind("Error: SHELX line ", 0) == 0);
    tolvex_fuzz::Require(content.Triplets.empty());
  } else {
    // The identity always comes first; the lattice type adds at most three
    // centring translations and the inversion.
    tolvex_fuzz::Require(!content.Triplets.empty() && content.Triplets[0].Text == "x,y,z");
    tolvex::Status operations;
    const tolvex::OperationList list = tolvex::ReadTriplets(content.Triplets, operations);
    tolvex_fuzz::Require(tolvex::Failed(operations) ||
                         list.Operations.size() == content.Triplets.size());
  }

  tolvex::Status either;
  const tolvex::FileContent file = tolvex::ReadFileContent(text, either);
  tolvex_fuzz::Require(tolvex::Failed(either) || !file.Triplets.empty());
  return 0;
}
