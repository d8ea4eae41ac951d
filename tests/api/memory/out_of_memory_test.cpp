// The library running out of memory: whichever allocation is refused, an
// entry point returns "Not enough core" or its empty value, and never throws.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/starved_allocator.h"
#include "tolvex/tolvex.h"

namespace {

// An entry point reduced to what the test needs: the error message of its
// result, or empty when the call succeeded.
struct EntryPoint {
  std::string name;
  std::function<std::string()> call;
};

template <typename T>
std::string MessageOf(const tolvex::Result<T>& result) {
  return result.ok() ? std::string() : result.error().message;
}

// Each call, with every allowance from none on until it succeeds: every
// shortfall gives the message, none an exception, and the same call with
// memory enough succeeds.
TEST(OutOfMemory, EntryPointsReturnTheMessage) {
  const tolvex::Group a = tolvex::find_group("P21/c").value();
  const tolvex::Group b = tolvex::find_group("P21/n").value();
  const tolvex::ChangeOfBasis change = tolvex::find_change_of_basis(a, b).value();
  // Whatever the calls are given is built before memory runs short.
  const std::vector<double> values = {5, 6, 7, 100};
  const std::vector<EntryPoint> entries = {
      {"find_setting", [] { return MessageOf(tolvex::find_setting("P 1 21/c 1")); }},
      {"find_group", [] { return MessageOf(tolvex::find_group("Fd-3m:2")); }},
      {"find_group_from_hall",
       [] { return MessageOf(tolvex::find_group_from_hall("-F 4y 2")); }},
      {"find_reference", [&] { return MessageOf(tolvex::find_reference(b)); }},
      {"find_change_of_basis", [&] { return MessageOf(tolvex::find_change_of_basis(a, b)); }},
      {"apply", [&] { return MessageOf(tolvex::apply(change, a)); }},
      {"verify", [&] { return MessageOf(tolvex::verify(change, a, b)); }},
      {"complete_cell", [&] { return MessageOf(tolvex::complete_cell(a, values)); }},
      {"describe_reflection",
       [&] { return MessageOf(tolvex::describe_reflection(a, 1, 2, 3)); }},
      {"format_listing", [&] { return MessageOf(tolvex::format_listing(a, {true, true})); }},
      {"format_shelx", [&] { return MessageOf(tolvex::format_shelx(a)); }},
      {"format_table",
       [] { return MessageOf(tolvex::format_table({68, tolvex::Convention::none})); }},
  };
  for (const EntryPoint& entry : entries) {
    SCOPED_TRACE(entry.name);
    bool succeeded = false;
    for (long granted = 0; granted < 100000 && !succeeded; ++granted) {
      tolvex_testing::SetAllocationAllowance(granted);
      const std::string message = entry.call();
      tolvex_testing::SetAllocationAllowance(-1);
      succeeded = message.empty();
      if (!succeeded) {
        ASSERT_EQ(message, "Not enough core") << "after " << granted;
      }
    }
    EXPECT_TRUE(succeeded);
  }
}

// Calls that return a plain value give its empty form.
TEST(OutOfMemory, PlainValuesComeBackEmpty) {
  const tolvex::Setting setting = tolvex::find_setting("P21/c").value();
  const std::string line = tolvex::format_setting(setting);
  tolvex_testing::SetAllocationAllowance(0);
  const tolvex::Group group = tolvex::get_group(setting);
  const std::vector<tolvex::Setting> settings = tolvex::get_settings();
  const std::string text = tolvex::format_setting(setting);
  tolvex_testing::SetAllocationAllowance(-1);
  EXPECT_EQ(group.order(), 0);
  EXPECT_TRUE(settings.empty());
  EXPECT_EQ(text, "");
  EXPECT_EQ(tolvex::get_group(setting).order(), 4);
  EXPECT_EQ(tolvex::format_setting(setting), line);
}

}  // namespace
