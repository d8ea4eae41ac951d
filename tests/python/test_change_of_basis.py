# Exact changes of basis from Python: to the reference setting for every row,
# between settings of one number, inverted, recomputed in Fractions, with cells.
import math
from itertools import groupby

import pytest

import tolvex
from affine import IDENTITY, ZERO, conjugate, pair, product


def volume(cell):
    a, b, c, *angles = cell
    cosines = [math.cos(math.radians(angle)) for angle in angles]
    return a * b * c * math.sqrt(1 - sum(x * x for x in cosines) + 2 * math.prod(cosines))


def test_every_setting_maps_onto_its_reference(table_groups):
    for setting, group in table_groups:
        change = group.to_reference()
        reference = change.target
        assert change.source == group and reference.setting == group.reference_setting(), setting
        assert reference.number == setting.number, setting
        assert change.apply(group) == reference, setting
        assert change.inverse().apply(reference) == group, setting
        assert change.verify(), setting
        # The two matrices are inverse to each other, and conjugating every
        # operation by them, written out in Fractions, gives the reference's.
        matrix, inverse = pair(change.matrix), pair(change.inverse_matrix)
        assert product(matrix, inverse) == (IDENTITY, ZERO), setting
        moved = {conjugate(matrix, inverse, pair(op)) for op in group.operations}
        assert moved == {pair(op) for op in reference.operations}, setting


def test_every_setting_maps_onto_each_other_setting_of_its_number(table_groups):
    for number, rows in groupby(table_groups, key=lambda row: row[0].number):
        rows = list(rows)
        first_setting, first = rows[0]
        for setting, group in rows:
            change = tolvex.change_of_basis(first, group)
            assert change == first.change_to(group), setting
            assert change.apply(first) == group and change.verify(), setting
            assert change.inverse().apply(group) == first, setting


def test_changes_print_as_the_command_line_prints_them():
    change = tolvex.lookup("P21/n").change_to(tolvex.lookup("P21/c"))
    assert change.triplet() == change.matrix.triplet()
    assert change.text() == "   CBMx = " + change.matrix.triplet() + "\nInvCBMx = " + \
        change.inverse_matrix.triplet() + "\n"
    assert repr(change) == "<tolvex.ChangeOfBasis " + change.triplet() + ">"
    assert change.inverse().inverse() == change
    identity = tolvex.lookup("P21/c").to_reference()
    assert identity.triplet() == "x, y, z" and identity.matrix == identity.inverse_matrix


@pytest.mark.parametrize("a, b, values", [
    ("P21/n", "P21/c", (5, 6, 7, 100)),
    ("C2/c", "C2/c:c1", (10, 6, 7, 120)),
    ("Pnma", "Pbnm", (5, 6, 7)),
    ("R-3:H", "R-3:R", (5, 12)),
    ("Fd-3m:1", "Fd-3m:2", (8,)),
])
def test_cells_carried_through_a_change_and_back(a, b, values):
    change = tolvex.change_of_basis(tolvex.lookup(a), tolvex.lookup(b))
    start = change.source.cell(*values)
    moved = change.apply_cell(values)
    assert moved == change.apply_cell(start)
    back = change.inverse().apply_cell(moved)
    assert tuple(back) == pytest.approx(tuple(start), rel=1e-9)
    # The lattice is the same: the volume of a cell changes by the determinant.
    rotation = change.matrix.rotation
    determinant = abs(sum(rotation[0][i] * (rotation[1][(i + 1) % 3] * rotation[2][(i + 2) % 3] -
                                            rotation[1][(i + 2) % 3] * rotation[2][(i + 1) % 3])
                          for i in range(3)))
    assert volume(moved) == pytest.approx(volume(start) / float(determinant), rel=1e-9)


def test_cells_from_the_values_a_user_types():
    cases = [
        ("P21/c", (5, 6, 7, 100), (5, 6, 7, 90, 100, 90)),
        ("C2/m:c1", (5, 6, 7, 100), (5, 6, 7, 90, 90, 100)),
        ("Pm-3m", (5,), (5, 5, 5, 90, 90, 90)),
        ("P4/mmm", (5, 7), (5, 5, 7, 90, 90, 90)),
        ("P6/mmm", (5, 7), (5, 5, 7, 90, 90, 120)),
        ("R-3:R", (5, 80), (5, 5, 5, 80, 80, 80)),
    ]
    for symbol, values, cell in cases:
        assert tuple(tolvex.lookup(symbol).cell(*values)) == pytest.approx(cell), symbol
    assert repr(tolvex.Cell(5, 6, 7.5)) == "tolvex.Cell(5, 6, 7.5, 90, 90, 90)"
