// The table of the 530 space-group settings and the lookup of a symbol as a
// user types it, as public setting values.
#include "tolvex/settings.h"

#include <cstring>

#include "api/engine_status.h"
#include "api/memory_guard.h"
#include "api/setting_rows.h"
#include "api/text_capture.h"
#include "output/symbol_printing.h"
#include "symbols/symbol_lookup.h"

namespace tolvex {

namespace {

// The Hermann-Mauguin symbol as the setting line writes it, with blanks, but
// without the ":1" or ":H" it adds for an origin choice or the axes.
std::string HermannMauguinOf(const TabSgNameRow& row) {
  Status status;
  std::string text =
      CaptureText([&](std::FILE* out, Status&) { WriteHMSymbol(row, ' ', out); }, status);
  const char first = row.Extension[0];
  if (first != '\0' && std::strchr("12HhRr", first) != nullptr && text.size() >= 2)
    text.resize(text.size() - 2);
  return text;
}

}  // namespace

std::string WithoutLeadingBlanks(const char* text) {
  while (*text == ' ' || *text == '\t') ++text;
  return text;
}

Setting SettingOfRow(const TabSgNameRow& row) {
  Setting setting;
  setting.index = static_cast<int>(&row - SettingRows().begin());
  setting.number = row.Number;
  setting.extension = row.Extension;
  const char* schoenflies = SchoenfliesName(row.Number);
  setting.schoenflies = schoenflies != nullptr ? schoenflies : "";
  setting.hermann_mauguin = HermannMauguinOf(row);
  setting.hall = WithoutLeadingBlanks(row.HallSymbol);
  return setting;
}

const TabSgNameRow* RowOfSetting(const Setting& setting) {
  const TableRows<TabSgNameRow> rows = SettingRows();
  if (setting.index < 0 || static_cast<std::size_t>(setting.index) >= rows.size()) return nullptr;
  return &rows[static_cast<std::size_t>(setting.index)];
}

std::vector<Setting> get_settings() {
  return WithoutExceptions([&]() -> std::vector<Setting> {
    std::vector<Setting> settings;
    settings.reserve(SettingRows().size());
    for (const TabSgNameRow& row : SettingRows()) settings.push_back(SettingOfRow(row));
    return settings;
  }, std::vector<Setting>());
}

Result<Setting> find_setting(std::string_view symbol, Convention convention) {
  return WithoutExceptions([&]() -> Result<Setting> {
    // As on the command line, leading blanks and tabs are not part of the symbol.
    const std::string text = WithoutLeadingBlanks(std::string(symbol).c_str());
    Status status;
    const TabSgNameRow* row = FindSettingRow(text.c_str(), static_cast<char>(convention), status);
    if (row == nullptr) return Error{"Error: Unknown Space Group Symbol"};
    if (Failed(status)) return ToError(status);
    return SettingOfRow(*row);
  });
}

}  // namespace tolvex
