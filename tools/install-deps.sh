#!/bin/sh
# Installs what the build and the tests need, only what is missing, so it is
# cheap to run before every build. Debian packages through apt-get, JavaScript
# packages through `npm ci` from the lock file.
set -eu
cd "$(dirname "$0")/.."

PACKAGES="build-essential cmake libboost1.81-dev libgtest-dev iproute2 util-linux
  nodejs npm curl ca-certificates chromium fonts-noto-core
  g++-mingw-w64-x86-64-posix wine nsis icoutils librsvg2-bin wrk nginx-light"

missing=""
for p in $PACKAGES; do
  # A tool may already come from elsewhere (node and npm often do).
  case "$p" in
    nodejs) command -v node >/dev/null 2>&1 && continue ;;
    npm) command -v npm >/dev/null 2>&1 && continue ;;
  esac
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing="$missing $p"
  fi
done

if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing Debian packages:$missing"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi

# npm ci only when the lock file changed since the last install.
STAMP=node_modules/.install-stamp
if [ ! -f "$STAMP" ] || [ package-lock.json -nt "$STAMP" ]; then
  npm ci --no-audit --no-fund
  touch "$STAMP"
fi
