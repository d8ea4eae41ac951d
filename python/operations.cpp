// tolvex.Operation: one symmetry operation x -> R x + t with an integer
// rotation part and a translation in twelfths, held reduced into the cell.
#include <pybind11/stl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "binders.h"

namespace tolvex_python {

namespace {

using tolvex::Operation;

// The rotation part from three rows of three ints, or nine ints row by row.
tolvex::Rotation rotation_from(const py::sequence& rows) {
  // Both accepted shapes end here as nine ints row by row: ((0, -1, 0), (1, 0, 0), (0, 0, 1)) and
  // (0, -1, 0, 1, 0, 0, 0, 0, 1) give the same matrix.
  std::vector<int> entries;
  if (py::len(rows) == 3) {
    for (const py::handle& row : rows) {
      const auto values = row.cast<std::vector<int>>();
      // Each row is checked on its own, since rows of 2, 3 and 4 entries would also add up to nine
      // and shift entries into the wrong row.
      if (values.size() != 3) throw py::value_error("a rotation part has three rows of three");
      entries.insert(entries.end(), values.begin(), values.end());
    }
  } else {
    entries = rows.cast<std::vector<int>>();
  }
  // This decides for the flat form, and must come before the copy, which writes as many entries as
  // it is given.
  if (entries.size() != 9) throw py::value_error("a rotation part has three rows of three");
  tolvex::Rotation R;
  std::copy(entries.begin(), entries.end(), R.begin());
  // A symmetry operation maps the lattice onto itself, both ways.
  const long det = static_cast<long>(R[0]) * (R[4] * R[8] - R[5] * R[7]) -
                   static_cast<long>(R[1]) * (R[3] * R[8] - R[5] * R[6]) +
                   static_cast<long>(R[2]) * (R[3] * R[7] - R[4] * R[6]);
  // An integer matrix has an integer inverse only when its determinant is +1 or -1. The quarter
  // turn (0, -1, 0, 1, 0, 0, 0, 0, 1) gives 0 + 1 + 0 = 1 and passes; diag(2, 1, 1) gives 2 and is
  // refused.
  if (det != 1 && det != -1)
    throw py::value_error("the determinant of a rotation part is +1 or -1, not " +
                          std::to_string(det));
  return R;
}

// The translation in twelfths from three numbers (Fraction, int, float or a
// text such as "1/2"), each a whole number of twelfths.
tolvex::Translation translation_from(const py::sequence& values) {
  if (py::len(values) != 3) throw py::value_error("a translation has three components");
  // Python's Fraction does the parsing and the exact arithmetic, so no rounding hides a value that
  // is off. The float 0.5 is exactly 1/2 and passes, but 1/3 as a float is not a whole number of
  // twelfths and is refused; the text "1/3" passes.
  py::object Fraction = py::module_::import("fractions").attr("Fraction");
  tolvex::Translation T;
  for (std::size_t i = 0; i < 3; ++i) {
    // "1/2" becomes 6 and "-1/4" becomes -3, both with denominator 1; "1/8" becomes 3/2 and is
    // refused below.
    const py::object twelfths = Fraction(values[i]) * py::int_(Operation::denominator);
    if (twelfths.attr("denominator").cast<long>() != 1)
      throw py::value_error("translations are held in twelfths: " +
                            py::str(values[i]).cast<std::string>() + " is not a multiple of 1/12");
    // The value is not reduced into the cell here: "5/4" is kept as 15, and the constructor
    // binding calls wrapped() for that.
    T[i] = twelfths.attr("numerator").cast<int>();
  }
  return T;
}

}  // namespace

void declare_operations(py::module_& module) {
  py::class_<Operation>(
      module, "Operation",
      "A symmetry operation x -> R x + t, exact: the rotation part R as three rows\n"
      "of ints, the translation t as three fractions.Fraction values in [0, 1).\n"
      "a * b is a after b, with its translation reduced into the cell again; equal\n"
      "operations have equal hashes, so they can be kept in sets.");
}

void bind_operations(py::module_& module) {
  // Takes hold of the class that declare_operations registered; registering the same C++ type a
  // second time would make pybind11 raise an error.
  py::class_<Operation> operation(module.attr("Operation"));
  operation
      .def(py::init([](const py::sequence& rotation, const py::sequence& translation) {
             // Reducing at construction makes translations of 5/4 and 1/4 give the same operation,
             // which comparison and hashing rely on.
             return Operation(rotation_from(rotation), translation_from(translation)).wrapped();
           }),
           py::arg("rotation") = py::make_tuple(py::make_tuple(1, 0, 0), py::make_tuple(0, 1, 0),
                                                py::make_tuple(0, 0, 1)),
           py::arg("translation") = py::make_tuple(0, 0, 0),
           "The operation of a rotation part (three rows of three ints, determinant\n"
           "+1 or -1) and a translation (three numbers, each a multiple of 1/12:\n"
           "Fraction, int, float or text such as \"1/2\"), reduced into the cell.\n"
           "Without arguments, the identity.")
      .def_property_readonly(
          "rotation", [](const Operation& self) { return matrix_of(self.rotation(), 1); },
          "The rotation part: a 3x3 tuple of ints, row by row.")
      .def_property_readonly(
          "translation",
          [](const Operation& self) {
            return fractions_of(self.translation(), Operation::denominator);
          },
          "The translation part: three fractions.Fraction values in [0, 1).")
      .def_property_readonly("determinant", &Operation::determinant,
                             "+1 for a proper rotation, -1 for an improper one.")
      .def(
          "triplet",
          [](const Operation& self, const std::string& separator, bool upper_case, bool decimals,
             bool translation_first) {
            // The style is filled by position, and three of its fields are bools: a change in the
            // order of TripletStyle's fields would compile and swap the options silently.
            return self.triplet(
                tolvex::TripletStyle{separator, upper_case, decimals, translation_first});
          },
          py::arg("separator") = ", ", py::arg("upper_case") = false, py::arg("decimals") = false,
          py::arg("translation_first") = false,
          "The operation as a coordinate triplet, \"-x, y+1/2, -z+1/2\" by default, with\n"
          "each translation written between -5/12 and 1/2 as the listing writes it;\n"
          "upper_case gives \"X\", decimals \"0.5\", translation_first \"1/2+x\".")
      .def(
          "inverse", [](const Operation& self) { return self.inverse().wrapped(); },
          "The inverse operation, reduced into the cell.")
      .def(
          "__mul__",
          [](const Operation& self, const Operation& other) { return (self * other).wrapped(); },
          py::is_operator())
      .def(
          "__eq__", [](const Operation& self, const Operation& other) { return self == other; },
          py::is_operator())
      .def("__hash__", [](const Operation& self) { return hash_operation(0, self); })
      .def("__str__", [](const Operation& self) { return self.triplet(); })
      .def("__repr__",
           [](const Operation& self) { return "<tolvex.Operation " + self.triplet() + ">"; })
      .def(py::pickle(
          [](const Operation& self) {
            // The state is the same pair of plain Python values the constructor accepts, so a
            // pickle does not depend on the C++ layout.
            return py::make_tuple(matrix_of(self.rotation(), 1),
                                  fractions_of(self.translation(), Operation::denominator));
          },
          [](const py::tuple& state) {
            // Reading back runs the constructor's checks again, so a state with a bad determinant
            // or an odd fraction raises ValueError. The translation is restored as it was stored,
            // without another wrapped().
            return Operation(rotation_from(state[0]), translation_from(state[1]));
          }));
}

}  // namespace tolvex_python
