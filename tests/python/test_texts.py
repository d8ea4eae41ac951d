# The texts of a group from Python are what the command line prints: the
# setting line, the listing, every export, the hkl listing and the tables.
import pytest

import tolvex
from command_line import run

SYMBOLS = ["P21/c", "Fd-3m:1", "R-3:R", "68:1cab", "C2/m:c2", "P1", "P6122", "I41/amd:2"]


def command_line(*arguments):
    """Standard output of the command line, without its echo line."""
    out = run(*arguments).stdout
    return out.split("\n", 1)[1] if out.startswith("# ") else out


@pytest.mark.parametrize("symbol", SYMBOLS)
def test_group_texts_are_the_command_lines(symbol):
    group = tolvex.lookup(symbol)
    head = "Space Group  " + str(group.setting) + "\n"
    cases = [
        ((), group.listing()),
        (("-XYZ",), group.listing(operations=True)),
        (("-v",), group.listing(verbose=True)),
        (("-AllXYZ",), group.listing() + group.all_xyz()),
        (("-Maple",), group.listing() + group.maple()),
        (("-Shelx",), group.listing() + group.shelx()),
        (("-Schakal",), group.listing() + group.schakal()),
        (("-hklList",), group.listing() + group.hkl_list()),
        (("-hklList", "-v"), group.listing(verbose=True) + group.hkl_list(verbose=True)),
    ]
    for options, text in cases:
        assert command_line(symbol, *options) == head + text, (symbol, options)
    # The AVS Space file stands alone: no echo, no setting line, no listing.
    assert command_line(symbol, "-Space") == group.space()


@pytest.mark.parametrize("options, text", [
    (("-ListTable",), lambda: tolvex.table_listing()),
    (("-ListTable=68",), lambda: tolvex.table_listing(68)),
    (("-VolI", "-ListTable=5"), lambda: tolvex.table_listing(5, convention="VolI")),
    (("-VolA", "-ListTable=62"), lambda: tolvex.table_listing(62, "VolA")),
    (("-CIF",), lambda: tolvex.cif_table()),
])
def test_table_texts_are_the_command_lines(options, text):
    # The command line ends each table it answers with a line end of its own.
    assert command_line(*options) == text() + "\n"


def test_change_of_basis_text_is_the_command_lines():
    change = tolvex.lookup("P21/n").change_to(tolvex.lookup("P21/c"))
    assert change.text() in command_line("P21/n", "P21/c")
