// tolvex.read_file() and tolvex.read_text(): groups from CIF and SHELX files,
// with the cell, the data block and the names the file gives, judged.
#include <pybind11/stl.h>

#include <optional>
#include <string>

#include "binders.h"

namespace tolvex_python {

namespace {

// What a file says, with its name judged once, when the file is read.
struct ReadFile {
  // Kept whole, because the properties below read the group, the cell and the names as written
  // straight from it.
  tolvex::FileGroup file;
  tolvex::FileName name;
};

// Runs the reader and then the judging in one stretch without the interpreter lock, so read must
// not touch Python objects. A failure of read comes back as the Result's error, and value_or_raise
// handles it only once without_gil has returned.
template <typename Read>
ReadFile read_and_judge(Read read) {
  return value_or_raise(without_gil([&]() -> tolvex::Result<ReadFile> {
    tolvex::Result<tolvex::FileGroup> file = read();
    if (!file.ok()) return file.error();
    // The name must be judged before the next line moves the file's contents away.
    tolvex::FileName name = tolvex::judge_file_name(*file);
    return ReadFile{std::move(file).value(), std::move(name)};
  }));
}

// Turns the empty string that stands for a missing entry into nullopt, which Python sees as None.
// A tag present with an empty value therefore reads the same as an absent one.
std::optional<std::string> given(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return text;
}

std::string read_file_repr(const ReadFile& self) {
  std::string text = "<tolvex.FileGroup ";
  if (!self.file.block_name.empty()) text += "data_" + self.file.block_name + " ";
  // The group's part comes from the Python repr of Group, so both reprs stay in step. A block
  // called abc gives "<tolvex.FileGroup data_abc <tolvex.Group ...>>".
  return text + py::repr(py::cast(self.file.group)).cast<std::string>() + ">";
}

}  // namespace

// Registers the type without members. bind_files fetches it back from the module by name, so this
// has to run first.
void declare_files(py::module_& module) {
  py::class_<ReadFile>(
      module, "FileGroup",
      "What a CIF or SHELX file says about its space group: the group its operations\n"
      "generate (in the basis they are written in), the file's cell, the CIF data\n"
      "block read, and the names the file gives, judged against the operations.\n"
      "Made by tolvex.read_file() and tolvex.read_text().");
}

void bind_files(py::module_& module) {
  // Wraps the class object already registered; giving a name and docstring again here would
  // register the C++ type twice, which pybind11 refuses.
  py::class_<ReadFile>(module.attr("FileGroup"))
      .def_property_readonly(
          "group", [](const ReadFile& self) { return self.file.group; },
          "The Group that the file's operations generate, as tolvex.from_operations()\n"
          "gives it.")
      .def_property_readonly(
          "cell", [](const ReadFile& self) { return self.file.cell; },
          "The file's cell (CIF _cell_length_a ... _cell_angle_gamma, SHELX CELL) in\n"
          "the basis of its operations, a Cell, or None when the file gives none.")
      .def_property_readonly(
          "block", [](const ReadFile& self) { return given(self.file.block_name); },
          "The name of the CIF data block read (without \"data_\"); None for SHELX.")
      .def_property_readonly(
          "hermann_mauguin", [](const ReadFile& self) { return given(self.file.hermann_mauguin); },
          "The Hermann-Mauguin name as the file writes it, or None.")
      .def_property_readonly(
          "hall", [](const ReadFile& self) { return given(self.file.hall); },
          "The Hall symbol as the file writes it, or None.")
      .def_property_readonly(
          "number", [](const ReadFile& self) { return given(self.file.number); },
          "The space-group number as the file writes it (a str), or None.")
      .def_property_readonly(
          "name", [](const ReadFile& self) { return given(self.name.name); },
          "The name that is judged: the Hermann-Mauguin name when the file gives one,\n"
          "else the Hall symbol, else the number; None when the file names nothing.")
      .def_property_readonly(
          "named_setting", [](const ReadFile& self) { return self.name.named_setting; },
          "The Setting that name finds (default convention; for a Hall symbol the\n"
          "first row with it), or None.")
      .def_property_readonly(
          "name_agrees",
          [](const ReadFile& self) -> std::optional<bool> {
            // Without a name there is nothing to compare, so the answer is None rather than a
            // False that would read as a disagreement.
            if (self.name.name.empty()) return std::nullopt;
            return self.name.agrees;
          },
          "Whether the group the name names has the same operations as the file's, as\n"
          "the command line's \"Name in file\" line says; None when it names nothing.")
      .def("__repr__", &read_file_repr);

  module.def(
      "read_file",
      [](const py::object& path) {
        // os.fspath returns a str unchanged, asks a path-like object for its path and raises
        // TypeError for anything else. It needs the interpreter, so it is called before the lock
        // is given up.
        const auto text = py::module_::import("os").attr("fspath")(path).cast<std::string>();
        return read_and_judge([&] { return tolvex::read_group_file(text); });
      },
      py::arg("path"),
      "The group of a CIF or a SHELX .ins/.res file (told apart by its content), a\n"
      "FileGroup. path is a str or a path-like object. A CIF gives the first data\n"
      "block with an operation loop; a SHELX file its LATT and SYMM cards. Raises\n"
      "tolvex.Error with the command line's message for a file that cannot be read\n"
      "or whose operations generate no space group.");
  module.def(
      "read_text",
      [](const std::string& text) {
        // Capturing text by reference is enough, since the reader has finished before this call
        // returns.
        return read_and_judge([&] { return tolvex::read_group_text(text); });
      },
      py::arg("text"),
      "The same as read_file() for the text of a CIF or SHELX file held in a str.");
}

}  // namespace tolvex_python
