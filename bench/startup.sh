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

# The invocations, after the hello-world as the yardstick.
. "$here/startup_invocations.sh"
set -- "$work/hello" -- "$@"

if "$work/startup_timer" "$runs" "$@"; then
  echo "every invocation within 1.3 times the hello-world"
else
  echo "some invocation above 1.3 times the hello-world"
  exit 1
fi
