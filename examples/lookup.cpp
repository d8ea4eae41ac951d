// Example: looks up a space group by any of its symbols, prints its listing as
// the command line does, then its operations exact: integer rotation, twelfths.
#include <cstdio>

#include "tolvex/tolvex.h"

int main(int argc, char** argv) {
  const char* symbol = argc > 1 ? argv[1] : "P21/c";
  const tolvex::Result<tolvex::Group> group = tolvex::find_group(symbol);
  if (!group) {
    std::fprintf(stderr, "lookup: %s\n", group.error().message.c_str());
    return 1;
  }
  // A group found by a symbol is always a setting of the table.
  std::printf("Space Group  %s\n", tolvex::format_setting(*group->find_setting()).c_str());
  const tolvex::Result<std::string> listing = tolvex::format_listing(*group, {true, false});
  if (!listing) return 1;
  std::printf("%s", listing->c_str());

  std::printf("%s: %d operations, point group %s\n", group->hall_symbol().c_str(), group->order(),
              std::string(tolvex::get_name(group->point_group())).c_str());
  for (const tolvex::Operation& op : group->operations()) {
    const tolvex::Rotation& r = op.rotation();
    const tolvex::Translation& t = op.translation();
    std::printf("%-24s [%2d %2d %2d | %2d %2d %2d | %2d %2d %2d] + (%d %d %d)/%d\n",
                op.triplet().c_str(), r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], t[0],
                t[1], t[2], tolvex::Operation::denominator);
  }
  return 0;
}
