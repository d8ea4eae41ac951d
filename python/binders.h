// What the files of the Python module share: the functions that add each part
// of the surface to the module, and the conversions between exact values and Python.
#pragma once

#include <pybind11/pybind11.h>

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "tolvex/tolvex.h"

namespace tolvex_python {

namespace py = pybind11;

// The parts of the module, each in its own file. Every class is declared
// before any method is added, so that the signatures help() shows name the
// Python classes (Setting.group() returns a Group, Group.setting a Setting).
void bind_errors(py::module_& module);
void declare_settings(py::module_& module);
void declare_operations(py::module_& module);
void declare_groups(py::module_& module);
void declare_changes_of_basis(py::module_& module);
void declare_files(py::module_& module);
void bind_settings(py::module_& module);
void bind_operations(py::module_& module);
void bind_groups(py::module_& module);
void bind_changes_of_basis(py::module_& module);
void bind_files(py::module_& module);

// A change of basis with the groups on its two sides, so that a unit cell can
// be carried through it and the change checked without naming them again.
struct ChangeBetween {
  tolvex::ChangeOfBasis change;
  tolvex::Group source;  // the group in the basis the change leaves
  tolvex::Group target;  // the group in the basis it arrives at
};

// The change from a group to its reference setting, and between two settings
// of one space-group type; both raise tolvex.Error when there is none.
ChangeBetween change_to_reference(const tolvex::Group& group);
ChangeBetween change_between(const tolvex::Group& source, const tolvex::Group& target);

// A failed call of the library on its way to Python, where it becomes
// tolvex.Error. The library itself never throws: only the module turns its
// error values into the exception that Python callers expect.
struct RaisedError {
  tolvex::Error error;
};

template <typename T>
T value_or_raise(tolvex::Result<T>&& result) {
  if (!result.ok()) throw RaisedError{result.error()};
  return std::move(result).value();
}

// Runs work with the interpreter lock released, for the calls that complete
// groups or search for settings; work must not touch Python objects.
template <typename Work>
auto without_gil(Work&& work) {
  py::gil_scoped_release release;
  return work();
}

// The text of a symbol given as a str or as an int (a space-group number).
std::string symbol_of(const py::handle& symbol);

// The convention of a symbol lookup from None, "VolA" or "VolI" (any case).
tolvex::Convention convention_of(const std::optional<std::string>& name);

// numerator/denominator as fractions.Fraction.
py::object fraction(long numerator, long denominator);
// A vector of numerators over one denominator as a tuple of Fractions.
py::tuple fractions_of(const std::array<int, 3>& numerators, int denominator);
// A 3x3 matrix, row by row, as a tuple of three row tuples; of ints when the
// denominator is 1, of Fractions otherwise.
py::tuple matrix_of(const std::array<int, 9>& numerators, int denominator);

// Hash of a run of integers, for the values that Python keeps in sets.
template <std::size_t N>
std::size_t hash_combine(std::size_t seed, const std::array<int, N>& values) {
  for (int value : values) seed = seed * 1000003u ^ static_cast<std::size_t>(value + 0x9e37);
  return seed;
}

inline std::size_t hash_operation(std::size_t seed, const tolvex::Operation& op) {
  return hash_combine(hash_combine(seed, op.rotation()), op.translation());
}

}  // namespace tolvex_python
