# The invocations that the start-up benchmark times and that the executable's
# layout is profiled on; sourced with $binary and $work set, it sets "$@".
# Invocations are separated by "--"; those that read operations or files are
# kept only where the binary has them: it must accept them and exit with 0.

accepts() { "$binary" "$@" > /dev/null 2>&1; }

set -- "$binary" 1 \
  -- "$binary" 230 \
  -- "$binary" 230 -Standard -Verify -hklList -v \
  -- "$binary" -ListTable \
  -- "$binary" -CIF \
  -- "$binary" P21/c P21/n -Verify -UnitCell="5 6 7 100"

# The 192 operations of Fm-3m as one list, from the tool's own listing.
ops=$("$binary" Fm-3m -AllXYZ | grep -E '^[-+0-9xyz/ ]+,[-+0-9xyz/ ]+,[-+0-9xyz/ ]+$' | paste -sd';' -)
if accepts -Ops "$ops"; then
  set -- "$@" -- "$binary" -Ops "$ops"
else
  echo "skipped: -Ops (not accepted by $binary)" >&2
fi

cat > "$work/small.cif" <<'CIF'
data_small
_cell_length_a 5.4310(3)
_cell_length_b 5.4310(3)
_cell_length_c 5.4310(3)
_cell_angle_alpha 90
_cell_angle_beta 90
_cell_angle_gamma 90
_symmetry_space_group_name_H-M 'P 21/c'
loop_
_symmetry_equiv_pos_as_xyz
'x, y, z'
'-x, y+1/2, -z+1/2'
'-x, -y, -z'
'x, -y+1/2, z+1/2'
CIF
if accepts -Read "$work/small.cif"; then
  set -- "$@" -- "$binary" -Read "$work/small.cif"
else
  echo "skipped: -Read (not accepted by $binary)" >&2
fi
