# Groups from CIF and SHELX files and texts: the group, the file's cell, its
# data block and names judged against the operations, and files that fail.
import math
import pathlib

import pytest

import tolvex
from command_line import error_message

DATA = pathlib.Path(__file__).parent / "data"

# file, the group its operations generate, its cell, block, the name judged
# (None: the file names nothing) and whether that name agrees.
FILES = [
    ("p21c_blocks.cif", tolvex.lookup("P21/c"), (5.431, 7.25, 9.1, 90, 101.5, 90), "p21c",
     "P 1 21/c 1", True),
    ("pmmn_origin2.cif", tolvex.from_hall("-P 2ab 2a"), None, "pmmn", "P m m n", False),
    ("fd3m_hall.cif", tolvex.lookup("Fd-3m:2"), (3.5668,) * 3 + (90,) * 3, "diamond",
     "-F 4vw 2vw 3", True),
    ("c2_latt.ins", tolvex.lookup("C2"), (12.5, 6.25, 8, 90, 115.5, 90), None, "C2", True),
    ("p2m_no_latt.res", tolvex.lookup("P2/m"), (4, 5, 6, 90, 95, 90), None, None, None),
]


@pytest.mark.parametrize("name, group, cell, block, named, agrees", FILES)
def test_files_give_their_group_cell_block_and_names(name, group, cell, block, named, agrees):
    path = DATA / name
    for read in (tolvex.read_file(path), tolvex.read_file(str(path)),
                 tolvex.read_text(path.read_text())):
        assert read.group == group
        assert read.cell == (None if cell is None else tolvex.Cell(*cell))
        assert (read.block, read.name, read.name_agrees) == (block, named, agrees)
        if named is None:
            assert read.named_setting is None
        elif agrees:
            assert read.named_setting.group() == group
    assert repr(read).startswith("<tolvex.FileGroup ")


def test_a_name_that_finds_another_origin_choice():
    # "P m m n" finds the row of the default convention, whose group has its
    # origin elsewhere: the file's operations are those of origin choice 2.
    read = tolvex.read_file(DATA / "pmmn_origin2.cif")
    assert read.named_setting == tolvex.lookup("P m m n").setting
    assert read.group.setting.extension == "2" and read.named_setting.extension == "1"
    assert (read.hermann_mauguin, read.number, read.hall) == ("P m m n", "59", None)


def test_names_and_cells_of_a_shelx_text():
    read = tolvex.read_text("TITL x in P2(1)/c\nCELL 0.71073 5 6 7 90 100 90\nLATT 1\n"
                            "SYMM -X, 1/2+Y, 1/2-Z\nEND\n")
    assert read.group == tolvex.lookup("P21/c")
    assert (read.hermann_mauguin, read.name, read.name_agrees) == ("P2(1)/c", "P2(1)/c", True)
    assert read.named_setting == tolvex.lookup("P21/c").setting
    assert read.cell == tolvex.Cell(5, 6, 7, 90, 100, 90)


def test_a_file_in_a_primitive_cell_of_a_centred_lattice():
    # C2 written in the cell spanned by (a-b)/2, (a+b)/2 and c: a basis without
    # named axes, whose cell is carried as given.
    read = tolvex.read_text("data_p\n_cell_length_a 5\n_cell_length_b 5\n_cell_length_c 7\n"
                            "_cell_angle_alpha 90\n_cell_angle_beta 90\n_cell_angle_gamma 80\n"
                            "loop_\n_space_group_symop_operation_xyz\nx,y,z\n-y,-x,-z\n")
    assert not read.group.has_named_axes and read.group.number == 5
    assert read.group.to_reference().target == tolvex.lookup("C2")
    assert read.cell == tolvex.Cell(5, 5, 7, 90, 90, 80)
    # The conventional cell: b along the twofold, a and c square to it, and
    # twice the volume of the primitive cell.
    a, b, c, alpha, beta, gamma = read.group.to_reference().apply_cell(read.cell)
    assert (alpha, gamma) == pytest.approx((90, 90))
    volume = a * b * c * math.sin(math.radians(beta))
    assert volume == pytest.approx(2 * 5 * 5 * 7 * math.sin(math.radians(80)))


def test_files_that_cannot_be_read_raise_the_command_lines_message(tmp_path):
    missing = tmp_path / "missing.cif"
    no_loop = tmp_path / "no_loop.cif"
    no_loop.write_text("data_x\n_cell_length_a 5\n")
    bad_triplet = tmp_path / "bad.ins"
    bad_triplet.write_text("TITL x\nLATT 1\nSYMM -X, Y+1/8, -Z\nEND\n")
    for path in (missing, no_loop, bad_triplet):
        with pytest.raises(tolvex.Error) as raised:
            tolvex.read_file(path)
        assert str(raised.value) == error_message("-Read", str(path)), path
        assert raised.value.position is None
    with pytest.raises(tolvex.Error) as raised:
        tolvex.read_file(missing)
    assert str(missing) in str(raised.value)
    with pytest.raises(tolvex.Error):
        tolvex.read_text(no_loop.read_text())
