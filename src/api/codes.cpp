// The names of the typed codes as the listing prints them, and the crystal
// class and Laue class of each point group.
#include "tolvex/codes.h"

#include <array>

#include "data/group_names.h"

namespace tolvex {

namespace {

// The engine's point-group codes in the order of the PointGroup values, which
// is also the order of the engine's point-group names.
constexpr std::array<int, 41> PointGroupCodes = {
    PG_Unknown, PG_1,      PG_Bar1,   PG_2,     PG_m,      PG_2_m,    PG_222,    PG_mm2,
    PG_mmm,     PG_4,      PG_Bar4,   PG_4_m,   PG_422,    PG_4mm,    PG_Bar42m, PG_Bar4m2,
    PG_4_mmm,   PG_3,      PG_Bar3,   PG_321,   PG_312,    PG_32,     PG_3m1,    PG_31m,
    PG_3m,      PG_Bar3m1, PG_Bar31m, PG_Bar3m, PG_6,      PG_Bar6,   PG_6_m,    PG_622,
    PG_6mm,     PG_Bar6m2, PG_Bar62m, PG_6_mmm, PG_23,     PG_m3,     PG_432,    PG_Bar43m,
    PG_m3m,
};

// The point group that names each Laue class.
constexpr std::array<PointGroup, 12> LaueClassNames = {
    PointGroup::unknown,  PointGroup::pg_1bar,   PointGroup::pg_2_m,   PointGroup::pg_mmm,
    PointGroup::pg_4_m,   PointGroup::pg_4_mmm,  PointGroup::pg_3bar,  PointGroup::pg_3barm,
    PointGroup::pg_6_m,   PointGroup::pg_6_mmm,  PointGroup::pg_m3bar, PointGroup::pg_m3barm,
};

int CodeOf(PointGroup pointGroup) {
  const auto index = static_cast<std::size_t>(pointGroup);
  return index < PointGroupCodes.size() ? PointGroupCodes[index] : PG_Unknown;
}

}  // namespace

std::string_view get_name(CrystalSystem system) {
  const auto index = static_cast<std::size_t>(system);
  return index < XtalSystemNames.size() ? XtalSystemNames[index] : XtalSystemNames[0];
}

std::string_view get_name(PointGroup pointGroup) { return PointGroupName(CodeOf(pointGroup)); }

std::string_view get_name(LaueClass laueClass) {
  const auto index = static_cast<std::size_t>(laueClass);
  return get_name(index < LaueClassNames.size() ? LaueClassNames[index] : PointGroup::unknown);
}

int get_class_number(PointGroup pointGroup) { return PointGroupNumber(CodeOf(pointGroup)); }

LaueClass get_laue_class(PointGroup pointGroup) {
  return static_cast<LaueClass>(LaueNumber(CodeOf(pointGroup)));
}

}  // namespace tolvex
