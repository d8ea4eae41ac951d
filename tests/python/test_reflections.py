# Reflection conditions from Python: absences, restricted phases, multiplicities
# and seminvariants of known groups, and the same facts as the hkl listing.
from fractions import Fraction

import pytest

import tolvex
from affine import inverse, in_new_basis, pair


def test_absences_of_a_screw_axis_and_a_glide_plane():
    group = tolvex.lookup("P21/c")
    for k in range(-4, 5):
        assert group.is_absent(0, k, 0) == (k % 2 == 1), k
    for h in range(-3, 4):
        for l in range(-3, 4):
            assert group.is_absent(h, 0, l) == (l % 2 == 1), (h, l)
    assert not group.is_absent(1, 1, 1)


def test_absences_of_face_centring():
    group = tolvex.lookup("Fm-3m")
    for h, k, l in [(1, 0, 0), (1, 1, 0), (2, 1, 0), (1, 2, 3)]:
        assert group.is_absent(h, k, l), (h, k, l)
    for h, k, l in [(1, 1, 1), (2, 0, 0), (2, 2, 0), (3, 1, 1), (4, 2, 0)]:
        assert not group.is_absent(h, k, l), (h, k, l)


@pytest.mark.parametrize("hkl, multiplicity", [
    ((2, 0, 0), 6), ((2, 2, 0), 12), ((1, 1, 1), 8), ((4, 2, 0), 24), ((3, 1, 1), 24),
    ((6, 4, 2), 48),
])
def test_multiplicities_of_the_cubic_holohedry(hkl, multiplicity):
    assert tolvex.lookup("Fm-3m").multiplicity(*hkl) == multiplicity


def test_phases_restricted_by_a_centre_or_by_a_twofold():
    # Every reflection of a centrosymmetric group is centric.
    assert tolvex.lookup("P-1").phase_restriction(1, 2, 3) == Fraction(0)
    acentric = tolvex.lookup("P212121")
    assert acentric.phase_restriction(1, 2, 3) is None
    assert acentric.phase_restriction(0, 1, 1) is not None
    assert acentric.multiplicity(1, 2, 3) == 8
    # The listing's line "0 1 1  4  6/12": the screw axis along a carries it to -h.
    assert repr(acentric.reflection(0, 1, 1)) == "<tolvex.Reflection 0 1 1 multiplicity 4 phase 6/12>"
    assert repr(tolvex.lookup("P21/c").reflection(0, 1, 0)) == \
        "<tolvex.Reflection 0 1 0 multiplicity 2 absent>"


def test_seminvariants_of_the_centrosymmetric_triclinic_group():
    group = tolvex.lookup("P-1")
    assert group.is_seminvariant(2, 0, -4) and not group.is_seminvariant(1, 0, 0)
    assert not tolvex.lookup("P1").is_seminvariant(2, 0, 0)


@pytest.mark.parametrize("symbol", ["P21/c", "P212121", "I41/amd:2", "R-3c:H", "P6122", "Fd-3m:1"])
def test_reflections_say_what_the_hkl_listing_says(symbol):
    # An absent reflection is a comment line that ends in "(code)"; a present
    # one may carry "[f]" (not the representative), "r/12" and "s.i.".
    group = tolvex.lookup(symbol)
    lines = [line for line in group.hkl_list(verbose=True).splitlines()
             if not line.startswith(">")]
    assert lines, symbol
    for line in lines:
        fields = line.lstrip("#").split()
        h, k, l, multiplicity = (int(value) for value in fields[:4])
        reflection = group.reflection(h, k, l)
        assert (reflection.h, reflection.k, reflection.l) == (h, k, l)
        assert reflection.multiplicity == multiplicity, line
        assert reflection.absent == fields[4].startswith("("), line
        if reflection.absent:
            continue
        assert reflection.seminvariant == ("s.i." in fields), line
        phases = [field for field in fields if field.endswith("/12")]
        expected = Fraction(int(phases[0][:-3]), 12) if phases else None
        assert reflection.restricted_phase == expected, line
        assert group.phase_restriction(h, k, l) == expected, line


@pytest.mark.parametrize("symbol, basis", [
    # A primitive cell of the C-centred lattice, twofold along its [1 1 0].
    ("C2/m", ((Fraction(1, 2), Fraction(1, 2), 0), (Fraction(-1, 2), Fraction(1, 2), 0),
              (0, 0, 1))),
    ("P21/c", ((1, 1, 0), (0, 1, 0), (0, 0, 1))),
    ("Pmmn:1", ((1, 0, 1), (1, 1, 0), (0, 0, 1))),
    ("I41/amd:2", ((1, 0, 0), (1, 1, 0), (0, 1, 1))),
])
def test_reflections_in_a_basis_without_named_axes_are_those_of_the_setting(symbol, basis):
    # Whatever the basis, the symmetry says the same of a reflection: with
    # x = P x' + s the indices are h' = h P, so h' of the given basis is h' P^-1 there.
    setting = tolvex.lookup(symbol)
    shift = (Fraction(1, 4), Fraction(1, 6), Fraction(1, 2))
    moved = [in_new_basis(basis, shift, pair(op)) for op in setting.operations]
    given = tolvex.from_operations([tolvex.Operation(*op).triplet() for op in moved])
    assert not given.has_named_axes
    back = inverse(basis)
    for hkl in [(h, k, l) for h in range(-2, 3) for k in range(-2, 3) for l in range(-2, 3)]:
        there = [sum(hkl[i] * back[i][j] for i in range(3)) for j in range(3)]
        assert all(Fraction(x).denominator == 1 for x in there)
        there = [int(x) for x in there]
        trace = (symbol, hkl, there)
        assert given.is_absent(*hkl) == setting.is_absent(*there), trace
        assert given.multiplicity(*hkl) == setting.multiplicity(*there), trace
        if not given.is_absent(*hkl):
            assert given.is_seminvariant(*hkl) == setting.is_seminvariant(*there), trace
            assert (given.phase_restriction(*hkl) is None) == \
                (setting.phase_restriction(*there) is None), trace

