#!/usr/bin/env bash
# Checks the man page: groff reads it without a warning, and it documents
# every option of the usage text and the options a newcomer tries first.
set -euo pipefail
tolvex=$1
page=$2

if ! command -v groff >/dev/null 2>&1; then
  echo "groff is missing (install groff-base): the man page is not checked"
  exit 77
fi
warnings=$(groff -man -ww -z "$page" 2>&1)
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }

# "-Hall|VolA|VolI", "-ListTable[=#]" and "-UnitCell=\"a..g\"" name several
# options or carry a value; the page writes each minus as \-.
options=$("$tolvex" --help | sed -n 's/^  \(-[^ ]*\).*/\1/p' | sed 's/|/ -/g; s/\[.*//; s/=.*/=/')
status=0
for option in $options -Vol1 --help -h --version; do
  escaped=${option//-/\\-}
  if ! grep -qF -- "$escaped" "$page"; then
    echo "the man page does not document $option"
    status=1
  fi
done
exit $status
