# Groups from lists of operations and triplets: every setting's own list, its
# generators, in shifted and primitive cells, and lists that give no group.
import pickle
from fractions import Fraction
from itertools import combinations

import pytest

import tolvex
from affine import IDENTITY, conjugate, determinant, in_new_basis, pair
from command_line import error_message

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


def triplets_of(group, **style):
    return [op.triplet(**style) for op in group.operations]


def test_every_setting_from_its_triplets(table_groups):
    for setting, group in table_groups:
        expected = tolvex.from_hall(setting.hall)
        written = triplets_of(group)
        capitals = triplets_of(group, separator=",", upper_case=True, translation_first=True)
        for operations in (written, capitals, triplets_of(group, decimals=True),
                           "; ".join(written), "\n".join(capitals),
                           written[:1] + group.operations[1:]):
            assert tolvex.from_operations(operations) == expected, (setting, operations)


def primitive_basis(group):
    """Three lattice vectors (the columns) that span the lattice of the centring
    vectors and cell translations: a triple of those vectors whose volume is
    1/n of the cell's for n centring vectors, right-handed."""
    n = len(group.centring_vectors)
    candidates = list(IDENTITY) + [tuple(v) for v in group.centring_vectors[1:]]
    for a, b, c in combinations(candidates, 3):
        volume = determinant((a, b, c))
        if abs(volume) == Fraction(1, n):
            a = a if volume > 0 else tuple(-x for x in a)
            return tuple(tuple(v[i] for v in (a, b, c)) for i in range(3))
    raise AssertionError("no primitive basis among the centring vectors")


def test_every_setting_with_its_origin_shifted_in_a_primitive_cell(table_groups):
    # A cell of the lattice itself, origin moved first: the conventional cell
    # that the reference search finds again is the table's, and the change of
    # basis carries the given operations onto the reference setting's.
    for setting, group in table_groups:
        reference = group.to_reference().target
        for basis in {IDENTITY, primitive_basis(group)}:
            moved = {in_new_basis(basis, SHIFT, pair(op)) for op in group.operations}
            given = tolvex.from_operations([tolvex.Operation(*op).triplet() for op in moved])
            trace = (setting, basis)
            assert {pair(op) for op in given.operations} == moved, trace
            assert given.number == setting.number, trace
            assert tolvex.from_hall(given.hall) == given, trace
            change = given.to_reference()
            assert change.target == reference and change.apply(given) == reference, trace
            assert change.verify(), trace
            # Written out in Fractions, each side's operations land among the
            # other's: the cells of the two bases need not be the same size.
            matrix, inverse_matrix = pair(change.matrix), pair(change.inverse_matrix)
            there = {pair(op) for op in reference.operations}
            assert {conjugate(matrix, inverse_matrix, op) for op in moved} <= there, trace
            assert {conjugate(inverse_matrix, matrix, op) for op in there} <= moved, trace


@pytest.mark.parametrize("operations, words", [
    # An unreadable triplet, a determinant that is not +1 or -1, a rotation of
    # no crystallographic order, translations finer than twelfths, each named;
    # and two rotations that together generate an infinite set.
    ("x,y", ["x,y"]),
    (["x,y,z", "x,y,q"], ["x,y,q"]),
    ("x,y,z; 2x,y,z", ["2x,y,z"]),
    ("x,y,z; x+y,y,z", ["x+y,y,z"]),
    (["x+1/8,y,z"], ["x+1/8,y,z", "twelfths"]),
    ("-y,x,z; -y,x-y,z", ["infinite"]),
])
def test_bad_triplets_raise_the_command_lines_message(operations, words):
    text = operations if isinstance(operations, str) else "\n".join(operations)
    with pytest.raises(tolvex.Error) as raised:
        tolvex.from_operations(operations)
    assert raised.value.position is None
    assert str(raised.value) == error_message("-Ops", text)
    assert all(word in str(raised.value) for word in words)


def test_a_group_in_a_basis_without_named_axes():
    # C2 in a primitive cell: the twofold lies along a face diagonal.
    group = tolvex.from_operations("x,y,z; -y,-x,-z")
    assert not group.has_named_axes and tolvex.lookup("C2").has_named_axes
    assert (group.setting, group.symbol, group.hermann_mauguin, group.extension,
            group.unique_axis, group.seminvariants) == (None,) * 5 + ([],)
    assert (group.number, group.lattice_type, group.order, group.point_group) == (5, "P", 2, "2")
    assert pickle.loads(pickle.dumps(group)) == group == tolvex.from_hall(group.hall)
    assert "named axes" in group.listing()


def test_operations_of_other_kinds_and_empty_lists_are_refused():
    for operations in ([1, 2], ["x,y,z", ((1, 0, 0), (0, 1, 0), (0, 0, 1))], 5):
        with pytest.raises(TypeError):
            tolvex.from_operations(operations)
    for empty in ([], "", " ; "):
        with pytest.raises(tolvex.Error) as raised:
            tolvex.from_operations(empty)
        assert str(raised.value) == error_message("-Ops", ""), empty
