# The command line beside the module, for the tests that hold the module's
# texts and messages against what the command line prints for the same input.
import os
import subprocess

import pytest


def run(*arguments, check=True):
    """The finished run of the command line with the arguments (its output as text)."""
    binary = os.environ.get("TOLVEX_BINARY")
    if not binary:
        pytest.skip("TOLVEX_BINARY names the command line when CTest runs the tests")
    return subprocess.run([binary, *arguments], capture_output=True, text=True, check=check)


def error_message(*arguments):
    """The message of a run that fails with status 1, without its "tolvex: " prefix."""
    finished = run(*arguments, check=False)
    assert finished.returncode == 1 and finished.stderr.startswith("tolvex: "), finished
    return finished.stderr[len("tolvex: "):].rstrip("\n")
