// The table of the 530 settings in Python: tolvex.Setting, tolvex.table(),
// tolvex.find_setting() and the table listings as strings.
#include <pybind11/stl.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "binders.h"

namespace tolvex_python {

namespace {

// Takes its argument by value and changes that copy, so convention_of can still quote the name as
// the caller typed it.
std::string lower_case(std::string text) {
  // std::tolower is defined only for EOF and values that fit an unsigned char; a plain char may be
  // negative for bytes beyond ASCII, hence the unsigned parameter.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// For the first setting of number 14 this gives <tolvex.Setting 14:b1 P 1 21/c 1 (-P 2ybc)>.
std::string setting_repr(const tolvex::Setting& setting) {
  return "<tolvex.Setting " + setting.symbol() + " " + setting.hermann_mauguin + " (" +
         setting.hall + ")>";
}

}  // namespace

// Turns a Python argument into the text the lookup reads: 14 becomes "14", and a str passes
// unchanged. In Python bool is a subclass of int, so it is excluded by name; otherwise True would
// be looked up as "True" instead of raising TypeError.
std::string symbol_of(const py::handle& symbol) {
  // A number is the symbol of its digits, as typed on the command line.
  if (py::isinstance<py::int_>(symbol) && !py::isinstance<py::bool_>(symbol))
    return py::str(symbol).cast<std::string>();
  if (py::isinstance<py::str>(symbol)) return symbol.cast<std::string>();
  throw py::type_error("a space-group symbol is a str or an int");
}

// None and the empty string both mean that no convention was chosen. Other names are compared
// without regard to case, so "vola" and "VolA" are the same, and an unknown name raises
// ValueError.
tolvex::Convention convention_of(const std::optional<std::string>& name) {
  if (!name || name->empty()) return tolvex::Convention::none;
  // The command line's options without their dash; -Vol1 is another name of -VolI.
  const std::string key = lower_case(*name);
  if (key == "vola") return tolvex::Convention::vol_a;
  if (key == "voli" || key == "vol1") return tolvex::Convention::vol_i;
  throw py::value_error("convention must be None, \"VolA\" or \"VolI\", not \"" + *name + "\"");
}

void declare_settings(py::module_& module) {
  py::class_<tolvex::Setting>(module, "Setting",
                              "One row of the table of 530 space-group settings: its number,\n"
                              "setting extension, Schoenflies, Hermann-Mauguin and Hall symbols.\n"
                              "str() gives the row as the command line prints it after\n"
                              "\"Space Group  \".");
}

void bind_settings(py::module_& module) {
  // Requires declare_settings to have run on this module; otherwise the attribute is missing and
  // the import fails.
  py::class_<tolvex::Setting> setting(module.attr("Setting"));
  setting
      .def_readonly("index", &tolvex::Setting::index, "The position in the table, 0..529.")
      .def_readonly("number", &tolvex::Setting::number, "The space-group number, 1..230.")
      .def_readonly("extension", &tolvex::Setting::extension,
                    "The setting extension (\"b1\", \"1cab\", \"H\"); empty when the number has "
                    "one setting.")
      .def_readonly("schoenflies", &tolvex::Setting::schoenflies,
                    "The Schoenflies symbol, such as \"C2h^5\".")
      .def_readonly("hermann_mauguin", &tolvex::Setting::hermann_mauguin,
                    "The Hermann-Mauguin symbol, the full one for monoclinic groups "
                    "(\"P 1 21/c 1\").")
      .def_readonly("hall", &tolvex::Setting::hall, "The Hall symbol, such as \"-P 2ybc\".")
      .def_property_readonly("symbol", &tolvex::Setting::symbol,
                             "The number with its extension: \"14:b1\", \"68:1cab\", \"230\".")
      .def(
          "group",
          [](const tolvex::Setting& self) {
            // The lambda works on C++ data alone, as code run without the GIL must; self stays
            // alive because the Python caller holds it during the call.
            return without_gil([&] { return tolvex::get_group(self); });
          },
          "The group of this setting, with its operations and classification.")
      .def("__str__", &tolvex::format_setting)
      .def("__repr__", &setting_repr)
      .def(py::pickle([](const tolvex::Setting& self) { return py::make_tuple(self.index); },
                      [](const py::tuple& state) {
                        // A pickle holds only the position in the table, so it names the same
                        // setting only while the order of the rows stays the same. at() checks the
                        // range, and an index past the end raises IndexError.
                        return tolvex::get_settings().at(state[0].cast<std::size_t>());
                      }))
      .def(
          "__eq__",
          [](const tolvex::Setting& self, const tolvex::Setting& other) { return self == other; },
          py::is_operator())
      .def("__hash__", [](const tolvex::Setting& self) { return std::hash<int>()(self.index); });

  // The conversion builds a new Python list on each call, so a script may sort or shorten it
  // without touching the library's table.
  module.def(
      "table", [] { return tolvex::get_settings(); },
      "Every setting of the table, in table order: a list of 530 Setting values.");
  module.def(
      "find_setting",
      [](const py::object& symbol, const std::optional<std::string>& convention) {
        // Arguments of the wrong kind raise TypeError or ValueError before the lookup runs; a
        // symbol that matches no row comes back as a failed result, which value_or_raise turns
        // into the Python exception.
        return value_or_raise(tolvex::find_setting(symbol_of(symbol), convention_of(convention)));
      },
      py::arg("symbol"), py::arg("convention") = py::none(),
      "The setting a symbol names: a number (14 or \"14\"), a number with an extension\n"
      "(\"14:c1\"), a Schoenflies symbol (\"C2h^5\") or a Hermann-Mauguin symbol, short\n"
      "or full, with or without blanks and extension (\"P21/c\", \"P 1 21/n 1\",\n"
      "\"C2/m:c2\", \"R-3:H\"). convention is None (the default choice among equivalent\n"
      "settings), \"VolA\" or \"VolI\", as the command-line options of those names.\n"
      "Raises tolvex.Error \"Error: Unknown Space Group Symbol\" when no row matches.");
  module.def(
      "table_listing",
      [](int number, const std::optional<std::string>& convention) {
        // The convention is converted before the GIL is released, so a bad name is reported first.
        // The number is passed on without a check here.
        const tolvex::TableListingOptions options{number, convention_of(convention)};
        // Only the formatting runs without the GIL; value_or_raise sees the result after
        // without_gil has returned, so a failure is raised with the GIL held again.
        return value_or_raise(without_gil([&] { return tolvex::format_table(options); }));
      },
      py::arg("number") = 0, py::arg("convention") = py::none(),
      "The table listing of -ListTable as a string: number 0 gives the help text\n"
      "and the whole table, 1..230 the settings of that number; the convention\n"
      "(None, \"VolA\", \"VolI\") chooses the monoclinic and rhombohedral rows shown.");
  module.def(
      "cif_table", [] { return value_or_raise(without_gil(tolvex::format_cif_table)); },
      "The table of settings in CIF form, as -CIF prints it.");
}

}  // namespace tolvex_python
