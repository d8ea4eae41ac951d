// Exact numbers between the library and Python: twelfths and seventy-seconds
// become fractions.Fraction, integer rotation parts tuples of ints.
#include "binders.h"

namespace tolvex_python {

py::object fraction(long numerator, long denominator) {
  // The module is cached by the interpreter after its first import.
  return py::module_::import("fractions").attr("Fraction")(numerator, denominator);
}

py::tuple fractions_of(const std::array<int, 3>& numerators, int denominator) {
  py::object Fraction = py::module_::import("fractions").attr("Fraction");
  return py::make_tuple(Fraction(numerators[0], denominator), Fraction(numerators[1], denominator),
                        Fraction(numerators[2], denominator));
}

py::tuple matrix_of(const std::array<int, 9>& numerators, int denominator) {
  py::tuple rows(3);
  for (std::size_t row = 0; row < 3; ++row) {
    py::tuple entries(3);
    for (std::size_t column = 0; column < 3; ++column) {
      const int value = numerators[3 * row + column];
      entries[column] = denominator == 1 ? py::object(py::int_(value)) : fraction(value, denominator);
    }
    rows[row] = entries;
  }
  return rows;
}

}  // namespace tolvex_python
