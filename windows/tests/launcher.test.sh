#!/bin/sh
# The Windows launcher under Wine: the same answers as the Linux build, a fake
# msedge.exe at the first candidate path started with the app-mode arguments
# and waited for, and the busy-port path.
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
EXE="${VELAN_WINDOWS_LAUNCHER:-$ROOT/build/windows/VelanAluminium.exe}"
LINUX="${VELAN_LAUNCHER:-$ROOT/build/velan-aluminium}"
URL=http://127.0.0.1:19739
STAY_MS=8000

TMP=$(mktemp -d)
export WINEPREFIX="$TMP/prefix" WINEDEBUG=-all HOME="$TMP/home" WINEDLLOVERRIDES='winemenubuilder.exe=d'
LINUX_PID=""
cleanup() {
  [ -n "$LINUX_PID" ] && kill "$LINUX_PID" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  rm -rf "$TMP"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; exit 1; }
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
port_open() { curl -s -o /dev/null --max-time 2 "$URL/" ; }
wait_port() {  # open|closed
  i=0
  while [ $i -lt 300 ]; do
    if port_open; then [ "$1" = open ] && return 0; else [ "$1" = closed ] && return 0; fi
    sleep 0.1; i=$((i + 1))
  done
  fail "port did not become $1"
}
# GET and HEAD of every path, headers included, as curl sees them.
answers() {
  for path in / /index.html /app.js /styles.css /config.js /manifest.json /sw.js /assets/icon.svg \
              /assets/roller.svg /nothing /downloads/setup.exe /assets/ /assets/../app.js /a%2Fb '/app.js?v=1'; do
    echo "== GET $path"; curl -s -i --path-as-is "$URL$path"; echo
    echo "== HEAD $path"; curl -s -I --path-as-is "$URL$path"
  done
}

[ -f "$EXE" ] || fail "missing $EXE"
[ -x "$LINUX" ] || fail "missing $LINUX"
port_open && fail "port 19739 is already in use"
mkdir -p "$HOME"
wine wineboot -u >/dev/null 2>&1

echo "-- same answers as the Linux build"
"$LINUX" --no-browser >/dev/null &
LINUX_PID=$!
wait_port open
answers > "$TMP/linux.txt"
kill "$LINUX_PID"; wait "$LINUX_PID" || true; LINUX_PID=""
wait_port closed
wine "$EXE" --no-browser >/dev/null 2>&1 &
wait_port open
answers > "$TMP/windows.txt"
wineserver -k; wineserver -w
wait_port closed
diff "$TMP/linux.txt" "$TMP/windows.txt" || fail "the Windows build answers differently"
grep -q '^HTTP/1.1 200 OK' "$TMP/windows.txt" || fail "no 200 answers at all"

echo "-- a fake msedge.exe at the first candidate is started and waited for"
EDGE_DIR="$WINEPREFIX/drive_c/Program Files (x86)/Microsoft/Edge/Application"
mkdir -p "$EDGE_DIR"
x86_64-w64-mingw32-g++-posix -O2 -static -s "$ROOT/windows/tests/fake-browser.cpp" \
  -o "$EDGE_DIR/msedge.exe" -lws2_32 -lshell32
PROFILE='C:\Local Data\Tamwick\VelanAluminiumManager\BrowserProfile'
expected_args() {
  printf '%s\n' "arg --app=$URL/" "arg --window-size=1180,760" "arg --window-position=120,70" \
    "arg --user-data-dir=$PROFILE" "arg --no-first-run" "arg --disable-features=Translate"
}
export FAKE_LOG FAKE_STAY_MS=$STAY_MS
FAKE_LOG=$(windows_path "$TMP/window.log")
wine cmd /c "set LOCALAPPDATA=C:\\Local Data& $(windows_path "$EXE")" >/dev/null 2>&1
# The launcher has returned: its browser must have ended before, served to the last.
expected_args > "$TMP/expected.log"
printf '%s\n' "first HTTP/1.1 200 OK" "last HTTP/1.1 200 OK" >> "$TMP/expected.log"
diff "$TMP/expected.log" "$TMP/window.log" || fail "the browser was not started, served or waited for as expected"
[ -d "$WINEPREFIX/drive_c/Local Data/Tamwick/VelanAluminiumManager/BrowserProfile" ] || fail "no profile folder"
wait_port closed

echo "-- with the port busy it opens a window on the holder and ends at once"
"$LINUX" --no-browser >/dev/null &
LINUX_PID=$!
wait_port open
FAKE_LOG=$(windows_path "$TMP/busy.log")
wine cmd /c "set LOCALAPPDATA=C:\\Local Data& $(windows_path "$EXE")" >/dev/null 2>&1
grep -qs '^last' "$TMP/busy.log" && fail "the launcher waited for the browser on the busy-port path"
wineserver -w
expected_args > "$TMP/expected.log"
printf '%s\n' "first HTTP/1.1 200 OK" "last HTTP/1.1 200 OK" >> "$TMP/expected.log"
diff "$TMP/expected.log" "$TMP/busy.log" || fail "the window on the busy port was not opened as expected"
kill "$LINUX_PID"; wait "$LINUX_PID" || true; LINUX_PID=""

echo "ok"
