# The operations of every table setting as Python sees them: exact fractions in
# the cell, closed under products, in the engine's order and form, and pickled.
import pickle
from fractions import Fraction

import tolvex
from affine import IDENTITY, ZERO, pair, product


def test_every_setting_is_a_closed_group_of_exact_operations(table_groups):
    for setting, group in table_groups:
        ops = group.operations
        unique = set(ops)
        assert len(ops) == group.order == len(unique), setting
        assert group.order == group.order_p * len(group.centring_vectors), setting
        assert pair(ops[0]) == (IDENTITY, ZERO), setting
        for op in ops:
            assert all(isinstance(t, Fraction) and 0 <= t < 1 and (12 * t).denominator == 1
                       for t in op.translation), (setting, op)
            assert all(isinstance(r, int) for row in op.rotation for r in row), (setting, op)
            assert op * op.inverse() == ops[0], (setting, op)
        assert all(a * b in unique for a in ops for b in ops), setting


def test_products_agree_with_a_recomputation_in_fractions(table_groups):
    for setting, group in table_groups:
        for a in group.compact_operations:
            for b in group.compact_operations:
                assert pair(a * b) == product(pair(a), pair(b)), (setting, a, b)


def test_full_list_is_the_compact_list_per_centring_vector_with_inversion_partners(table_groups):
    for setting, group in table_groups:
        compact = [pair(op) for op in group.compact_operations]
        if group.implied_inversion is not None:
            inversion = pair(group.implied_inversion)
            compact += [product(inversion, op) for op in compact]
        expected = [(r, tuple((a + b) % 1 for a, b in zip(t, shift)))
                    for shift in group.centring_vectors for r, t in compact]
        assert [pair(op) for op in group.operations] == expected, setting


def test_triplets_are_the_lines_of_the_all_xyz_export(table_groups):
    for setting, group in table_groups:
        lines = [line for line in group.all_xyz().splitlines()
                 if line and not line.startswith("#")]
        assert [op.triplet() for op in group.operations] == lines, setting


def test_hall_symbol_rebuilds_to_the_table_and_reads_back_into_the_same_group(table_groups):
    for setting, group in table_groups:
        assert group.hall == setting.hall.strip(), setting
        assert group.setting == setting
        again = tolvex.from_hall(group.hall)
        assert again == group and hash(again) == hash(group), setting


def test_an_operation_built_from_its_parts_is_equal_and_hashes_alike(table_groups):
    for setting, group in table_groups:
        for op in group.compact_operations:
            copy = tolvex.Operation(op.rotation, op.translation)
            assert copy == op and hash(copy) == hash(op), (setting, op)


def test_operation_values_and_texts():
    screw = tolvex.Operation(((-1, 0, 0), (0, 1, 0), (0, 0, -1)), (0, "1/2", 1.5))
    assert screw.translation == (0, Fraction(1, 2), Fraction(1, 2))
    assert screw.determinant == 1
    assert screw * screw == tolvex.Operation()
    assert screw.triplet() == "-x, y+1/2, -z+1/2"
    assert str(screw) == "-x, y+1/2, -z+1/2"
    assert repr(screw) == "<tolvex.Operation -x, y+1/2, -z+1/2>"
    assert screw.triplet(separator=",", upper_case=True, translation_first=True) == "-X,1/2+Y,1/2-Z"
    # The SYMM card of a SHELX file.
    assert screw.triplet(upper_case=True, decimals=True, translation_first=True) == "-X, .5+Y, .5-Z"
    # Nine entries row by row are the same rotation part as three rows.
    assert tolvex.Operation((-1, 0, 0, 0, 1, 0, 0, 0, -1), (0, Fraction(1, 2), Fraction(1, 2))) == screw
    assert tolvex.Operation(((0, -1, 0), (1, 0, 0), (0, 0, -1))).determinant == -1
    # Values of other kinds are never equal, and compare without an error.
    assert screw != "-x, y+1/2, -z+1/2" and tolvex.lookup("P1").setting != None


def test_operations_that_are_not_symmetry_operations_are_refused():
    cases = [
        (((2, 0, 0), (0, 1, 0), (0, 0, 1)), (0, 0, 0), "determinant"),
        (((1, 0, 0), (0, 1, 0), (1, 0, 0)), (0, 0, 0), "determinant"),
        (((1, 0), (0, 1), (0, 0)), (0, 0, 0), "three rows"),
        (IDENTITY, (Fraction(1, 8), 0, 0), "twelfths"),
        (IDENTITY, (0, 0), "three components"),
    ]
    for rotation, translation, words in cases:
        try:
            tolvex.Operation(rotation, translation)
        except ValueError as error:
            assert words in str(error), (rotation, translation)
        else:
            raise AssertionError((rotation, translation))


def test_groups_iterate_and_pickle_with_their_rows(table_groups):
    for setting, group in table_groups:
        assert list(group) == group.operations and len(group) == group.order, setting
        assert all(op in group for op in group.compact_operations), setting
        again = pickle.loads(pickle.dumps(group))
        # Rows that share a Hall symbol (68:1 and 68:1ba-c) stay apart.
        assert again == group and again.setting == setting, setting
    assert tolvex.Operation(translation=(Fraction(1, 2), 0, 0)) not in tolvex.lookup("P1")


def test_values_outside_the_table_pickle_too():
    shifted = tolvex.from_hall("P 2 (1 0 0)")
    assert shifted.setting is None and pickle.loads(pickle.dumps(shifted)) == shifted
    op = shifted.operations[1]
    assert pickle.loads(pickle.dumps(op)) == op
    setting = tolvex.find_setting("68:1ba-c")
    assert pickle.loads(pickle.dumps(setting)) == setting
    cell = tolvex.Cell(5, 6, 7, 90, 100, 90)
    assert pickle.loads(pickle.dumps(cell)) == cell
