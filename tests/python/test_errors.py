# Failures raise tolvex.Error, a ValueError with the command line's message
# (no "tolvex: " prefix) and, for a Hall symbol, the position where reading stopped.
import pytest

import tolvex

HALL_ERRORS = [
    ("Q 1", "Error: Illegal lattice code", 1),
    ("--P 1", "Error: Illegal lattice code", 2),
    ("P 5", "Error: Illegal 5-fold rotation", 3),
    ("P 7", "Error: Illegal character in Hall symbol", 3),
    ("P 4 4", "Error: Illegal generator or need explicit axis symbol", 5),
    ("P 2 (0 1)", "Error: Missing origin shift values", 9),
    ("P 2 (0 0 7)", "Error: Illegal origin shift value", 10),
    ("P 2 (0 0 1 1)", "Error: Too much origin shift values", 12),
]


@pytest.mark.parametrize("hall, message, position", HALL_ERRORS)
def test_hall_symbol_errors_carry_message_and_position(hall, message, position):
    with pytest.raises(tolvex.Error) as raised:
        tolvex.from_hall(hall)
    error = raised.value
    assert isinstance(error, ValueError)
    assert (str(error), error.message, error.position) == (message, message, position)


@pytest.mark.parametrize("call, message", [
    (lambda: tolvex.lookup("P99x"), "Error: Unknown Space Group Symbol"),
    (lambda: tolvex.find_setting("231"), "Error: Unknown Space Group Symbol"),
    (lambda: tolvex.lookup("Pm-3m").cell(10, 11), "Error: Illegal UnitCell or SpaceGroup"),
    (lambda: tolvex.lookup("P1").cell(1, 1, 1, 90, 90, 0), "Error: Illegal UnitCell"),
    (lambda: tolvex.lookup("P21/c").to_reference().apply_cell((5, 6, 7, 0)),
     "Error: Illegal UnitCell"),
])
def test_other_errors_carry_the_message_and_no_position(call, message):
    with pytest.raises(tolvex.Error) as raised:
        call()
    assert (str(raised.value), raised.value.position) == (message, None)
    assert not str(raised.value).startswith("tolvex")


def test_settings_of_two_types_have_no_change_of_basis():
    with pytest.raises(tolvex.Error, match="^Error: "):
        tolvex.change_of_basis(tolvex.lookup("P21/c"), tolvex.lookup("Pnma"))


def test_a_failure_leaves_nothing_behind():
    for _ in range(2):
        with pytest.raises(tolvex.Error):
            tolvex.from_hall("P 5")
        assert tolvex.from_hall("P 65").order == 6
        with pytest.raises(tolvex.Error):
            tolvex.lookup("H3")
        assert tolvex.lookup("P21/c").order == 4
