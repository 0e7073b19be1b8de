#!/bin/sh
# Builds the Windows installer around a built VelanAluminium.exe.
# Usage: build-installer.sh <VelanAluminium.exe> <output folder> [version]
# The version defaults to the one in resources/version.txt, which the
# executable's version information also carries.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
mkdir -p "$2"
out=$(cd "$2" && pwd)/KORVEL-VELAN-ALUMINIUM-MANAGEMENT-Setup.exe
version=${3:-$(head -n 1 "$here/resources/version.txt")}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sh "$here/resources/make-icon.sh" "$here/../web/assets/icon.svg" "$work/app.ico"

makensis -V2 -NOCD \
  "-DAPP_EXE=$exe" \
  "-DAPP_ICON=$work/app.ico" \
  "-DVERSION=$version" \
  "-DOUTFILE=$out" \
  "$here/installer/installer.nsi"
