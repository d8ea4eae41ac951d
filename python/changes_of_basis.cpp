// tolvex.ChangeOfBasis, tolvex.BasisMatrix and tolvex.Cell: exact changes of
// basis between settings with their inverses, applied to groups and unit cells.
#include <pybind11/stl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "binders.h"

namespace tolvex_python {

namespace {

using tolvex::BasisMatrix;
using tolvex::Cell;

// Ten significant digits round what is shown, so two cells that compare unequal can print the same
// text. The buffer holds even the widest values: six numbers of at most 17 characters, ten for the
// separators, twelve for the opening and one for the bracket make 125 of 160.
std::string cell_repr(const Cell& cell) {
  char text[160];
  std::snprintf(text, sizeof text, "tolvex.Cell(%.10g, %.10g, %.10g, %.10g, %.10g, %.10g)", cell.a,
                cell.b, cell.c, cell.alpha, cell.beta, cell.gamma);
  return text;
}

// Iteration, equality and pickling all take their values from here, and unpickling reads them back
// by position, so the order a, b, c, alpha, beta, gamma must stay in step with the restoring
// lambda below.
py::tuple cell_values(const Cell& cell) {
  return py::make_tuple(cell.a, cell.b, cell.c, cell.alpha, cell.beta, cell.gamma);
}

// The cell in the change's old basis: a Cell as it is, or the values a user
// types after -UnitCell=, completed for the crystal system of the source group.
Cell source_cell(const ChangeBetween& self, const py::object& cell) {
  if (py::isinstance<Cell>(cell)) return cell.cast<Cell>();
  // A sequence such as (5, 6, 7, 100) arrives as a vector of four numbers, and a count or value
  // that complete_cell rejects raises tolvex.Error. An object that is no sequence of numbers fails
  // earlier, in the cast, with pybind11's own exception.
  return value_or_raise(tolvex::complete_cell(self.source, cell.cast<std::vector<double>>()));
}

}  // namespace

ChangeBetween change_to_reference(const tolvex::Group& group) {
  // The lambda hands back a Result instead of throwing, so value_or_raise runs only after the
  // interpreter lock is held again. Inside it only C++ values may be touched.
  return value_or_raise(without_gil([&] {
    tolvex::Result<tolvex::Reference> reference = tolvex::find_reference(group);
    // The error is wrapped anew because a Result of one type does not convert to a Result of
    // another; message and position pass through unchanged.
    if (!reference.ok()) return tolvex::Result<ChangeBetween>(reference.error());
    return tolvex::Result<ChangeBetween>(
        ChangeBetween{reference->change, group, tolvex::get_group(reference->setting)});
  }));
}

ChangeBetween change_between(const tolvex::Group& source, const tolvex::Group& target) {
  return value_or_raise(without_gil([&] {
    tolvex::Result<tolvex::ChangeOfBasis> change = tolvex::find_change_of_basis(source, target);
    if (!change.ok()) return tolvex::Result<ChangeBetween>(change.error());
    // Both groups are copied into the result, so it stays valid after the Python objects passed in
    // are gone.
    return tolvex::Result<ChangeBetween>(ChangeBetween{*change, source, target});
  }));
}

// Registers the bare types and must run before bind_changes_of_basis, which looks them up by name
// in the module. The Python name ChangeOfBasis stands for ChangeBetween, the change together with
// its two groups, and not for the library's own type of that name.
void declare_changes_of_basis(py::module_& module) {
  py::class_<BasisMatrix>(
      module, "BasisMatrix",
      "One matrix of a change of basis, exact: a rotation part and a translation\n"
      "part of fractions.Fraction values (held in twelfths and seventy-seconds).");
  py::class_<ChangeBetween>(
      module, "ChangeOfBasis",
      "An exact change of basis with its inverse. matrix carries coordinates of the\n"
      "old basis to the new one; an operation S of the old basis becomes\n"
      "matrix S inverse_matrix. source and target are the groups in the two bases.\n"
      "Made by Group.to_reference() and tolvex.change_of_basis().");
  py::class_<Cell>(module, "Cell",
                   "A unit cell: lengths a, b, c and angles alpha, beta, gamma in degrees.");
}

void bind_changes_of_basis(py::module_& module) {
  // Reopens the class already declared instead of registering it again, since pybind11 refuses a
  // second registration of the same C++ type.
  py::class_<BasisMatrix>(module.attr("BasisMatrix"))
      .def_property_readonly(
          "rotation",
          [](const BasisMatrix& self) {
            return matrix_of(self.rotation, BasisMatrix::rotation_denominator);
          },
          "The rotation part: a 3x3 tuple of Fractions, row by row.")
      .def_property_readonly(
          "translation",
          [](const BasisMatrix& self) {
            return fractions_of(self.translation, BasisMatrix::translation_denominator);
          },
          "The translation part: three Fractions.")
      .def("triplet", &BasisMatrix::triplet,
           "The matrix as the command line prints it after \"CBMx = \" (\"-x+z, y, -x\").")
      .def(
          "__eq__", [](const BasisMatrix& self, const BasisMatrix& other) { return self == other; },
          py::is_operator())
      .def("__hash__",
           [](const BasisMatrix& self) {
             // The hash of the rotation seeds that of the translation, so both parts count, and it
             // works on the integer numerators without building Fractions. From seed 0, a first
             // numerator of 12 gives 0 * 1000003 ^ (12 + 40503) = 40515.
             return hash_combine(hash_combine(0, self.rotation), self.translation);
           })
      .def("__repr__",
           [](const BasisMatrix& self) { return "<tolvex.BasisMatrix " + self.triplet() + ">"; });

  py::class_<ChangeBetween>(module.attr("ChangeOfBasis"))
      .def_property_readonly(
          "matrix", [](const ChangeBetween& self) { return self.change.matrix(); },
          "The matrix from the old basis to the new one, a BasisMatrix.")
      .def_property_readonly(
          "inverse_matrix", [](const ChangeBetween& self) { return self.change.inverse_matrix(); },
          "The matrix back from the new basis to the old one, a BasisMatrix.")
      .def_readonly("source", &ChangeBetween::source, "The group in the old basis.")
      .def_readonly("target", &ChangeBetween::target, "The group in the new basis.")
      .def(
          "triplet", [](const ChangeBetween& self) { return self.change.triplet(); },
          "The matrix as the command line prints it after \"CBMx = \".")
      .def(
          "inverse",
          [](const ChangeBetween& self) {
            // The groups swap places along with the matrices, which keeps source the group in the
            // basis the change leaves.
            return ChangeBetween{self.change.inverse(), self.target, self.source};
          },
          "The change back, from the target's basis to the source's.")
      .def(
          "apply",
          [](const ChangeBetween& self, const tolvex::Group& group) {
            // Only the matrices are used here, so the group may be any group written in the old
            // basis, not just source.
            return value_or_raise(without_gil([&] { return tolvex::apply(self.change, group); }));
          },
          py::arg("group"),
          "The group in the new basis, completed like any other group; apply(source)\n"
          "gives target.")
      .def(
          "apply_cell",
          [](const ChangeBetween& self, const py::object& cell) {
            // This step reads a Python object, so it must run with the interpreter lock held.
            const Cell old_cell = source_cell(self, cell);
            return value_or_raise(tolvex::apply(self.change, self.source, old_cell));
          },
          py::arg("cell"),
          "The unit cell in the new basis. cell is a Cell or the values a user types\n"
          "after -UnitCell= (such as (5, 6, 7, 100)); it is first made to agree with the\n"
          "crystal system of source. Raises tolvex.Error for values that span no cell.")
      .def(
          "verify",
          [](const ChangeBetween& self) {
            // A check that fails to run raises tolvex.Error and is not reported as a mismatch.
            return value_or_raise(without_gil(
                [&] { return tolvex::verify(self.change, self.source, self.target); }));
          },
          "Whether the change carries source onto target, as -Verify checks it.")
      .def(
          "text",
          [](const ChangeBetween& self, bool maple) {
            return value_or_raise(tolvex::format_change_of_basis(self.change, maple));
          },
          py::arg("maple") = false,
          "The pair as the command line prints it (\"   CBMx = ...\", \"InvCBMx = ...\"),\n"
          "as Maple matrices when maple is set.")
      .def(
          "__eq__",
          [](const ChangeBetween& self, const ChangeBetween& other) {
            // Source and target are left out of the comparison: equal matrices between different
            // groups count as equal.
            return self.change == other.change;
          },
          py::is_operator())
      .def("__repr__", [](const ChangeBetween& self) {
        return "<tolvex.ChangeOfBasis " + self.change.triplet() + ">";
      });

  py::class_<Cell>(module.attr("Cell"))
      .def(py::init([](double a, double b, double c, double alpha, double beta, double gamma) {
             // The values are stored as given, and source_cell later passes such a Cell on without
             // completing it. Cell(5, 6, 7) holds 5, 6, 7, 90, 90, 90.
             return Cell{a, b, c, alpha, beta, gamma};
           }),
           py::arg("a"), py::arg("b"), py::arg("c"), py::arg("alpha") = 90.0,
           py::arg("beta") = 90.0, py::arg("gamma") = 90.0,
           "The cell of three lengths and three angles, right angles by default.")
      .def_readonly("a", &Cell::a, "The length of a.")
      .def_readonly("b", &Cell::b, "The length of b.")
      .def_readonly("c", &Cell::c, "The length of c.")
      .def_readonly("alpha", &Cell::alpha, "The angle between b and c, in degrees.")
      .def_readonly("beta", &Cell::beta, "The angle between a and c, in degrees.")
      .def_readonly("gamma", &Cell::gamma, "The angle between a and b, in degrees.")
      .def("__iter__", [](const Cell& self) { return py::iter(cell_values(self)); })
      .def(
          "__eq__",
          [](const Cell& self, const Cell& other) {
            // The comparison is exact, with no tolerance: lengths 5 and 5.0000000001 differ
            // although both print as 5.
            return cell_values(self).equal(cell_values(other));
          },
          py::is_operator())
      .def("__repr__", &cell_repr)
      .def(py::pickle(&cell_values, [](const py::tuple& state) {
        // The state carries full doubles, so a pickled cell keeps the digits that its repr rounds
        // away. The checked access of at() turns a state with fewer than six values into an
        // exception instead of a read past the end.
        const auto v = state.cast<std::vector<double>>();
        return Cell{v.at(0), v.at(1), v.at(2), v.at(3), v.at(4), v.at(5)};
      }));

  // The argument order sets the direction: a becomes source and b target, so swapping them asks
  // for the change back.
  module.def("change_of_basis", &change_between, py::arg("a"), py::arg("b"),
             "The exact change of basis from setting a to setting b, two groups of the\n"
             "same space-group type, through their common reference setting. Raises\n"
             "tolvex.Error when they are not settings of one type.");
}

}  // namespace tolvex_python
