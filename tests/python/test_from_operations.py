# Groups from lists of operations: every setting's own list, its generators,
# the list with the origin shifted, lists in cells larger than the lattice's,
# and lists that generate no space group.
from fractions import Fraction

import pytest

import tolvex

SHIFT = (Fraction(1, 12), Fraction(1, 6), Fraction(1, 4))


def shifted(operation, shift):
    """The operation with the origin moved by shift: (R, t + s - R s)."""
    R, t = operation.rotation, operation.translation
    return tolvex.Operation(R, [t[i] + shift[i] - sum(R[i][k] * shift[k] for k in range(3))
                                for i in range(3)])


def test_every_setting_from_its_operations_and_from_its_generators(table_groups):
    first_with_hall = {}
    for setting, _ in table_groups:
        first_with_hall.setdefault(setting.hall, setting)
    for setting, group in table_groups:
        generators = list(group.compact_operations)
        if group.implied_inversion is not None:
            generators.append(group.implied_inversion)
        generators += [tolvex.Operation(translation=t) for t in group.centring_vectors[1:]]
        for operations in (group.operations, generators, group.operations[::-1] * 2):
            again = tolvex.from_operations(operations)
            assert again == group, setting
            # Rows that share a Hall symbol are one group: the first row names it.
            assert again.setting == first_with_hall[setting.hall], setting


def test_every_setting_with_its_origin_shifted(table_groups):
    for setting, group in table_groups:
        operations = [shifted(op, SHIFT) for op in group.operations]
        moved = tolvex.from_operations(operations)
        assert set(moved.operations) == set(operations) and moved.order == group.order, setting
        assert moved.number == setting.number, setting
        change = moved.to_reference()
        assert change.apply(moved) == change.target == group.to_reference().target, setting


O = tolvex.Operation
QUARTER_TURN = ((0, -1, 0), (1, 0, 0), (0, 0, 1))


TWELFTHS = [O(translation=t) for t in ((Fraction(1, 12), 0, 0), (0, Fraction(1, 12), 0),
                                       (0, 0, Fraction(1, 12)))]


@pytest.mark.parametrize("operations, message", [
    ([O(QUARTER_TURN), O(((0, -1, 0), (1, -1, 0), (0, 0, 1)))],
     "Error: The operations generate a rotation that is not crystallographic (an infinite set)"
     " or has an entry larger than 64"),
    (TWELFTHS, "Error: The operations generate more than 192 operations (an infinite set, or a"
               " cell too large for the group)"),
    ([O(((1, 1, 0), (0, 1, 0), (0, 0, 1)))],
     "Error: The rotation part of operation 1 is not a crystallographic rotation"),
])
def test_lists_that_generate_no_space_group(operations, message):
    with pytest.raises(tolvex.Error) as raised:
        tolvex.from_operations(operations)
    assert (str(raised.value), raised.value.position) == (message, None)


@pytest.mark.parametrize("operations, number", [
    ([O(translation=(Fraction(1, 2), 0, 0))], 1),
    ([O(QUARTER_TURN, (0, 0, Fraction(1, 3)))], 75),
])
def test_lists_in_cells_larger_than_the_lattices(operations, number):
    # A centring translation of the given cell makes the lattice finer; the
    # extended Hall symbol printed for the group reads back into it.
    group = tolvex.from_operations(operations)
    assert group.number == number
    assert set(tolvex.from_hall(group.hall).operations) == set(group.operations)
