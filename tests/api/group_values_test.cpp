// Invariants of the values the library hands out, for every table setting:
// the operations form the group, the compact form spells it, and every change
// of basis carries the group onto the setting it names.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tolvex/tolvex.h"

namespace {

using OperationKey = std::tuple<tolvex::Rotation, tolvex::Translation>;

OperationKey Key(const tolvex::Operation& op) { return {op.rotation(), op.translation()}; }

std::set<OperationKey> KeysOf(const std::vector<tolvex::Operation>& operations) {
  std::set<OperationKey> keys;
  for (const tolvex::Operation& op : operations) keys.insert(Key(op));
  return keys;
}

// Closure under the product, inverses, the identity, no repeats, and the full
// list spelt by compact list, centring vectors and implied inversion.
void ExpectGroupAxioms(const tolvex::Group& group) {
  const std::vector<tolvex::Operation>& ops = group.operations();
  const std::set<OperationKey> keys = KeysOf(ops);
  EXPECT_EQ(keys.size(), ops.size());
  EXPECT_EQ(ops.front(), tolvex::Operation());
  for (const tolvex::Operation& a : ops) {
    EXPECT_EQ((a * a.inverse()).wrapped(), tolvex::Operation());
    EXPECT_TRUE(keys.count(Key(a.inverse().wrapped()))) << a.triplet();
    for (const tolvex::Operation& b : ops)
      if (!keys.count(Key((a * b).wrapped()))) {
        ADD_FAILURE() << a.triplet() << " times " << b.triplet() << " leaves the group";
        return;
      }
  }
  std::set<OperationKey> spelt;
  const tolvex::Rotation identity = tolvex::Operation().rotation();
  for (const tolvex::Translation& c : group.centring_vectors())
    for (const tolvex::Operation& op : group.compact_operations()) {
      const tolvex::Operation centring(identity, c);
      spelt.insert(Key((centring * op).wrapped()));
      if (group.implied_inversion())
        spelt.insert(Key((centring * *group.implied_inversion() * op).wrapped()));
    }
  EXPECT_EQ(spelt, keys);
  EXPECT_EQ(group.order(),
            group.point_order() * static_cast<int>(group.centring_vectors().size()));
}

TEST(GroupValues, EverySettingIsAGroupAndReachesItsReference) {
  const std::vector<tolvex::Setting> settings = tolvex::get_settings();
  std::vector<tolvex::Group> firstOfNumber(231);
  for (const tolvex::Setting& setting : settings) {
    SCOPED_TRACE(setting.symbol());
    const tolvex::Group group = tolvex::get_group(setting);
    ExpectGroupAxioms(group);

    // The Hall symbol, the printed symbol and the number all read back into the group.
    const tolvex::Result<tolvex::Group> fromHall = tolvex::find_group_from_hall(setting.hall);
    ASSERT_TRUE(fromHall.ok()) << fromHall.error().message;
    EXPECT_EQ(*fromHall, group);
    const tolvex::Result<tolvex::Group> fromSymbol = tolvex::find_group(setting.symbol());
    ASSERT_TRUE(fromSymbol.ok()) << fromSymbol.error().message;
    EXPECT_EQ(*fromSymbol, group);

    // The change of basis to the reference setting carries the group onto it.
    const tolvex::Result<tolvex::Reference> reference = tolvex::find_reference(group);
    ASSERT_TRUE(reference.ok()) << reference.error().message;
    EXPECT_EQ(reference->setting.number, setting.number);
    const tolvex::Group referenceGroup = tolvex::get_group(reference->setting);
    const tolvex::Result<tolvex::Group> moved = tolvex::apply(reference->change, group);
    ASSERT_TRUE(moved.ok()) << moved.error().message;
    EXPECT_EQ(*moved, referenceGroup);
    const tolvex::Result<bool> verified = tolvex::verify(reference->change, group, referenceGroup);
    EXPECT_TRUE(verified.ok() && verified.value());
    // ... and its inverse carries the reference back.
    const tolvex::Result<tolvex::Group> back =
        tolvex::apply(reference->change.inverse(), referenceGroup);
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_EQ(*back, group);

    // Between two settings of one number, both ways.
    tolvex::Group& first = firstOfNumber[static_cast<std::size_t>(setting.number)];
    if (first.order() == 0) first = group;
    const tolvex::Result<tolvex::ChangeOfBasis> change = tolvex::find_change_of_basis(first, group);
    ASSERT_TRUE(change.ok()) << change.error().message;
    const tolvex::Result<tolvex::Group> there = tolvex::apply(*change, first);
    ASSERT_TRUE(there.ok()) << there.error().message;
    EXPECT_EQ(*there, group);
    const tolvex::Result<tolvex::Group> home = tolvex::apply(change->inverse(), group);
    ASSERT_TRUE(home.ok()) << home.error().message;
    EXPECT_EQ(*home, first);
  }
}

TEST(GroupValues, SettingsOfDifferentNumbersHaveNoChangeOfBasis) {
  const tolvex::Result<tolvex::Group> a = tolvex::find_group("P21/c");
  const tolvex::Result<tolvex::Group> b = tolvex::find_group("P2/c");
  ASSERT_TRUE(a.ok() && b.ok());
  EXPECT_FALSE(tolvex::find_change_of_basis(*a, *b).ok());
  const tolvex::Result<bool> same = tolvex::verify(tolvex::ChangeOfBasis(), *a, *b);
  ASSERT_TRUE(same.ok());
  EXPECT_FALSE(same.value());
}

// Reflections in P21/c: 0k0 with k odd and h0l with l odd are absent (the
// screw axis along b and the glide plane with translation c/2), every phase
// of the centrosymmetric group is restricted, the general multiplicity is 4,
// and the seminvariants are the reflections with h, k and l all even.
TEST(GroupValues, ReflectionsOfP21c) {
  const tolvex::Result<tolvex::Group> group = tolvex::find_group("P21/c");
  ASSERT_TRUE(group.ok());
  struct Case {
    int h, k, l;
    bool absent;
    int multiplicity;
    bool seminvariant;
  };
  const Case cases[] = {
      {0, 1, 0, true, 2, false},  {0, 2, 0, false, 2, true}, {1, 0, 1, true, 2, false},
      {1, 0, 2, false, 2, false}, {2, 0, 2, false, 2, true}, {1, 2, 3, false, 4, false},
      {2, 2, 2, false, 4, true},  {0, 0, 0, false, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + " " + std::to_string(c.k) + " " + std::to_string(c.l));
    const tolvex::Result<tolvex::Reflection> r =
        tolvex::describe_reflection(*group, c.h, c.k, c.l);
    ASSERT_TRUE(r.ok()) << r.error().message;
    EXPECT_EQ(r->absent, c.absent);
    EXPECT_EQ(r->multiplicity, c.multiplicity);
    EXPECT_EQ(r->seminvariant, c.seminvariant);
    EXPECT_EQ(r->restricted_phase.has_value(), !c.absent);
    if (!c.absent) {
      EXPECT_EQ(*r->restricted_phase, 0);
    }
  }
}

// In P43 (no inversion) only reflections that an operation turns into their
// negatives have a restricted phase: the hk0 zone, through the twofold along c.
TEST(GroupValues, RestrictedPhasesWithoutInversion) {
  const tolvex::Result<tolvex::Group> group = tolvex::find_group("P43");
  ASSERT_TRUE(group.ok());
  EXPECT_FALSE(tolvex::describe_reflection(*group, 1, 2, 3)->restricted_phase.has_value());
  EXPECT_TRUE(tolvex::describe_reflection(*group, 1, 2, 0)->restricted_phase.has_value());
  EXPECT_TRUE(tolvex::describe_reflection(*group, 0, 0, 1)->absent);
  EXPECT_FALSE(tolvex::describe_reflection(*group, 0, 0, 4)->absent);
}

TEST(GroupValues, OperationArithmeticAndTriplets) {
  // A glide-screw pair of P21/c and the fourfold screw of P41.
  const tolvex::Operation glide({-1, 0, 0, 0, 1, 0, 0, 0, -1}, {0, 6, 6});
  const tolvex::Operation fourfold({0, -1, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 3});
  EXPECT_EQ(glide.triplet(), "-x, y+1/2, -z+1/2");
  EXPECT_EQ(fourfold.triplet(), "-y, x, z+1/4");
  EXPECT_EQ((glide * glide), tolvex::Operation({1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 12, 0}));
  EXPECT_EQ((glide * glide).wrapped(), tolvex::Operation());
  EXPECT_EQ(fourfold * fourfold * fourfold * fourfold,
            tolvex::Operation({1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 12}));
  EXPECT_EQ(fourfold.inverse(), tolvex::Operation({0, 1, 0, -1, 0, 0, 0, 0, 1}, {0, 0, -3}));
  EXPECT_EQ(fourfold.inverse().wrapped().triplet(), "y, -x, z-1/4");
  const tolvex::Operation inversion({-1, 0, 0, 0, -1, 0, 0, 0, -1}, {6, 0, 0});
  EXPECT_EQ(inversion.determinant(), -1);
  EXPECT_EQ(inversion * inversion.inverse(), tolvex::Operation());

  tolvex::TripletStyle style;
  style.separator = ",";
  style.upper_case = true;
  EXPECT_EQ(glide.triplet(style), "-X,Y+1/2,-Z+1/2");
  // Decimal fractions drop the leading zero.
  style.decimals = true;
  EXPECT_EQ(glide.triplet(style), "-X,Y+.5,-Z+.5");
  style.decimals = false;
  style.translation_first = true;
  EXPECT_EQ(glide.triplet(style), "-X,1/2+Y,1/2-Z");
}

// The names of the codes are the listing's, and the point groups fall into
// the 32 crystal classes and the 11 Laue classes.
TEST(GroupValues, CodesNameTheClasses) {
  std::set<std::string> names;
  std::set<int> classes;
  for (int i = 1; i <= static_cast<int>(tolvex::PointGroup::pg_m3barm); ++i) {
    const auto pointGroup = static_cast<tolvex::PointGroup>(i);
    names.insert(std::string(tolvex::get_name(pointGroup)));
    classes.insert(tolvex::get_class_number(pointGroup));
    EXPECT_NE(tolvex::get_laue_class(pointGroup), tolvex::LaueClass::unknown);
  }
  EXPECT_EQ(names.size(), 40u);
  EXPECT_EQ(classes.size(), 32u);
  EXPECT_EQ(*classes.begin(), 1);
  EXPECT_EQ(*classes.rbegin(), 32);
  EXPECT_EQ(tolvex::get_name(tolvex::PointGroup::pg_4barm2), "-4m2");
  EXPECT_EQ(tolvex::get_name(tolvex::LaueClass::lc_3barm), "-3m");
  EXPECT_EQ(tolvex::get_name(tolvex::CrystalSystem::trigonal), "Trigonal");
  EXPECT_EQ(tolvex::get_laue_class(tolvex::PointGroup::pg_31m), tolvex::LaueClass::lc_3barm);
  EXPECT_EQ(tolvex::get_class_number(tolvex::PointGroup::pg_312),
            tolvex::get_class_number(tolvex::PointGroup::pg_321));
}

}  // namespace
