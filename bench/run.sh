#!/bin/sh
# Runs every benchmark; each prints its own measurements and ratios.
set -eu
cd "$(dirname "$0")/.."
for b in bench/*.bench.sh bench/*.bench.mjs; do
  [ -e "$b" ] || continue
  echo "== $b"
  case "$b" in
    *.sh) sh "$b" ;;
    *.mjs) node "$b" ;;
  esac
done
