// Fuzz target for the library's entry points: any text as a Hall symbol or a
// symbol, and every group that comes back checked against its own invariants.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_input.h"
#include "tolvex/tolvex.h"

namespace {

using tolvex_fuzz::Require;

// A group read back from its rebuilt Hall symbol is the same group, and the
// change of basis to its reference setting, where there is one, carries it there.
void CheckGroup(const tolvex::Group& group) {
  Require(group.order() > 0 && group.order() <= 192);
  Require(group.order() == group.point_order() * static_cast<int>(group.centring_vectors().size()));
  for (const tolvex::Operation& op : group.operations())
    Require((op * op.inverse()).wrapped() == tolvex::Operation());
  const tolvex::Result<tolvex::Group> again = tolvex::find_group_from_hall(group.hall_symbol());
  Require(again.ok() && *again == group);
  Require(tolvex::format_listing(group, {true, true}).ok());
  Require(tolvex::describe_reflection(group, 1, 2, 3).ok());
  const tolvex::Result<tolvex::Reference> reference = tolvex::find_reference(group);
  if (!reference) return;
  const tolvex::Result<tolvex::Group> moved = tolvex::apply(reference->change, group);
  Require(moved.ok() && *moved == tolvex::get_group(reference->setting));
}

}  // namespace

// The first byte picks the reading: 'H' a Hall symbol, 'I' a symbol under the
// conventions of volume I, anything else a symbol under the default ones.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const tolvex_fuzz::ExactText text(data + 1, size - 1);
  const std::string symbol = text.Get();
  if (data[0] == 'H') {
    const tolvex::Result<tolvex::Group> group = tolvex::find_group_from_hall(symbol);
    if (group.ok()) {
      CheckGroup(*group);
    } else {
      // A symbol that cannot be read says where; one that reads into no
      // group (completion fails) has no position.
      const int position = group.error().position;
      Require(!group.error().message.empty());
      Require(position >= 0 && position <= static_cast<int>(symbol.size()) + 1);
    }
    return 0;
  }
  const tolvex::Convention convention =
      data[0] == 'I' ? tolvex::Convention::vol_i : tolvex::Convention::none;
  const tolvex::Result<tolvex::Setting> setting = tolvex::find_setting(symbol, convention);
  if (!setting) {
    Require(setting.error().message == "Error: Unknown Space Group Symbol");
    return 0;
  }
  // The groups of table settings are checked whole by the library's tests;
  // here the lookup has to find its way back.
  const tolvex::Result<tolvex::Setting> again = tolvex::find_setting(setting->symbol());
  Require(again.ok() && *again == *setting);
  Require(tolvex::get_group(*setting).hall_symbol() == setting->hall);
  return 0;
}
