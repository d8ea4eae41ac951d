#!/bin/sh
# Profiles which functions and tables the start-up invocations touch, in the order
# they are first touched, for the linker to lay out together (cli/startup_layout.txt).
#
# Usage: bench/startup_layout.sh [TOLVEX_BINARY] [OUTPUT]
#        (defaults: build/tolvex, cli/startup_layout.txt; needs valgrind)
# A static executable touches a page of its file for every 64 KB window that
# holds something it runs or reads; code and tables used on every run, packed
# at the front, cost a few page faults instead of one for every window.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:-$here/../build/tolvex}")
output=${2:-$here/../cli/startup_layout.txt}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$here/startup_invocations.sh"

# One memory trace per invocation: every instruction and data address.
count=0
while [ $# -gt 0 ]; do
  command=""
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    command="$command$(printf '%s\n' "$1" | sed "s/'/'\\\\''/g; s/^/'/; s/\$/'/") "
    shift
  done
  [ $# -gt 0 ] && shift
  count=$((count + 1))
  eval "valgrind --tool=lackey --trace-mem=yes --log-file=$work/trace.$count $command" > /dev/null
done

nm --defined-only -S "$binary" > "$work/symbols"
python3 - "$work/symbols" "$output" "$work"/trace.* <<'PY'
import bisect, sys

# Symbols with a size, by address; a touched address belongs to the symbol that spans it.
symbols = []
for line in open(sys.argv[1]):
    fields = line.split()
    if len(fields) == 4 and int(fields[1], 16) > 0:
        symbols.append((int(fields[0], 16), int(fields[1], 16), fields[3]))
symbols.sort()
starts = [s[0] for s in symbols]

order, seen = [], set()
for trace in sys.argv[3:]:
    for line in open(trace):
        if line[:3] not in ("I  ", " L ", " S ", " M "):
            continue
        address = int(line[3:].split(",")[0], 16)
        i = bisect.bisect_right(starts, address) - 1
        if i < 0 or address >= symbols[i][0] + symbols[i][1]:
            continue
        name = symbols[i][2]
        if name not in seen:
            seen.add(name)
            order.append(name)

with open(sys.argv[2], "w") as out:
    out.write("# Functions and tables of the start-up invocations (bench/startup_invocations.sh)\n"
              "# in the order first touched; written by bench/startup_layout.sh, read by the linker.\n")
    for name in order:
        out.write(name + "\n")
print(f"{len(order)} symbols -> {sys.argv[2]}")
PY
