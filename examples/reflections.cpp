// Example: what the symmetry of a space group says about a few reflections:
// systematic absence, restricted phase, multiplicity and seminvariance.
#include <cstdio>

#include "tolvex/tolvex.h"

int main() {
  const tolvex::Result<tolvex::Group> group = tolvex::find_group("P21/c");
  if (!group) return 1;
  const int indices[][3] = {{0, 1, 0}, {0, 2, 0}, {1, 0, 1}, {1, 0, 2}, {1, 2, 3}};
  for (const auto& hkl : indices) {
    const tolvex::Result<tolvex::Reflection> r =
        tolvex::describe_reflection(*group, hkl[0], hkl[1], hkl[2]);
    if (!r) return 1;
    std::printf("%2d %2d %2d  %s  multiplicity %d", r->h, r->k, r->l,
                r->absent ? "absent " : "present", r->multiplicity);
    if (r->restricted_phase) std::printf("  phase %d/12", *r->restricted_phase);
    if (r->seminvariant) std::printf("  s.i.");
    std::printf("\n");
  }

  // A Hall symbol that cannot be read says where reading stopped.
  const tolvex::Result<tolvex::Group> bad = tolvex::find_group_from_hall("P 2 2 9");
  if (!bad) std::printf("%s at %d\n", bad.error().message.c_str(), bad.error().position);
  return 0;
}
