# The module documents itself: every public class, method and function has a
# docstring, and the examples in the module's own docstring run as shown.
import doctest
import inspect
import pydoc

import tolvex


def public_names(owner):
    return [name for name in dir(owner) if not name.startswith("_")]


def described(name, value):
    """Whether the docstring says more than the signature that pybind11 writes."""
    lines = [line for line in (value.__doc__ or "").splitlines() if line.strip()]
    return any(not line.startswith(name + "(") for line in lines)


def test_every_public_name_has_a_docstring():
    undocumented = []
    for name in public_names(tolvex):
        value = getattr(tolvex, name)
        if name == "__version__" or not (inspect.isclass(value) or callable(value)):
            continue
        if not described(name, value):
            undocumented.append(name)
        if inspect.isclass(value) and value is not tolvex.Error:
            for member in public_names(value):
                if not described(member, getattr(value, member)):
                    undocumented.append(name + "." + member)
    assert undocumented == []


def test_the_module_examples_run_as_shown():
    finder = doctest.DocTestFinder(exclude_empty=True)
    runner = doctest.DocTestRunner()
    for test in finder.find(tolvex.__doc__, "tolvex", globs={}):
        runner.run(test)
    assert runner.summarize(verbose=False).failed == 0
    assert runner.summarize(verbose=False).attempted > 0


def test_help_reads_the_whole_module():
    text = pydoc.render_doc(tolvex, renderer=pydoc.plaintext)
    for name in ("lookup", "from_hall", "from_operations", "read_file", "read_text", "Group",
                 "FileGroup", "Operation", "ChangeOfBasis", "Error", "table"):
        assert name in text
