# Groups from lists of operations: every setting's own list, its generators,
# the list with the origin shifted, and lists that generate no space group.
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


@pytest.mark.parametrize("operations, message", [
    ([O(translation=(Fraction(1, 2), 0, 0))], "Error: Illegal lattice translation"),
    ([O(QUARTER_TURN, (0, 0, Fraction(1, 3)))], "Error: Illegal lattice translation"),
    ([O(((1, 1, 0), (0, 1, 0), (0, 0, 1)))],
     "Error: Generators produce non-crystallographic operation"),
])
def test_lists_that_generate_no_space_group(operations, message):
    with pytest.raises(tolvex.Error) as raised:
        tolvex.from_operations(operations)
    assert (str(raised.value), raised.value.position) == (message, None)
