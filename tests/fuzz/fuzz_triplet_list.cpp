// Fuzz target for the reader of operation lists: any text is read as a list
// of triplets, and every operation read is written out and read back.
#include <cstdint>
#include <string_view>

#include "fuzz_input.h"
#include "input/triplet_reader.h"
#include "output/xyz_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tolvex::Status status;
  const tolvex::OperationList list = tolvex::ReadOperationList(text, status);
  // Either a message that says what is wrong and no operations, or a list
  // of operations of determinant +1 or -1 with translations in one cell.
  tolvex_fuzz::Require(tolvex::Failed(status) == list.Operations.empty());
  if (tolvex::Failed(status)) tolvex_fuzz::Require(status.Message.rfind("Error: ", 0) == 0);
  for (const tolvex::RTMx& operation : list.Operations) {
    const int determinant = tolvex::RotationDeterminant(operation.R);
    tolvex_fuzz::Require(determinant == 1 || determinant == -1);
    for (int t : operation.T) tolvex_fuzz::Require(t >= 0 && t < tolvex::STBF);
    // Rotations with large entries may not fit the listing's buffer; those
    // that do are written as the listings write them and must read back.
    tolvex::Status writing;
    char written[80];
    const tolvex::XYZFormat format{1, tolvex::STBF, false, false, true, nullptr};
    if (tolvex::RTMx2XYZ(operation, format, written, sizeof written, writing) == nullptr) continue;
    tolvex::Status again;
    const std::optional<tolvex::RTMx> read = tolvex::ReadTriplet({written, 0}, again);
    tolvex_fuzz::Require(read.has_value() && read->R == operation.R && read->T == operation.T);
  }
  return 0;
}
