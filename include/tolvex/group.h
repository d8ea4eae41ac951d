// A space group as an owned value: its operations, centring vectors and
// classification, built from a table setting, a symbol or a Hall symbol.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tolvex/codes.h"
#include "tolvex/export.h"
#include "tolvex/operation.h"
#include "tolvex/result.h"
#include "tolvex/settings.h"

namespace tolvex {

namespace detail {
struct GroupRecord;  // the engine's record of the group, shared by the copies of a value
struct GroupAccess;  // how the library fills a value
}  // namespace detail

// The axis that the listing prints after "Unique Axis": the axis letter ('x',
// 'y', 'z', or 'o' for none of them) and the direction code ('=' along the
// axis, '\'' and '"' for the face diagonals, '|' and '\\' in the plane, '*'
// for a body diagonal); 0 where the group has none.
struct UniqueAxis {
  char axis = 0;
  char direction = 0;
};

// A structure-seminvariant vector with its modulus (0: the value itself, not
// only its residue, is invariant).
struct Seminvariant {
  std::array<int, 3> vector{};
  int modulus = 0;
};

// A value owns its operations and centring vectors; its copies share the
// engine record behind it, which never changes, so a value can be read from
// several threads at once.
class TOLVEX_API Group {
 public:
  // The group with no operations (order 0), which every call that builds a
  // group replaces.
  Group() = default;

  // The full list, in the order of the -AllXYZ export: for each centring
  // vector, the compact list and then (for an implied inversion) its partners.
  const std::vector<Operation>& operations() const { return operations_; }
  // The listing's list: one operation per coset of the centring translations
  // and, when implied_inversion() holds one, of the inversion.
  const std::vector<Operation>& compact_operations() const { return compact_; }
  // The centring translations in twelfths, the zero vector first.
  const std::vector<Translation>& centring_vectors() const { return centring_; }
  // The inversion at the origin that the compact list leaves out, if it does.
  const std::optional<Operation>& implied_inversion() const { return implied_inversion_; }

  LatticeType lattice_type() const { return lattice_; }
  bool is_centrosymmetric() const { return centrosymmetric_; }
  // "Note: Inversion operation off origin" in the listing.
  bool has_inversion_off_origin() const { return inversion_off_origin_; }

  int order() const { return static_cast<int>(operations_.size()); }
  // The order without the centring translations ("Order P"), which is the
  // order of the point group.
  int point_order() const { return point_order_; }
  PointGroup point_group() const { return point_group_; }
  // The Laue group as the listing prints it, with its orientation (-3m1, -31m).
  PointGroup laue_group() const { return laue_group_; }
  LaueClass laue_class() const { return get_laue_class(point_group_); }
  CrystalSystem crystal_system() const { return crystal_system_; }
  UniqueAxis unique_axis() const { return unique_axis_; }
  ExtraInfo extra_info() const { return extra_info_; }

  // The Hall symbol rebuilt from the operations.
  const std::string& hall_symbol() const { return hall_symbol_; }
  // The table setting this group is, if it is one.
  const std::optional<Setting>& find_setting() const { return setting_; }

  // The seminvariant vectors and moduli of the listing, in its order.
  const std::vector<Seminvariant>& seminvariants() const { return seminvariants_; }

  // Equal groups have the same operations in the same basis.
  bool operator==(const Group& other) const { return operations_ == other.operations_; }
  bool operator!=(const Group& other) const { return !(*this == other); }

 private:
  friend struct detail::GroupAccess;

  std::vector<Operation> operations_;
  std::vector<Operation> compact_;
  std::vector<Translation> centring_;
  std::optional<Operation> implied_inversion_;
  LatticeType lattice_ = LatticeType::P;
  bool centrosymmetric_ = false;
  bool inversion_off_origin_ = false;
  int point_order_ = 0;
  PointGroup point_group_ = PointGroup::unknown;
  PointGroup laue_group_ = PointGroup::unknown;
  CrystalSystem crystal_system_ = CrystalSystem::unknown;
  UniqueAxis unique_axis_;
  ExtraInfo extra_info_ = ExtraInfo::none;
  std::string hall_symbol_;
  std::optional<Setting> setting_;
  std::vector<Seminvariant> seminvariants_;
  std::shared_ptr<const detail::GroupRecord> record_;
};

// The group of a table setting. A setting that is not a row of the table (its
// index outside 0..529) is a bug of the caller and gives the empty group.
TOLVEX_API Group get_group(const Setting& setting);

// The group of the setting a symbol names (see find_setting).
TOLVEX_API Result<Group> find_group(std::string_view symbol,
                                    Convention convention = Convention::none);

// The group a Hall symbol spells ("-P 2ybc", "P 4ac 2 (0 0 1)"), or an
// extended Hall symbol "H (V)": the group of H carried by the operator V into
// the setting it names ("P 4 2 (1/2*x+1/2*y,1/2*x-1/2*y,-z)" is " C 4 2"). An
// error carries the position of the character at which reading stopped.
TOLVEX_API Result<Group> find_group_from_hall(std::string_view hall_symbol);

// The group that the operations generate (the list need not be complete, and
// repeats do no harm), in whatever basis of its lattice they are written, as
// the command line's -Ops describes it. In a basis the classification knows
// it is the group of its own Hall symbol (a table setting's when it is one).
// In any other basis (a primitive cell of a centred lattice, axes mixed) its
// hall_symbol() is the extended Hall symbol of its reference setting, its
// operations (and its compact operations) are every operation of the group
// in the given basis, the pure translations first and in an order that the
// list given does not decide, its centring vectors are the translations of
// those pure translations, its lattice type is P, and it names no unique axis
// and has no seminvariant vectors (whether a reflection is a seminvariant is
// still answered, in the reference setting). Fails with the command line's
// message when the operations generate no space group.
TOLVEX_API Result<Group> find_group_from_operations(const std::vector<Operation>& operations);

// The same for coordinate triplets separated by ';' or line ends
// ("x,y,z; -x,y+1/2,-z+1/2"), read as the command line reads them.
TOLVEX_API Result<Group> find_group_from_triplets(std::string_view triplets);

// Whether the group's basis is one the classification knows, with named axes
// (every table setting's, and those of a Hall symbol); false for a group in
// any other basis, as find_group_from_operations describes it.
TOLVEX_API bool has_named_axes(const Group& group);

}  // namespace tolvex
