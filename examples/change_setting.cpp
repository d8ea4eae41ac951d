// Example: the exact change of basis between two settings of one space group,
// checked on the groups and applied to a unit cell of the first setting.
#include <cstdio>

#include "tolvex/tolvex.h"

int main() {
  const tolvex::Result<tolvex::Group> a = tolvex::find_group("P21/c");
  const tolvex::Result<tolvex::Group> b = tolvex::find_group("P 1 21/n 1");
  if (!a || !b) return 1;
  const tolvex::Result<tolvex::ChangeOfBasis> change = tolvex::find_change_of_basis(*a, *b);
  if (!change) {
    std::fprintf(stderr, "change_setting: %s\n", change.error().message.c_str());
    return 1;
  }
  std::printf("%s -> %s\n", a->hall_symbol().c_str(), b->hall_symbol().c_str());
  std::printf("%s", tolvex::format_change_of_basis(*change).value().c_str());
  const tolvex::Result<bool> verified = tolvex::verify(*change, *a, *b);
  std::printf("verified: %s\n", verified.ok() && verified.value() ? "yes" : "no");

  // a, b, c and the monoclinic angle: the other angles follow from the group.
  const tolvex::Result<tolvex::Cell> cellA = tolvex::complete_cell(*a, {5, 6, 7, 100});
  if (!cellA) return 1;
  const tolvex::Result<tolvex::Cell> cellB = tolvex::apply(*change, *a, *cellA);
  if (!cellB) return 1;
  for (const tolvex::Cell* cell : {&cellA.value(), &cellB.value()})
    std::printf("cell %.6g %.6g %.6g %.6g %.6g %.6g\n", cell->a, cell->b, cell->c, cell->alpha,
                cell->beta, cell->gamma);

  // A cell that no crystal can have is an error value, not a crash.
  const tolvex::Result<tolvex::Cell> flat = tolvex::complete_cell(*a, {5, 6, 7, 90, 180, 90});
  std::printf("flat cell: %s\n", flat.ok() ? "accepted" : flat.error().message.c_str());
  return 0;
}
