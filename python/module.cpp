// The Python module tolvex: exact space groups for scripts, built on the
// library's public interface and nothing else.
#include "binders.h"

// Builds the Python module in two passes: the declare functions first create the classes, then the
// bind functions fetch them back from the module and add their methods. Swapping the passes fails
// at import, since bind_settings and bind_operations look up Setting and Operation as module
// attributes.
PYBIND11_MODULE(tolvex, module) {
  namespace tp = tolvex_python;
  module.doc() =
      "Exact space groups: every one of the 530 table settings by any symbol, groups\n"
      "from Hall symbols, from lists of operations in any basis and from CIF and\n"
      "SHELX files, their operations as exact integer matrices and fractions,\n"
      "classification, structure seminvariants, reflection conditions, exact changes\n"
      "of basis to the reference setting and between settings, and the exports of\n"
      "the command line.\n"
      "\n"
      "    >>> import tolvex\n"
      "    >>> g = tolvex.lookup(\"P21/c\")\n"
      "    >>> g\n"
      "    <tolvex.Group 14:b1 P 1 21/c 1 (-P 2ybc)>\n"
      "    >>> [op.triplet() for op in g.operations]\n"
      "    ['x, y, z', '-x, y+1/2, -z+1/2', '-x, -y, -z', 'x, -y+1/2, z+1/2']\n"
      "    >>> g.to_reference().triplet()\n"
      "    'x, y, z'\n"
      "    >>> tolvex.from_operations([\"x,y,z\", \"-x,y+1/2,-z+1/2\", \"-x,-y,-z\"]) == g\n"
      "    True\n"
      "\n"
      "Failures raise tolvex.Error, a ValueError.";
  module.attr("__version__") = std::string(tolvex::get_version());

  tp::bind_errors(module);
  // With every class registered before a method is bound, a method may take or return a type of
  // another group, and pybind11 can write that type's Python name into the signature.
  tp::declare_settings(module);
  tp::declare_operations(module);
  tp::declare_groups(module);
  tp::declare_changes_of_basis(module);
  tp::declare_files(module);
  tp::bind_settings(module);
  tp::bind_operations(module);
  tp::bind_groups(module);
  tp::bind_changes_of_basis(module);
  tp::bind_files(module);
}
