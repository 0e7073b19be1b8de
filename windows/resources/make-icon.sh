#!/bin/sh
# Renders the application icon from its SVG into one multi-size .ico.
# Usage: make-icon.sh <icon.svg> <out.ico>
# The 256-pixel image is stored PNG-compressed, the smaller ones as bitmaps,
# which is what every Windows version since Vista reads.
set -eu
svg=$1
out=$2
SIZES="16 24 32 48 64 128"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pngs=""
for s in $SIZES; do
  rsvg-convert -w "$s" -h "$s" -o "$work/$s.png" "$svg"
  pngs="$pngs $work/$s.png"
done
rsvg-convert -w 256 -h 256 -o "$work/256.png" "$svg"
# shellcheck disable=SC2086
icotool -c -o "$out.tmp" $pngs -r "$work/256.png"
mv "$out.tmp" "$out"
