// Example: looks up a space group by any of its symbols and prints its setting,
// its classification and its operations, exact and as triplets.
#include <cstdio>

#include "tolvex/tolvex.h"

int main(int argc, char** argv) {
  const char* symbol = argc > 1 ? argv[1] : "P21/c";
  const tolvex::Result<tolvex::Group> group = tolvex::find_group(symbol);
  if (!group) {
    std::fprintf(stderr, "lookup: %s\n", group.error().message.c_str());
    return 1;
  }
  if (group->find_setting())
    std::printf("Space Group  %s\n", tolvex::format_setting(*group->find_setting()).c_str());
  std::printf("Hall symbol  %s\n", group->hall_symbol().c_str());
  std::printf("Point group  %s, %s\n", std::string(tolvex::get_name(group->point_group())).c_str(),
              std::string(tolvex::get_name(group->crystal_system())).c_str());
  std::printf("Order        %d\n", group->order());
  for (const tolvex::Operation& op : group->operations()) {
    const tolvex::Rotation& r = op.rotation();
    const tolvex::Translation& t = op.translation();
    std::printf("%-24s [%2d %2d %2d | %2d %2d %2d | %2d %2d %2d] + (%d %d %d)/%d\n",
                op.triplet().c_str(), r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], t[0],
                t[1], t[2], tolvex::Operation::denominator);
  }
  return 0;
}
