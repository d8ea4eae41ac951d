// tolvex.Error: the exception a failed call raises in Python, a ValueError
// that carries the command line's message and, for a Hall symbol, the position.
#include <exception>

#include "binders.h"

namespace tolvex_python {

namespace {

constexpr const char* ErrorDoc =
    "A symbol, a Hall symbol, a unit cell or a change of basis that the library\n"
    "cannot use. str(error) and error.message are the message the command line\n"
    "prints (without its \"tolvex: \" prefix), for example\n"
    "\"Error: Unknown Space Group Symbol\". For a Hall symbol, error.position is\n"
    "the 1-based position of the character at which reading stopped; it is None\n"
    "for every other error.";

// Rebuilds the library's error as an instance of tolvex.Error. The type is
// found through the module rather than kept in a static, so that nothing
// outlives the interpreter that made it.
void translate(std::exception_ptr raised) {
  try {
    if (raised) std::rethrow_exception(raised);
  } catch (const RaisedError& raised_error) {
    const tolvex::Error& error = raised_error.error;
    py::object type = py::module_::import("tolvex").attr("Error");
    py::object instance = type(error.message);
    instance.attr("message") = error.message;
    instance.attr("position") = error.position > 0 ? py::object(py::int_(error.position))
                                                   : py::object(py::none());
    PyErr_SetObject(type.ptr(), instance.ptr());
  }
}

}  // namespace

void bind_errors(py::module_& module) {
  PyObject* type = PyErr_NewExceptionWithDoc("tolvex.Error", ErrorDoc, PyExc_ValueError, nullptr);
  if (type == nullptr) throw py::error_already_set();
  py::object error = py::reinterpret_steal<py::object>(type);
  // What an Error made in Python itself holds, until the library fills it in.
  error.attr("message") = "";
  error.attr("position") = py::none();
  module.attr("Error") = error;
  py::register_exception_translator(&translate);
}

}  // namespace tolvex_python
