// tolvex.Group: a space group with its operations, classification,
// seminvariants, reflections, reference setting and exports, and the lookups.
#include <pybind11/stl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "binders.h"

namespace tolvex_python {

namespace {

using tolvex::Group;

// Reads one string member of the table setting, chosen by a member pointer so that several
// properties share the check for a missing setting. The string is copied out, and a group outside
// the table gives nullopt, hence None.
std::optional<std::string> from_setting(const Group& group, std::string tolvex::Setting::*field) {
  const std::optional<tolvex::Setting>& setting = group.find_setting();
  if (!setting) return std::nullopt;
  return (*setting).*field;
}

// The table setting of the group or, for a group in a basis of its own, that
// of its reference setting: the number and Schoenflies symbol of both agree.
tolvex::Setting type_setting(const Group& group) {
  // A table setting is answered at once; only a group without one pays for the reference search
  // below, and it pays again on each access, because nothing is stored here.
  if (group.find_setting()) return *group.find_setting();
  // The Setting is returned by value, so it does not depend on the temporary search result it is
  // taken from. A failed search raises instead of giving a number.
  return value_or_raise(without_gil([&] { return tolvex::find_reference(group); })).setting;
}

// Joins up to two characters, the axis first and the direction second. Axis 'y' with direction '='
// gives "y", and axis 'o' with direction '*' gives "*".
std::optional<std::string> unique_axis_text(const Group& group) {
  // As the listing prints it: 'o' (an axis along no basis vector) and '='
  // (the plain direction of the axis) add nothing for a reader.
  const tolvex::UniqueAxis axis = group.unique_axis();
  // A zero character means that the part is not set. Only when both are zero does the group have
  // no unique axis, which becomes None.
  if (axis.axis == 0 && axis.direction == 0) return std::nullopt;
  std::string text;
  if (axis.axis != 0 && axis.axis != 'o') text += axis.axis;
  if (axis.direction != 0 && axis.direction != '=') text += axis.direction;
  return text;
}

// The words are part of the Python interface, so renaming an enumerator must leave them alone. The
// switch has no default, which lets a compiler warn when a new enumerator is not handled; such a
// value would fall through to nullopt.
std::optional<std::string> extra_info_text(tolvex::ExtraInfo info) {
  switch (info) {
    case tolvex::ExtraInfo::enantiomorphic: return std::string("enantiomorphic");
    case tolvex::ExtraInfo::obverse: return std::string("obverse");
    case tolvex::ExtraInfo::reverse: return std::string("reverse");
    case tolvex::ExtraInfo::none: break;
  }
  return std::nullopt;
}

// A group in the table shows its symbol, Hermann-Mauguin name and Hall symbol, as in
// "<tolvex.Group 14:b1 P 1 21/c 1 (-P 2ybc)>". Any other group has only the Hall symbol to show.
std::string group_repr(const Group& group) {
  const std::optional<tolvex::Setting>& setting = group.find_setting();
  if (!setting) return "<tolvex.Group (" + group.hall_symbol() + ")>";
  return "<tolvex.Group " + setting->symbol() + " " + setting->hermann_mauguin + " (" +
         group.hall_symbol() + ")>";
}

// Feeds each operation's result in as the seed of the next, so the order of operations() can
// affect the hash. Python requires equal groups to hash alike, so groups that compare equal must
// also list their operations in the same order.
std::size_t group_hash(const Group& group) {
  std::size_t seed = 0;
  for (const tolvex::Operation& op : group.operations())
    seed = hash_operation(seed, op);
  return seed;
}

// A pickled group: its table setting, which rebuilds it exactly (rows that
// share a Hall symbol stay apart), or else its operations.
py::tuple group_state(const Group& group) {
  // Exactly one of the two entries is not None, and group_from_state tells the forms apart by the
  // first. The index refers to a row of get_settings(), so reordering that table would change what
  // existing pickles mean.
  if (group.find_setting()) return py::make_tuple(group.find_setting()->index, py::none());
  return py::make_tuple(py::none(), group.operations());
}

// The inverse of group_state; the two must change together. An index of 0 is a valid row, which is
// why the test is for None and not for a false value.
Group group_from_state(const py::tuple& state) {
  if (!state[0].is_none())
    return tolvex::get_group(tolvex::get_settings().at(state[0].cast<std::size_t>()));
  // The operations are converted to C++ values while the interpreter lock is still held; only the
  // search on the next line runs without it.
  const auto operations = state[1].cast<std::vector<tolvex::Operation>>();
  return value_or_raise(without_gil([&] { return tolvex::find_group_from_operations(operations); }));
}

// The one path by which the methods below ask about a reflection. It works out the full
// description each time, so a caller who wants several facts about the same h k l does better to
// call reflection() once. The interpreter lock is kept, unlike in the group searches.
tolvex::Reflection reflection_of(const Group& group, int h, int k, int l) {
  return value_or_raise(tolvex::describe_reflection(group, h, k, l));
}

// A restricted phase shift is counted in twelfths, as the hkl listing's "r/12".
constexpr int PhaseDenominator = 12;

// The test asks whether a restriction exists, not whether the shift is nonzero: a shift of 0 gives
// Fraction(0), while a free phase gives None. A stored 3 becomes Fraction(3, 12), which Python
// reduces to 1/4. Python code should compare with None, because Fraction(0) is also false.
py::object phase_of(const tolvex::Reflection& reflection) {
  if (!reflection.restricted_phase) return py::none();
  return fraction(*reflection.restricted_phase, PhaseDenominator);
}

std::string seminvariant_repr(const tolvex::Seminvariant& s) {
  return "<tolvex.Seminvariant (" + std::to_string(s.vector[0]) + ", " +
         std::to_string(s.vector[1]) + ", " + std::to_string(s.vector[2]) + ") modulus " +
         std::to_string(s.modulus) + ">";
}

// Optional facts are added only when they hold. The phase keeps its twelfths here, so a shift of 6
// is shown as "phase 6/12", although the property gives Fraction(1, 2).
std::string reflection_repr(const tolvex::Reflection& r) {
  std::string text = "<tolvex.Reflection " + std::to_string(r.h) + " " + std::to_string(r.k) +
                     " " + std::to_string(r.l) + " multiplicity " + std::to_string(r.multiplicity);
  if (r.absent) text += " absent";
  if (r.restricted_phase)
    text += " phase " + std::to_string(*r.restricted_phase) + "/" + std::to_string(PhaseDenominator);
  if (r.seminvariant) text += " s.i.";
  return text + ">";
}

// An export of the group as a string; the formatting does enough work to let
// other threads run meanwhile.
template <typename Format>
std::string text_of(const Group& group, Format format) {
  // The formatter returns a Result, so an export that fails raises like any other call. It runs
  // without the interpreter lock and must therefore work on the C++ group alone.
  return value_or_raise(without_gil([&] { return format(group); }));
}

// Operations given as triplets and as Operation values: the values are written
// as triplets too, which keeps them exact, so that a message counts the
// operations as they were given.
Group group_of_operations(const py::object& operations) {
  // A str must be caught first, because it is itself iterable: the loop below would take "x,y,z"
  // apart into single characters. The library splits the text into triplets instead.
  if (py::isinstance<py::str>(operations)) {
    const auto text = operations.cast<std::string>();
    return value_or_raise(without_gil([&] { return tolvex::find_group_from_triplets(text); }));
  }
  // Both forms are collected in one pass, since whether a text item follows is not known until the
  // end and the argument may be an iterator that can be read only once.
  std::vector<tolvex::Operation> values;
  std::string triplets;
  bool any_text = false;
  // Any iterable will do, including a tuple or a generator; an object that cannot be iterated over
  // makes Python raise TypeError.
  for (const py::handle& item : operations) {
    if (py::isinstance<py::str>(item)) {
      // One text item is enough to send the whole list through the triplet reader, as values then
      // holds only part of the operations.
      any_text = true;
      triplets += item.cast<std::string>();
    } else if (py::isinstance<tolvex::Operation>(item)) {
      values.push_back(item.cast<tolvex::Operation>());
      triplets += values.back().triplet();
    } else {
      // A wrong item is a mistake in the call and not in the symmetry, so it raises TypeError
      // rather than tolvex.Error. The item's repr is put in the message to show which one it was.
      throw py::type_error("an operation is a coordinate triplet (a str) or an Operation, not " +
                           py::repr(item).cast<std::string>());
    }
    // Ends each item's line so that neighbours do not run together: "x,y,z" followed by "-x,-y,-z"
    // is passed on as two lines.
    triplets += '\n';
  }
  // With Operation values alone the triplets are dropped and the values are used directly, with no
  // text to read back. An empty list also comes this way, with an empty vector.
  if (!any_text)
    return value_or_raise(
        without_gil([&] { return tolvex::find_group_from_operations(values); }));
  return value_or_raise(without_gil([&] { return tolvex::find_group_from_triplets(triplets); }));
}

}  // namespace

// Only creates the types. pybind11 writes argument and return types into a function's signature
// text when the function is defined, so types declared before any binding appear there under their
// Python names. bind_groups then looks all three up in the module.
void declare_groups(py::module_& module) {
  py::class_<Group>(
      module, "Group",
      "A space group in one basis, exact and immutable: its operations, centring\n"
      "vectors and classification, what its symmetry says about reflections, its\n"
      "change of basis to the reference setting and its exports. Made by\n"
      "tolvex.lookup(), tolvex.from_hall(), tolvex.from_operations(),\n"
      "tolvex.read_file() or Setting.group(); groups can be shared between threads\n"
      "and pickled. Two groups are equal when they have the same operations in the\n"
      "same basis; len(g) is the order, and iterating over g or asking op in g goes\n"
      "through its operations.");
  py::class_<tolvex::Seminvariant>(
      module, "Seminvariant",
      "A structure-seminvariant vector with its modulus: the phase of a reflection\n"
      "h whose products with every vector are 0 modulo their moduli does not depend\n"
      "on the choice among the permissible origins (modulus 0: the value itself).");
  py::class_<tolvex::Reflection>(
      module, "Reflection",
      "What the symmetry of a group says about one reflection h k l.");
}

void bind_groups(py::module_& module) {
  // Continues the class made in declare_groups, which must have run already, or the attribute
  // lookup fails.
  py::class_<tolvex::Seminvariant>(module.attr("Seminvariant"))
      .def_property_readonly(
          "vector",
          [](const tolvex::Seminvariant& s) {
            // A tuple is built from the three numbers, so Python code gets a copy that it cannot
            // change.
            return py::make_tuple(s.vector[0], s.vector[1], s.vector[2]);
          },
          "The vector, three ints.")
      .def_readonly("modulus", &tolvex::Seminvariant::modulus,
                    "Its modulus; 0 when the value itself is invariant.")
      .def("__repr__", &seminvariant_repr);

  py::class_<tolvex::Reflection>(module.attr("Reflection"))
      .def_readonly("h", &tolvex::Reflection::h, "The first index.")
      .def_readonly("k", &tolvex::Reflection::k, "The second index.")
      .def_readonly("l", &tolvex::Reflection::l, "The third index.")
      .def_readonly("absent", &tolvex::Reflection::absent, "Systematically absent.")
      .def_property_readonly("restricted_phase", &phase_of,
                             "None when symmetry leaves the phase free; otherwise the shift r/12\n"
                             "(a Fraction, the \"r/12\" of the hkl listing) that an operation\n"
                             "carrying h to -h adds: the phase is r/12 of a half turn, or that\n"
                             "plus a half turn.")
      .def_readonly("multiplicity", &tolvex::Reflection::multiplicity,
                    "The number of equivalent reflections, Friedel mates included.")
      .def_readonly("seminvariant", &tolvex::Reflection::seminvariant,
                    "A structure seminvariant: its phase does not depend on the origin.")
      .def("__repr__", &reflection_repr);

  // Held in a named variable, from which the long chain of definitions below hangs. Most
  // properties come from the group on access; those that return an optional give None when it is
  // empty.
  py::class_<Group> group(module.attr("Group"));
  group
      .def_property_readonly(
          "setting", [](const Group& self) { return self.find_setting(); },
          "The table setting this group is (a Setting), or None when it is none of them.")
      .def_property_readonly(
          "symbol",
          [](const Group& self) -> std::optional<std::string> {
            // symbol() is a method and not a data member, so from_setting cannot serve here and
            // the missing setting is checked by hand.
            if (!self.find_setting()) return std::nullopt;
            return self.find_setting()->symbol();
          },
          "The number with the extension of the table setting (\"14:b1\"), or None.")
      .def_property_readonly(
          "number", [](const Group& self) { return type_setting(self).number; },
          "The space-group number, 1..230 (for a group that is no table setting, that\n"
          "of its reference setting).")
      .def_property_readonly(
          "schoenflies", [](const Group& self) { return type_setting(self).schoenflies; },
          "The Schoenflies symbol (\"C2h^5\"), which every setting of a number shares.")
      .def_property_readonly(
          "hermann_mauguin",
          [](const Group& self) { return from_setting(self, &tolvex::Setting::hermann_mauguin); },
          "The Hermann-Mauguin symbol of the table setting (\"P 1 21/c 1\"), or None.")
      .def_property_readonly(
          "extension",
          [](const Group& self) { return from_setting(self, &tolvex::Setting::extension); },
          "The setting extension of the table setting (\"b1\"; \"\" when the number has\n"
          "one setting), or None.")
      .def_property_readonly("hall", &Group::hall_symbol,
                             "The Hall symbol rebuilt from the operations (\"-P 2ybc\"); for a\n"
                             "group in a basis without named axes, the extended Hall symbol\n"
                             "\"H (V)\" of its reference setting carried into that basis by V,\n"
                             "which tolvex.from_hall() reads back.")
      .def_property_readonly("has_named_axes", &tolvex::has_named_axes,
                             "False for a group in a basis the classification does not know\n"
                             "(a primitive cell of a centred lattice, axes mixed): it then has\n"
                             "no setting, unique axis or seminvariant vectors, its lattice type\n"
                             "is P and its centring vectors are its pure translations.")
      .def_property_readonly(
          "point_group", [](const Group& self) { return std::string(get_name(self.point_group())); },
          "The point group as the listing names it, with its orientation (\"2/m\", \"321\").")
      .def_property_readonly(
          "crystal_class",
          [](const Group& self) { return tolvex::get_class_number(self.point_group()); },
          "The crystal class, 1..32.")
      .def_property_readonly(
          "laue_group", [](const Group& self) { return std::string(get_name(self.laue_group())); },
          "The Laue group as the listing prints it, with its orientation (\"-3m1\").")
      .def_property_readonly(
          "laue_class", [](const Group& self) { return std::string(get_name(self.laue_class())); },
          "The Laue class, one of the eleven (\"-3m\").")
      .def_property_readonly(
          "crystal_system",
          [](const Group& self) { return std::string(get_name(self.crystal_system())); },
          "The crystal system as the listing names it (\"Monoclinic\").")
      .def_property_readonly(
          "lattice_type",
          [](const Group& self) { return std::string(1, static_cast<char>(self.lattice_type())); },
          "The centring letter: P, A, B, C, I, R, S, T or F.")
      .def_property_readonly("unique_axis", &unique_axis_text,
                             "The unique axis as the listing prints it (\"y\", \"z\", \"*\"), or None.")
      .def_property_readonly(
          "extra_info", [](const Group& self) { return extra_info_text(self.extra_info()); },
          "\"enantiomorphic\", \"obverse\" or \"reverse\" as the listing's extra line says,\n"
          "or None.")
      .def_property_readonly("is_centrosymmetric", &Group::is_centrosymmetric,
                             "Whether the group holds the inversion at the origin or off it.")
      .def_property_readonly("has_inversion_off_origin", &Group::has_inversion_off_origin,
                             "Whether the group's inversion lies off the origin.")
      .def_property_readonly("order", &Group::order, "The number of operations.")
      .def_property_readonly("order_p", &Group::point_order,
                             "The order without the centring translations: that of the point group.")
      .def_property_readonly(
          "centring_vectors",
          [](const Group& self) {
            // A new list is made on each access, so changing it in Python leaves the group as it
            // was. The integer parts are divided by Operation::denominator, the unit in which
            // translations are stored, and come out as reduced Fractions.
            py::list vectors;
            for (const tolvex::Translation& t : self.centring_vectors())
              vectors.append(fractions_of(t, tolvex::Operation::denominator));
            return vectors;
          },
          "The centring translations as tuples of Fractions, the zero vector first.")
      .def_property_readonly("operations", &Group::operations,
                             "Every operation, in the order of the -AllXYZ export: for each\n"
                             "centring vector, the compact list and then the inversion partners.")
      .def_property_readonly("compact_operations", &Group::compact_operations,
                             "The listing's operations: one per coset of the centring\n"
                             "translations and of an implied inversion.")
      .def_property_readonly("implied_inversion", &Group::implied_inversion,
                             "The inversion at the origin that the compact list leaves out, or None.")
      .def_property_readonly("seminvariants", &Group::seminvariants,
                             "The structure-seminvariant vectors and moduli, in the listing's order.")
      .def("reflection", &reflection_of, py::arg("h"), py::arg("k"), py::arg("l"),
           "Everything the symmetry says about the reflection h k l, as a Reflection.")
      .def(
          "is_absent",
          [](const Group& self, int h, int k, int l) { return reflection_of(self, h, k, l).absent; },
          py::arg("h"), py::arg("k"), py::arg("l"),
          "Whether symmetry makes the reflection h k l systematically absent.")
      .def(
          "phase_restriction",
          [](const Group& self, int h, int k, int l) {
            // The same conversion as Reflection.restricted_phase, so both ways of asking give the
            // same Fraction or None.
            return phase_of(reflection_of(self, h, k, l));
          },
          py::arg("h"), py::arg("k"), py::arg("l"),
          "None when symmetry leaves the phase of h k l free, else the shift r/12 (a\n"
          "Fraction): the phase is r/12 of a half turn or that plus a half turn.")
      .def(
          "multiplicity",
          [](const Group& self, int h, int k, int l) {
            return reflection_of(self, h, k, l).multiplicity;
          },
          py::arg("h"), py::arg("k"), py::arg("l"),
          "The number of reflections equivalent to h k l, Friedel mates included.")
      .def(
          "is_seminvariant",
          [](const Group& self, int h, int k, int l) {
            return reflection_of(self, h, k, l).seminvariant;
          },
          py::arg("h"), py::arg("k"), py::arg("l"),
          "Whether h k l is a structure seminvariant; in a basis without named axes\n"
          "the reflection is carried into the reference setting and tested there.")
      .def(
          "to_reference",
          &change_to_reference,
          "The exact change of basis from this group's basis to the reference setting\n"
          "of its space-group type (a ChangeOfBasis whose target is that setting's group).")
      .def(
          "reference_setting",
          [](const Group& self) {
            // The same search as change_to_reference's name suggests is not assumed here:
            // find_reference is called directly, and only the setting is kept from its result.
            return value_or_raise(without_gil([&] { return tolvex::find_reference(self); }))
                .setting;
          },
          "The reference setting of the group's space-group type, a Setting.")
      .def(
          "change_to",
          &change_between,
          py::arg("other"),
          "The exact change of basis from this setting to other, a setting of the same\n"
          "space-group type (tolvex.change_of_basis(self, other)).")
      .def(
          "cell",
          [](const Group& self, const py::args& values) {
            // Takes any number of positional values and leaves it to complete_cell to decide
            // whether they suit this group. The conversion to doubles comes first, so a value that
            // is not a number fails before the group is consulted.
            return value_or_raise(tolvex::complete_cell(self, values.cast<std::vector<double>>()));
          },
          "The unit cell from the values a user types after -UnitCell=: a, b, c, alpha,\n"
          "beta, gamma, of which the crystal system needs only some (g.cell(5, 6, 7, 100)\n"
          "for a monoclinic cell, the monoclinic angle fourth); a group in a basis without\n"
          "named axes takes all six. Raises tolvex.Error when the values do not fit the\n"
          "crystal system or span no cell.")
      .def(
          "listing",
          [](const Group& self, bool operations, bool verbose) {
            // The two flags fill ListingOptions by position. Both are bools, so exchanging them
            // would still compile but would swap the triplets with the verbose output.
            return text_of(self, [&](const Group& g) {
              return tolvex::format_listing(g, tolvex::ListingOptions{operations, verbose});
            });
          },
          py::arg("operations") = false, py::arg("verbose") = false,
          "The listing from \"Point Group\" on; operations adds the triplets (-XYZ),\n"
          "verbose each operation's classification and matrix (-v).")
      .def(
          "all_xyz", [](const Group& self) { return text_of(self, tolvex::format_all_xyz); },
          "Every operation as a triplet, as -AllXYZ prints them.")
      .def(
          "maple", [](const Group& self) { return text_of(self, tolvex::format_maple); },
          "The operations as Maple matrices (-Maple).")
      .def(
          "space", [](const Group& self) { return text_of(self, tolvex::format_space); },
          "The group as an AVS Space file (-Space).")
      .def(
          "shelx", [](const Group& self) { return text_of(self, tolvex::format_shelx); },
          "The LATT and SYMM cards of a SHELX file (-Shelx).")
      .def(
          "schakal", [](const Group& self) { return text_of(self, tolvex::format_schakal); },
          "The operations in Schakal's form (-Schakal).")
      .def(
          "hkl_list",
          [](const Group& self, int max_h, int max_k, int max_l, bool verbose) {
            // The limits and the flag also go in by position and must keep the order of the
            // HklListOptions members. Its three limits are all ints, so a mix-up would pass
            // unnoticed by the compiler.
            return text_of(self, [&](const Group& g) {
              return tolvex::format_hkl_list(
                  g, tolvex::HklListOptions{max_h, max_k, max_l, verbose});
            });
          },
          py::arg("max_h") = 4, py::arg("max_k") = 4, py::arg("max_l") = 4,
          py::arg("verbose") = false,
          "The hkl listing of -hklList with indices up to the limits; verbose adds the\n"
          "absent reflections.")
      .def(
          "__eq__", [](const Group& self, const Group& other) { return self == other; },
          py::is_operator())
      .def("__hash__", &group_hash)
      .def("__len__", &Group::order)
      .def(
          "__iter__",
          [](const Group& self) {
            // The Python iterator walks the group's own vector, so operations() has to return a
            // reference: begin and end of two separate copies would not belong together. The
            // keep_alive below ties the group's life to the iterator's, as in
            // iter(lookup("P21/c")), where nothing else holds the group.
            return py::make_iterator(self.operations().begin(), self.operations().end());
          },
          py::keep_alive<0, 1>())
      .def("__contains__",
           [](const Group& self, const tolvex::Operation& op) {
             // Bound by reference to avoid copying the list for each membership test.
             const std::vector<tolvex::Operation>& ops = self.operations();
             // The operation is brought into its wrapped() form before the search, so one written
             // differently but wrapping to a listed operation counts as a member. The stored
             // operations must be in that form too, or they would not be found. The scan is linear
             // in the order of the group.
             return std::find(ops.begin(), ops.end(), op.wrapped()) != ops.end();
           })
      .def("__repr__", &group_repr)
      .def(py::pickle(&group_state, &group_from_state));

  // Found by name in the table of settings, in contrast to from_hall and from_operations, which
  // build the group from what they are given.
  module.def(
      "lookup",
      [](const py::object& symbol, const std::optional<std::string>& convention) {
        // The symbol is taken as a Python object so that a plain number such as 15 is accepted
        // beside a str. Both arguments are turned into C++ values here, before the lock is
        // released, because symbol_of handles a Python object.
        const std::string text = symbol_of(symbol);
        const tolvex::Convention chosen = convention_of(convention);
        return value_or_raise(without_gil([&] { return tolvex::find_group(text, chosen); }));
      },
      py::arg("symbol"), py::arg("convention") = py::none(),
      "The group of the setting a symbol names (see find_setting): lookup(\"P21/c\"),\n"
      "lookup(15, convention=\"VolI\"). Raises tolvex.Error\n"
      "\"Error: Unknown Space Group Symbol\" when the table has no such setting.");
  module.def(
      "from_hall",
      [](const std::string& hall) {
        // Only the C++ string is used while the lock is released; an error is raised after it has
        // been taken back.
        return value_or_raise(without_gil([&] { return tolvex::find_group_from_hall(hall); }));
      },
      py::arg("hall"),
      "The group a Hall symbol spells (\"-P 2ybc\", \"P 4ac 2 (0 0 1)\"). Raises\n"
      "tolvex.Error with the message and the position of the character at which\n"
      "reading stopped.");
  // Bound directly to the function above, which takes an untyped object, so pybind11 does no
  // conversion of its own and group_of_operations decides which forms are accepted.
  module.def(
      "from_operations", &group_of_operations, py::arg("operations"),
      "The group that symmetry operations generate (the list need not be complete;\n"
      "repeats do no harm), in whatever basis of its lattice they are written:\n"
      "from_operations([\"x,y,z\", \"-x,y+1/2,-z+1/2\"]). operations is a list of\n"
      "coordinate triplets as crystallographers write them (\"-x+1/2, y, -z\",\n"
      "\"1/2+X,Y,1/2-Z\", decimals such as 0.25), of Operation values, or of both,\n"
      "or one str of triplets separated by ';' or line ends. In a basis without\n"
      "named axes (a primitive cell of a centred lattice, axes mixed) the group's\n"
      "hall is the extended Hall symbol of its reference setting, it has no\n"
      "setting, unique axis or seminvariant vectors, and has_named_axes is False.\n"
      "Raises tolvex.Error with the command line's message for a triplet that\n"
      "cannot be read or operations that generate no space group.");
}

}  // namespace tolvex_python
