#!/bin/sh
# Runs every Windows test script under Wine, each in its own fresh prefix.
set -eu
cd "$(dirname "$0")"
status=0
for t in ./*.test.sh; do
  [ -e "$t" ] || continue
  echo "== $t"
  if ! sh "$t"; then echo "FAILED: $t"; status=1; fi
done
exit $status
