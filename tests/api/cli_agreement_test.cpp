// Every table setting through the library against the command line: the same
// texts byte for byte, and the same operations, classification and seminvariants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "tolvex/tolvex.h"

using tolvex_cli::CliResult;
using tolvex_cli::RunCli;
using tolvex_cli::SplitLines;

namespace {

std::string Text(const tolvex::Result<std::string>& text) {
  EXPECT_TRUE(text.ok()) << text.error().message;
  return text.ok() ? text.value() : std::string();
}

std::string EchoLine(const std::vector<std::string>& args) {
  std::string line = "# " + tolvex_cli::BinaryPath();
  for (const std::string& a : args) line += " " + a;
  return line + "\n";
}

// What the command line prints for one setting under -v -AllXYZ -Maple -Shelx
// -Schakal -hklList when two settings are involved, from the setting line to
// its change of basis to the reference setting.
std::string SettingBlock(const tolvex::Setting& setting, const tolvex::Group& group) {
  std::string text = "Space Group  " + tolvex::format_setting(setting) + "\n";
  text += Text(tolvex::format_listing(group, {true, true}));
  text += Text(tolvex::format_all_xyz(group));
  text += Text(tolvex::format_maple(group));
  text += Text(tolvex::format_shelx(group));
  text += Text(tolvex::format_schakal(group));
  text += Text(tolvex::format_hkl_list(group, {4, 4, 4, true}));
  const tolvex::Result<tolvex::Reference> reference = tolvex::find_reference(group);
  EXPECT_TRUE(reference.ok()) << reference.error().message;
  if (!reference) return text;
  text += "Change of Basis => Reference Setting  " + tolvex::format_setting(reference->setting) +
          "\n";
  text += Text(tolvex::format_change_of_basis(reference->change, true));
  return text;
}

// The -Standard run rebuilt from the library: setting A, its reference setting
// as setting B (named by its Schoenflies symbol), and the change from A to B.
std::string StandardRun(const std::vector<std::string>& args, const tolvex::Setting& setting) {
  const tolvex::Group a = tolvex::get_group(setting);
  const tolvex::Result<tolvex::Reference> reference = tolvex::find_reference(a);
  if (!reference) return "no reference: " + reference.error().message;
  const tolvex::Result<tolvex::Setting> named =
      tolvex::find_setting(reference->setting.schoenflies);
  if (!named) return "no setting B: " + named.error().message;
  const tolvex::Group b = tolvex::get_group(*named);
  const tolvex::Result<tolvex::ChangeOfBasis> change = tolvex::find_change_of_basis(a, b);
  if (!change) return "no change of basis: " + change.error().message;
  return EchoLine(args) + "Setting A:\n\n" + SettingBlock(setting, a) + "\nSetting B:\n\n" +
         SettingBlock(*named, b) + "\nChange of Basis Setting A -> Setting B:\n" +
         Text(tolvex::format_change_of_basis(*change, true)) + "\n";
}

std::string After(const std::string& line, const std::string& head) {
  return line.compare(0, head.size(), head) == 0 ? line.substr(head.size()) : std::string("<none>");
}

// The facts of the listing read back from the command line's -XYZ output,
// line by line as the listing writes them.
void ExpectListingFacts(const std::vector<std::string>& lines, const tolvex::Group& group) {
  ASSERT_GT(lines.size(), 5u);
  std::size_t at = 2;  // after the echo line and the setting line
  EXPECT_EQ(After(lines[at++], "Point Group  "), tolvex::get_name(group.point_group()));
  EXPECT_EQ(After(lines[at++], "Laue  Group  "), tolvex::get_name(group.laue_group()));
  EXPECT_EQ(lines[at++], tolvex::get_name(group.crystal_system()));
  const tolvex::UniqueAxis axis = group.unique_axis();
  if (axis.axis != 0 || axis.direction != 0) {
    std::string expected;
    if (axis.axis != 0 && axis.axis != 'o') expected += axis.axis;
    if (axis.direction != 0 && axis.direction != '=') expected += axis.direction;
    EXPECT_EQ(After(lines[at++], "Unique Axis  "), expected);
  }
  const char* extra[] = {"", "Enantiomorphic", "Obverse", "Reverse"};
  if (group.extra_info() != tolvex::ExtraInfo::none) {
    EXPECT_EQ(lines[at++], extra[static_cast<int>(group.extra_info())]);
  }
  if (group.has_inversion_off_origin()) {
    EXPECT_EQ(lines[at++], "Note: Inversion operation off origin");
  }
  EXPECT_EQ(lines[at++], "");
  char expected[64];
  std::snprintf(expected, sizeof expected, "Order   %3d", group.order());
  EXPECT_EQ(lines[at++], expected);
  std::snprintf(expected, sizeof expected, "Order P %3d", group.point_order());
  EXPECT_EQ(lines[at++], expected);
  at += 2;  // the empty line and "s.i.Vector  Modulus"
  for (const tolvex::Seminvariant& si : group.seminvariants()) {
    ASSERT_LT(at, lines.size());
    std::snprintf(expected, sizeof expected, " %2d %2d %2d   %d", si.vector[0], si.vector[1],
                  si.vector[2], si.modulus);
    EXPECT_EQ(lines[at++], expected);
  }
  ASSERT_LT(at + 1, lines.size());
  EXPECT_EQ(lines[at++], "");
  std::snprintf(expected, sizeof expected, "#List   %3d",
                static_cast<int>(group.compact_operations().size()));
  EXPECT_EQ(lines[at++], expected);
  ++at;
  for (const tolvex::Operation& op : group.compact_operations()) {
    ASSERT_LT(at, lines.size());
    EXPECT_EQ(lines[at++], op.triplet());
  }
}

// The triplet lines of the -AllXYZ export, without its block headers.
std::vector<std::string> AllXyzTriplets(const std::string& text) {
  std::vector<std::string> triplets;
  for (const std::string& line : SplitLines(text))
    if (!line.empty() && line[0] != '#') triplets.push_back(line);
  return triplets;
}

// The 530 settings in ten shards, so that CTest can run them side by side.
constexpr int ShardCount = 10;
class EverySetting : public ::testing::TestWithParam<int> {};

TEST_P(EverySetting, AgreesWithTheCommandLine) {
  const std::vector<tolvex::Setting> settings = tolvex::get_settings();
  ASSERT_EQ(settings.size(), static_cast<std::size_t>(tolvex::TableSettingCount));
  for (std::size_t i = GetParam(); i < settings.size(); i += ShardCount) {
    const tolvex::Setting& setting = settings[i];
    const std::string symbol = setting.symbol();
    SCOPED_TRACE(symbol);
    const tolvex::Group group = tolvex::get_group(setting);
    ASSERT_TRUE(group.find_setting().has_value());
    EXPECT_EQ(*group.find_setting(), setting);
    // A table Hall symbol rebuilds to itself.
    EXPECT_EQ(group.hall_symbol(), setting.hall);

    const std::vector<std::string> standard = {symbol, "-Standard", "-v", "-AllXYZ", "-Maple",
                                               "-Shelx", "-Schakal", "-hklList"};
    const CliResult full = RunCli(standard);
    EXPECT_EQ(full.Status, 0);
    EXPECT_EQ(full.Out, StandardRun(standard, setting));

    const CliResult listing = RunCli({symbol, "-XYZ"});
    EXPECT_EQ(listing.Out, EchoLine({symbol, "-XYZ"}) + "Space Group  " +
                               tolvex::format_setting(setting) + "\n" +
                               Text(tolvex::format_listing(group, {true, false})));
    ExpectListingFacts(SplitLines(listing.Out), group);

    std::vector<std::string> triplets;
    for (const tolvex::Operation& op : group.operations()) triplets.push_back(op.triplet());
    EXPECT_EQ(triplets, AllXyzTriplets(Text(tolvex::format_all_xyz(group))));

    EXPECT_EQ(RunCli({symbol, "-Space"}).Out, Text(tolvex::format_space(group)));
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, EverySetting, ::testing::Range(0, ShardCount));

}  // namespace
