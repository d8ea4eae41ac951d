#!/usr/bin/env bash
# The layers of the engine and the library over it, checked on their sources:
# no include points from a lower layer to a higher one, and outside cli/ nothing includes a cli/ header,
# writes to standard output or standard error, or ends the process.
set -u
root="${1:?usage: check_sources.sh <source root>}"
cd "$root" || exit 2

# Lowest first; a layer may include its own headers and those of the layers
# before it. The public headers under include/tolvex/ belong to api, the
# library's interface over the engine.
layers=(core input data symbols group seminvariants basis output api)
rank() {
  local i
  for i in "${!layers[@]}"; do
    [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }
  done
  echo -1
}

failures=0
fail() {
  echo "$1"
  failures=$((failures + 1))
}

for file in $(find src -name '*.h' -o -name '*.cpp' | sort); do
  layer=$(echo "$file" | cut -d/ -f2)
  own=$(rank "$layer")
  [ "$own" -ge 0 ] || fail "$file: not in a layer folder"
  while IFS= read -r line; do
    included=$(echo "$line" | sed -n 's/^#include "\([^/"]*\)\/.*"/\1/p')
    [ -n "$included" ] || continue
    if [ "$included" = tolvex ]; then other=$(rank api); else other=$(rank "$included"); fi
    if [ "$included" = cli ]; then
      fail "$file includes a command-line header: $line"
    elif [ "$other" -lt 0 ]; then
      fail "$file includes from outside the layers: $line"
    elif [ "$other" -gt "$own" ]; then
      fail "$file ($layer) includes the higher layer $included: $line"
    fi
  done < <(grep '^#include "' "$file")
  # Writers take the stream they write to; only the command line picks one.
  code=$(grep -nv '^[[:space:]]*//' "$file")
  if echo "$code" | grep -E '\b(stdout|stderr|stdin|std::cout|std::cerr)\b|(^|[^A-Za-z_:])(std::)?(printf|puts|putchar|perror)[[:space:]]*\('; then
    fail "$file uses a standard stream"
  fi
  if echo "$code" | grep -E '(^|[^A-Za-z_])(std::)?(exit|_Exit|quick_exit|abort|terminate|longjmp)[[:space:]]*\('; then
    fail "$file ends the process"
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "$failures layout rule(s) broken"
  exit 1
fi
echo "layers in order; no standard streams or process ends outside cli/"
