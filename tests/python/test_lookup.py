# Groups by every kind of symbol: numbers, extensions, Hermann-Mauguin and
# Schoenflies symbols under each convention, Hall symbols, and what they print.
from fractions import Fraction

import pytest

import tolvex

# Symbol, then the row found without a convention (the same as VolA) and
# under VolI; None where no row matches.
LOOKUPS = [
    ("P21/c", "14:b1", "14:b1"),
    ("P 1 21/c 1", "14:b1", "14:b1"),
    ("P2_1/c", "14:b1", "14:b1"),
    ("p21/c", "14:b1", "14:b1"),
    ("14", "14:b1", "14:c3"),
    (14, "14:b1", "14:c3"),
    ("14:c1", "14:c1", "14:c1"),
    ("P21/n", "14:b2", "14:c2"),
    ("C2/m", "12:b1", "12:b1"),
    ("C2/m:c2", "12:c2", "12:c2"),
    ("5", "5:b1", "5:c2"),
    ("P2/m", "10:b", "10:c"),
    ("Pm", "6:b", "6:c"),
    ("Am", "8:b2", "8:c1"),
    ("Im", "8:b3", "8:c3"),
    ("P2/b", "13:c3", "13:c3"),
    ("P21/b", "14:c3", "14:c3"),
    ("B2/b", "15:-c1", "15:-c1"),
    ("Oh^3", "223", "223"),
    ("oh^3", "223", "223"),
    ("Oh-3", "223", "223"),
    ("R-3:H", "148:H", "148:H"),
    ("R-3H", "148:H", "148:H"),
    ("R-3", "148:H", "148:R"),
    ("148", "148:H", "148:R"),
    ("R3", "146:H", "146:R"),
    ("R-3:R", "148:R", "148:R"),
    ("167:R", "167:R", "167:R"),
    ("D3d^6R", "167:R", "167:R"),
    ("48", "48:1", "48:1"),
    ("Pnnn", "48:1", "48:1"),
    ("48:2", "48:2", "48:2"),
    ("PnnnZ", "48:2", "48:2"),
    ("Pbnm", "62:cab", "62:cab"),
    ("62:cab", "62:cab", "62:cab"),
    ("P-1", "2", "2"),
    ("Pb1", "2", "2"),
    ("P4-2m", "111", "111"),
    ("Pm3m", "221", "221"),
    ("Ia3d", "230", "230"),
    ("P2a", "3:a", "3:a"),
    ("P21/ca", "14:a3", "14:a3"),
    ("Pnma:cab", None, None),
    ("Pbca:ba-c", None, None),
    ("231", None, None),
    ("0", None, None),
    ("H3", None, None),
    ("P" * 21, None, None),
]


@pytest.mark.parametrize("symbol, default, vol_i", LOOKUPS)
def test_lookup_under_each_convention(symbol, default, vol_i):
    for convention, expected in ((None, default), ("VolA", default), ("vola", default),
                                 ("VolI", vol_i), ("Vol1", vol_i)):
        if expected is None:
            with pytest.raises(tolvex.Error, match="^Error: Unknown Space Group Symbol$"):
                tolvex.lookup(symbol, convention=convention)
            with pytest.raises(tolvex.Error, match="^Error: Unknown Space Group Symbol$"):
                tolvex.find_setting(symbol, convention)
            continue
        group = tolvex.lookup(symbol, convention=convention)
        assert group.symbol == expected, (symbol, convention)
        assert tolvex.find_setting(symbol, convention) == group.setting, (symbol, convention)


def test_every_row_by_its_own_symbol_and_its_schoenflies_symbol(table_groups):
    for setting, group in table_groups:
        for convention in (None, "VolA", "VolI"):
            assert tolvex.find_setting(setting.symbol, convention) == setting, (setting, convention)
            assert tolvex.lookup(setting.symbol, convention) == group, (setting, convention)
        assert tolvex.find_setting(setting.schoenflies).number == setting.number, setting


def test_table_rows_in_order():
    rows = tolvex.table()
    assert [row.index for row in rows] == list(range(530))
    assert [row.number for row in rows] == sorted(row.number for row in rows)
    assert rows[0].number == 1 and rows[-1].number == 230
    assert len(set(rows)) == len(rows)


def test_what_a_group_says_about_itself():
    group = tolvex.lookup("P21/c")
    assert repr(group) == "<tolvex.Group 14:b1 P 1 21/c 1 (-P 2ybc)>"
    assert (group.number, group.symbol, group.extension) == (14, "14:b1", "b1")
    assert (group.schoenflies, group.hermann_mauguin, group.hall) == ("C2h^5", "P 1 21/c 1", "-P 2ybc")
    assert (group.point_group, group.laue_group, group.laue_class) == ("2/m", "2/m", "2/m")
    assert (group.crystal_system, group.crystal_class, group.lattice_type) == ("Monoclinic", 5, "P")
    assert (group.unique_axis, group.order, group.order_p) == ("y", 4, 4)
    assert group.is_centrosymmetric and not group.has_inversion_off_origin
    assert [(s.vector, s.modulus) for s in group.seminvariants] == [
        ((1, 0, 0), 2), ((0, 1, 0), 2), ((0, 0, 1), 2)]
    assert str(group.setting) == "14:b1  C2h^5  P21/c:b1 = P121/c1  -P 2ybc"
    assert repr(group.setting) == "<tolvex.Setting 14:b1 P 1 21/c 1 (-P 2ybc)>"


@pytest.mark.parametrize("symbol, facts", [
    ("Fd-3m:1", {"lattice_type": "F", "has_inversion_off_origin": True, "order": 192,
                 "order_p": 48, "crystal_system": "Cubic", "unique_axis": None}),
    ("R32:R", {"unique_axis": "*", "crystal_system": "Trigonal", "point_group": "32"}),
    ("P312", {"point_group": "312", "unique_axis": "z"}),
    ("P321", {"point_group": "321", "laue_group": "-3m1", "laue_class": "-3m"}),
    ("P1", {"point_group": "1", "crystal_system": "Triclinic", "unique_axis": None,
            "extension": "", "implied_inversion": None}),
    ("P-4m2", {"point_group": "-4m2", "crystal_system": "Tetragonal"}),
    ("P41", {"extra_info": "enantiomorphic"}),
    ("R3:H", {"extra_info": "obverse", "lattice_type": "R",
              "centring_vectors": [(0, 0, 0), (Fraction(2, 3), Fraction(1, 3), Fraction(1, 3)),
                                   (Fraction(1, 3), Fraction(2, 3), Fraction(2, 3))]}),
])
def test_classification_table(symbol, facts):
    group = tolvex.lookup(symbol)
    for name, value in facts.items():
        assert getattr(group, name) == value, (symbol, name)


def test_a_hall_symbol_outside_the_table_has_no_row_but_a_type():
    shifted = tolvex.from_hall("P 2 (1 0 0)")
    assert shifted.setting is None and shifted.symbol is None and shifted.hermann_mauguin is None
    assert (shifted.number, shifted.schoenflies) == (3, "C2^1")
    assert repr(shifted) == "<tolvex.Group (" + shifted.hall + ")>"


def test_conventions_that_do_not_exist_are_refused():
    with pytest.raises(ValueError, match="VolX"):
        tolvex.lookup("P1", convention="VolX")
    with pytest.raises(TypeError):
        tolvex.lookup(14.0)
