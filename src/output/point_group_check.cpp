// Whether the rotation parts of a list of operations, with their negatives, form a point
// group that the list covers evenly, checked on the classes of rotations modulo the sign.
#include "output/point_group_check.h"

#include <cstdint>
#include <cstdlib>

namespace tolvex {

namespace {

// A rotation is held by the row vector (1, 2^15, 2^30) times it: each
// component carries one column in three balanced digits of base 2^15. While
// every entry stays below 2^14 in size the key names the matrix, and the key
// of a product A B is the key of A times B, nine multiplications.
constexpr int MaxEntry = 64;  // so that products stay below 3 * 64 * 64 < 2^14
constexpr std::int64_t KeyBase = std::int64_t{1} << 15;
using RotationKey = std::array<std::int64_t, 3>;

RotationKey KeyOf(const RotMx& R) {
  RotationKey key{};
  for (int j = 0; j < 3; ++j)
    key[static_cast<std::size_t>(j)] = R[j] + KeyBase * R[3 + j] + KeyBase * KeyBase * R[6 + j];
  return key;
}

RotationKey KeyTimes(const RotationKey& key, const RotMx& R) {
  RotationKey product{};
  for (int j = 0; j < 3; ++j)
    product[static_cast<std::size_t>(j)] = key[0] * R[j] + key[1] * R[3 + j] + key[2] * R[6 + j];
  return product;
}

// The classes {R, -R} met so far, with a small open-addressed table over
// them: R and -R hash alike, so a probe from the slot of R meets its class
// before an empty slot.
constexpr int MaxClasses = 24;
constexpr int SlotBits = 6;
constexpr int SlotCount = 1 << SlotBits;

struct RotationClasses {
  int Count;
  std::array<RotationKey, MaxClasses> Key;
  std::array<const RotMx*, MaxClasses> Rotation;
  std::array<int, MaxClasses> Listed;
  std::array<signed char, SlotCount> Slots;  // -1 empty, else a class
};

unsigned SignFreeSlot(const RotationKey& key) {
  const std::uint64_t u = static_cast<std::uint64_t>(key[0]) +
                          3u * static_cast<std::uint64_t>(key[1]) +
                          7u * static_cast<std::uint64_t>(key[2]);
  const std::uint64_t even = u < 0u - u ? u : 0u - u;  // the same for -R
  return static_cast<unsigned>((even * 0x9E3779B97F4A7C15u) >> (64 - SlotBits));
}

bool SameUpToSign(const RotationKey& a, const RotationKey& b) {
  return (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) ||
         (a[0] == -b[0] && a[1] == -b[1] && a[2] == -b[2]);
}

// The class of the key, or -1 with slot at the empty place where it would go.
int FindClass(const RotationClasses& classes, const RotationKey& key, unsigned& slot) {
  for (slot = SignFreeSlot(key); classes.Slots[slot] >= 0; slot = (slot + 1) % SlotCount) {
    const int c = classes.Slots[slot];
    if (SameUpToSign(classes.Key[static_cast<std::size_t>(c)], key)) return c;
  }
  return -1;
}

bool IsSmallUnimodular(const RotMx& R) {
  for (const int e : R)
    if (std::abs(e) > MaxEntry) return false;
  const int d = RotationDeterminant(R);
  return d == 1 || d == -1;
}

}  // namespace

bool RotationsFormPointGroup(const Tolvex& group) {
  if (group.ListSize < 1 || group.ListSize > MaxGroupOperations ||
      !SameRotation(group.ListSeitzMx[0].R, IdentityRotMx)) return false;
  RotationClasses classes{};
  classes.Slots.fill(-1);
  for (int i = 0; i < group.ListSize; ++i) {
    const RotMx& R = group.ListSeitzMx[i].R;
    if (!IsSmallUnimodular(R)) return false;
    const RotationKey key = KeyOf(R);
    unsigned slot = 0;
    int c = FindClass(classes, key, slot);
    if (c < 0) {
      if (classes.Count == MaxClasses) return false;
      c = classes.Count++;
      classes.Slots[slot] = static_cast<signed char>(c);
      classes.Key[static_cast<std::size_t>(c)] = key;
      classes.Rotation[static_cast<std::size_t>(c)] = &R;
    }
    ++classes.Listed[static_cast<std::size_t>(c)];
  }
  for (int c = 1; c < classes.Count; ++c)
    if (classes.Listed[static_cast<std::size_t>(c)] != classes.Listed[0]) return false;

  // The classes are closed under products when each is a product of some of
  // them, the generators, and each generator times any class is a class: then
  // every s = g1 ... gk takes the set of classes into itself. A class becomes
  // a generator when the earlier ones do not reach it; the identity (class 0)
  // is reached by the empty product.
  std::array<std::array<signed char, MaxClasses>, MaxClasses> times{};  // by generator, then class
  int generatorCount = 0;
  std::array<bool, MaxClasses> reached{};
  reached[0] = true;
  for (int g = 1; g < classes.Count; ++g) {
    if (reached[static_cast<std::size_t>(g)]) continue;
    std::array<signed char, MaxClasses>& row = times[static_cast<std::size_t>(generatorCount++)];
    // Every product, its entries below 2^14, is found by its key exactly
    // when it is listed up to sign.
    const RotationKey& key = classes.Key[static_cast<std::size_t>(g)];
    for (int x = 0; x < classes.Count; ++x) {
      unsigned slot = 0;
      const int c = FindClass(classes, KeyTimes(key, *classes.Rotation[static_cast<std::size_t>(x)]), slot);
      if (c < 0) return false;
      row[static_cast<std::size_t>(x)] = static_cast<signed char>(c);
    }
    // The products of the generators so far, from the identity on.
    for (bool grown = true; grown;) {
      grown = false;
      for (int x = 0; x < classes.Count; ++x) {
        if (!reached[static_cast<std::size_t>(x)]) continue;
        for (int n = 0; n < generatorCount; ++n) {
          bool& y = reached[static_cast<std::size_t>(times[static_cast<std::size_t>(n)][static_cast<std::size_t>(x)])];
          grown = grown || !y;
          y = true;
        }
      }
    }
  }
  return true;
}

}  // namespace tolvex
