// Fuzz target for the reading of setting extensions: whatever the text, the
// parsed fields hold only the values an extension can name.
#include <cstdint>
#include <cstring>

#include "fuzz_input.h"
#include "symbols/extension.h"
#include "data/setting_table.h"

namespace {

bool OneOf(char c, const char* values) { return c != '\0' && std::strchr(values, c) != nullptr; }

bool IsCanonicalSetting(const char* setting) {
  for (const tolvex::SettingName& name : tolvex::SettingNames)
    if (name.Entry != nullptr && name.Canonical == setting) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tolvex_fuzz::ExactText text(data, size);
  tolvex::ParsedExtension parsed{};
  tolvex::ParseExtension(text.Get(), parsed);
  tolvex_fuzz::Require(OneOf(parsed.OriginChoice, " 12"));
  tolvex_fuzz::Require(OneOf(parsed.CellChoice, " 123"));
  tolvex_fuzz::Require(OneOf(parsed.Axes, " HR"));
  tolvex_fuzz::Require(parsed.Setting == nullptr || IsCanonicalSetting(parsed.Setting));
  return 0;
}
