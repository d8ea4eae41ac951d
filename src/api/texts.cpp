// Every text the command line prints, as a string: the engine's writers run
// on the group's record and their output is handed back whole.
#include "tolvex/texts.h"

#include "api/engine_status.h"
#include "api/group_record.h"
#include "api/memory_guard.h"
#include "api/setting_rows.h"
#include "api/text_capture.h"
#include "output/export_formats.h"
#include "output/group_listing.h"
#include "output/hkl_list.h"
#include "output/symbol_printing.h"
#include "output/table_listings.h"

namespace tolvex {

namespace {

// The text of a writer over the group's record, or its failure.
template <typename Write>
Result<std::string> GroupText(const Group& group, const Write& write) {
  // The record is fetched first, so the empty group ends in an error before a stream is opened.
  return WithoutExceptions([&]() -> Result<std::string> {
    Status status;
    const Tolvex* record = RecordOfGroup(group, status);
    if (record == nullptr) return ToError(status);
    // CaptureText knows writers of a stream and a status, so the record is bound in here.
    // Capturing by reference is enough because the writer has finished when CaptureText returns.
    std::string text =
        CaptureText([&](std::FILE* out, Status& s) { write(*record, out, s); }, status);
    // Text written before a failure is dropped: the caller gets the whole text or the error.
    if (Failed(status)) return ToError(status);
    return text;
  });
}

// The same path for writers that need no group, with their failure likewise taken from status.
template <typename Write>
Result<std::string> PlainText(const Write& write) {
  return WithoutExceptions([&]() -> Result<std::string> {
    Status status;
    std::string text = CaptureText(write, status);
    if (Failed(status)) return ToError(status);
    return text;
  });
}

}  // namespace

std::string format_setting(const Setting& setting) {
  return WithoutExceptions([&]() -> std::string {
    const TabSgNameRow* row = RowOfSetting(setting);
    // An index outside the table gives the empty text, and so does a stream that cannot be opened,
    // since status is not passed on.
    if (row == nullptr) return std::string();
    Status status;
    return CaptureText([&](std::FILE* out, Status&) { PrintSettingRow(*row, 0, 0, out); }, status);
  }, std::string());
}

Result<std::string> format_listing(const Group& group, const ListingOptions& options) {
  // Asked of the group value beforehand, because the flag sits in the GroupRecord around the
  // engine's record and the writer sees just the inner one. The empty group answers false here and
  // is then refused in GroupText.
  const bool unnamed = IsInUnnamedBasis(group);
  return GroupText(group, [&](const Tolvex& record, std::FILE* out, Status& status) {
    if (unnamed)
      WriteUnnamedBasisListing(record, options.operations, options.verbose, out, status);
    else
      WriteGroupListing(record, options.operations, options.verbose, out, status);
  });
}

// Writers that take the record, the stream and the status in this order are passed on as they are;
// those with further options are wrapped in a lambda.
Result<std::string> format_all_xyz(const Group& group) { return GroupText(group, PutAllXYZ); }
Result<std::string> format_maple(const Group& group) { return GroupText(group, WriteMapleList); }
Result<std::string> format_space(const Group& group) { return GroupText(group, WriteSpaceFile); }
Result<std::string> format_shelx(const Group& group) { return GroupText(group, PutShelx); }
Result<std::string> format_schakal(const Group& group) { return GroupText(group, PutSchakal); }

Result<std::string> format_hkl_list(const Group& group, const HklListOptions& options) {
  return GroupText(group, [&](const Tolvex& record, std::FILE* out, Status& status) {
    Simple_hklList(record, options.max_h, options.max_k, options.max_l, options.verbose, out,
                   status);
  });
}

Result<std::string> format_change_of_basis(const ChangeOfBasis& change, bool maple) {
  // The value holds both directions already, so nothing is inverted here and the pair must stay in
  // this order.
  const RTMx CBMx{change.matrix().rotation, change.matrix().translation};
  const RTMx InvCBMx{change.inverse_matrix().rotation, change.inverse_matrix().translation};
  return PlainText([&](std::FILE* out, Status& status) {
    WriteChangeOfBasis(CBMx, InvCBMx, maple, out, status);
  });
}

// Number 0 turns into the request -1 for the whole table, and 62 stays 62. A negative number turns
// into 0, which matches no row; passed on unchanged, a caller's -1 would list everything.
Result<std::string> format_table(const TableListingOptions& options) {
  // The engine asks for the whole table with -1; a number outside 1..230 lists no row.
  const int request = options.number == 0 ? -1 : options.number < 0 ? 0 : options.number;
  // The whole table comes as finished text, so it needs no stream and has no writer status to
  // check.
  if (request == -1)
    return WithoutExceptions([&]() -> Result<std::string> {
      return WholeTableText(static_cast<char>(options.convention));
    });
  return PlainText([&](std::FILE* out, Status&) {
    ListSettingsTable(request, static_cast<char>(options.convention), out);
  });
}

Result<std::string> format_cif_table() {
  return WithoutExceptions([]() -> Result<std::string> { return CifText(); });
}

}  // namespace tolvex
