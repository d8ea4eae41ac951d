#!/usr/bin/env bash
# No mutable state in the engine: objdump finds no symbol of ours in the
# writable data sections (.data, .bss) or the thread-local ones (.tdata,
# .tbss) of the library's objects. Constant tables in .rodata and
# .data.rel.ro are what the engine's data is meant to be; the markers that a
# sanitizer adds for each of them (names beginning with __) are not ours.
set -u
library="${1:?usage: check_symbols.sh <static library or object>}"
dump="${OBJDUMP:-objdump}"
command -v "$dump" >/dev/null 2>&1 || { echo "objdump not found: skipped"; exit 77; }

listing=$("$dump" -t "$library") || exit 2
found=$(echo "$listing" | grep -E '[[:space:]]\.(data|bss|tdata|tbss)(\.[^[:space:]]*)?[[:space:]]' |
          grep -vE '[[:space:]]\.data\.rel\.ro' | grep -E '6tolvex|tolvex::' |
          grep -vE '[[:space:]](__|\.L)[^[:space:]]*$')
symbols=$(echo "$listing" | grep -cE '6tolvex')
if [ "$symbols" -eq 0 ]; then
  echo "no symbols of the engine in $library"
  exit 1
fi
if [ -n "$found" ]; then
  echo "mutable state in the engine:"
  echo "$found"
  exit 1
fi
echo "no symbol of the engine in .data, .bss, .tdata or .tbss ($symbols symbols read)"
