#!/bin/sh
# Start-up cost of the tool: typical invocations timed side by side with a statically
# linked C hello-world, median of many runs each, standard output to /dev/null.
#
# Usage: bench/startup.sh [TOLVEX_BINARY] [RUNS]   (defaults: build/tolvex, 500)
# Prints one line per invocation: the median, its ratio to the hello-world and the
# command; exits with 1 when an invocation takes more than 1.3 times the hello-world.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:-$here/../build/tolvex}")
runs=${2:-500}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '#include <stdio.h>\nint main(void) { printf("hello, world\\n"); return 0; }\n' > "$work/hello.c"
g++ -O2 -static -x c "$work/hello.c" -o "$work/hello"
"${CC:-cc}" -O2 "$here/startup_timer.c" -o "$work/startup_timer"

# The options that read operations or files are timed only where the binary
# has them: it must accept the option and finish with status 0.
accepts() { "$binary" "$@" > /dev/null 2>&1; }

set -- "$work/hello" \
  -- "$binary" 1 \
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
  echo "skipped: -Ops (not accepted by $binary)"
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
  echo "skipped: -Read (not accepted by $binary)"
fi

if "$work/startup_timer" "$runs" "$@"; then
  echo "every invocation within 1.3 times the hello-world"
else
  echo "some invocation above 1.3 times the hello-world"
  exit 1
fi
