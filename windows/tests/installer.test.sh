#!/bin/sh
# The Windows installer under Wine, in one fresh prefix: the executable's
# resources, a silent install, the installed app serving, an upgrade over a
# running older copy, and a silent uninstall that keeps the shop's data.
set -eu
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
EXE=$ROOT/build/windows/VelanAluminium.exe
SETUP=$ROOT/build/windows/KORVEL-VELAN-ALUMINIUM-MANAGEMENT-Setup.exe
PRODUCT="Korvel Velan Aluminium Management"
UNINST_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TamwickVelanAluminiumManager'
APP_URL=http://127.0.0.1:19739/
VERSION=$(head -n 1 "$ROOT/windows/resources/version.txt")

work=$(mktemp -d)
export WINEPREFIX="$work/prefix" HOME="$work/home" WINEDEBUG=-all WINEDLLOVERRIDES='winemenubuilder.exe=d'
mkdir -p "$HOME"
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
pass() { printf 'ok - %s\n' "$1"; }
fail() { printf 'not ok - %s\n' "$1"; failures=$((failures + 1)); }
check() { # check <description> <command...>
  desc=$1
  shift
  if "$@"; then pass "$desc"; else fail "$desc"; fi
}

# --- Resources of the built executable (no Wine needed) ---

wrestool -x -t 14 "$EXE" >"$work/app.ico"
icon_sizes=$(icotool -l "$work/app.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ')
check "the icon holds 16 to 256 pixels" [ "$icon_sizes" = "16 24 32 48 64 128 256 " ]

# Version strings are UTF-16 pairs of key and value, one per line here.
wrestool -x --raw -t 16 "$EXE" | strings -el >"$work/version.txt"
for pair in "ProductName=$PRODUCT" "ProductVersion=$VERSION" "FileVersion=$VERSION" \
  "CompanyName=Tamwick" "FileDescription=$PRODUCT" "OriginalFilename=VelanAluminium.exe"; do
  key=${pair%%=*}
  check "version information $pair" [ "$(grep -A1 -x "$key" "$work/version.txt" | sed -n 2p)" = "${pair#*=}" ]
done
check "version information has a copyright" grep -q -x "Copyright (C) [0-9]* Tamwick" "$work/version.txt"

wrestool -x --raw -t 24 "$EXE" >"$work/manifest.xml"
check "the manifest asks for no elevation" grep -q 'level="asInvoker"' "$work/manifest.xml"
check "the manifest is per-monitor v2 DPI aware" grep -q '>PerMonitorV2' "$work/manifest.xml"
check "the manifest names Windows 7, 8, 8.1 and 10/11" [ "$(grep -c '<supportedOS Id=' "$work/manifest.xml")" -eq 4 ]

# The installer's copy of the icon is reordered: compare the pictures size by size.
icon_pictures() { # icon_pictures <.ico>: one line per picture, its size and digest
  rm -rf "$work/pictures" && mkdir "$work/pictures"
  icotool -x -o "$work/pictures" "$1"
  for f in "$work/pictures"/*.png; do
    echo "${f##*_} $(md5sum <"$f")"
  done | sort
}
wrestool -x -t 14 "$SETUP" >"$work/setup.ico"
check "the installer carries the application's icon" \
  [ "$(icon_pictures "$work/app.ico")" = "$(icon_pictures "$work/setup.ico")" ]

# --- Wine prefix and the fake browser ---

wineboot -u >/dev/null 2>&1
wineserver -w
winpath() { winepath -u "$1" 2>/dev/null; }
LOCALAPPDATA_W=$(wine cmd /c 'echo %LOCALAPPDATA%' | tr -d '\r')
local_appdata=$(winpath "$LOCALAPPDATA_W")
install_dir="$local_appdata/Programs/$PRODUCT"
installed_exe="$install_dir/VelanAluminium.exe"
start_menu_lnk="$(winpath "$(wine cmd /c 'echo %APPDATA%' | tr -d '\r')")/Microsoft/Windows/Start Menu/Programs/$PRODUCT.lnk"
desktop_lnk="$(winpath "$(wine cmd /c 'echo %USERPROFILE%' | tr -d '\r')")/Desktop/$PRODUCT.lnk"
profile_dir="$local_appdata/Tamwick/VelanAluminiumManager/BrowserProfile"

# The launcher tests' fake browser, placed where the launcher looks first:
# it logs what it fetched and keeps the app open for APP_OPEN_MS.
APP_OPEN_MS=12000
edge_dir="$WINEPREFIX/drive_c/Program Files (x86)/Microsoft/Edge/Application"
mkdir -p "$edge_dir"
x86_64-w64-mingw32-g++-posix -O1 -static -o "$edge_dir/msedge.exe" \
  "$ROOT/windows/tests/fake-browser.cpp" -lws2_32
FAKE_LOG=$(winepath -w "$work/browser.log" 2>/dev/null)
export FAKE_LOG FAKE_STAY_MS=$APP_OPEN_MS

wait_for() { # wait_for <seconds> <command...>: true once the command succeeds
  tries=$(($1 * 5))
  shift
  while [ "$tries" -gt 0 ]; do
    if "$@"; then return 0; fi
    tries=$((tries - 1))
    sleep 0.2
  done
  return 1
}
serving() { curl -s -o /dev/null -f --max-time 2 "$APP_URL"; }
serves_page() { curl -s --max-time 2 "$APP_URL" | cmp -s - "$ROOT/build/web/index.html"; }
differs() { ! cmp -s "$1" "$2"; }
ended() { ! kill -0 "$1" 2>/dev/null; }
no_uninstall_key() { ! wine reg query "$UNINST_KEY" >/dev/null 2>&1; }
reg_value() { # reg_value <name>: the data of a value of the uninstall key
  wine reg query "$UNINST_KEY" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

if serving; then
  echo "port 19739 is already in use; cannot test the installed app (tools/private-net.sh gives a loopback of its own)"
  exit 1
fi

# --- An older version installed silently ---

sh "$ROOT/windows/build-installer.sh" "$EXE" "$work/old" 0.9.0 >/dev/null
check "a silent install succeeds" wine "$work/old/KORVEL-VELAN-ALUMINIUM-MANAGEMENT-Setup.exe" /S
check "the program is installed in the user's programs folder" cmp -s "$EXE" "$installed_exe"
check "the uninstaller is installed" [ -f "$install_dir/Uninstall.exe" ]
points_to_program() { strings -el "$1" | grep -qF 'Korvel Velan Aluminium Management\VelanAluminium.exe'; }
check "the Start Menu shortcut points to the program" points_to_program "$start_menu_lnk"
check "the Desktop shortcut points to the program" points_to_program "$desktop_lnk"

install_dir_w="${LOCALAPPDATA_W}\\Programs\\$PRODUCT"
for pair in "DisplayName=$PRODUCT" "DisplayVersion=0.9.0" "Publisher=Tamwick" \
  "DisplayIcon=$install_dir_w\\VelanAluminium.exe,0" "InstallLocation=$install_dir_w" \
  "UninstallString=\"$install_dir_w\\Uninstall.exe\"" "QuietUninstallString=\"$install_dir_w\\Uninstall.exe\" /S" \
  "NoModify=0x1" "NoRepair=0x1"; do
  check "uninstall key $pair" [ "$(reg_value "${pair%%=*}")" = "${pair#*=}" ]
done

# --- The installed app serves while its window is open ---
# Everything up to the upgrade's wait runs within APP_OPEN_MS of the start.

# Marks the installed program as the old one: an appended byte leaves it runnable.
printf 'x' >>"$installed_exe"
wine "$installed_exe" &
app_pid=$!
check "the installed app serves $APP_URL" wait_for 20 serving
check "the installed app answers with the page" serves_page
check "the app window got the page" wait_for 10 grep -qsx "first HTTP/1.1 200 OK" "$work/browser.log"
check "the app made the browser-profile folder" wait_for 10 test -d "$profile_dir"
mkdir -p "$profile_dir/Default/Local Storage"
echo "the shop's records" >"$profile_dir/Default/Local Storage/records"

# --- Upgrading while the old copy runs waits for it to close ---

wine "$SETUP" /S &
setup_pid=$!
sleep 3
check "the upgrade waits while the app runs" kill -0 "$setup_pid" 2>/dev/null
check "the running program is left alone" differs "$EXE" "$installed_exe"
check "the app ends with its window" wait_for 20 ended "$app_pid"
wait "$app_pid" || true
check "the upgrade completes once the app is closed" wait "$setup_pid"
check "the upgrade replaced the program" cmp -s "$EXE" "$installed_exe"
check "the upgrade updated the version" [ "$(reg_value DisplayVersion)" = "$VERSION" ]
check "the upgrade kept the shop's data" grep -qx "the shop's records" "$profile_dir/Default/Local Storage/records"

# --- A silent uninstall removes the program and keeps the shop's data ---

# The uninstaller copies itself to a temporary folder and returns at once.
wine "$install_dir/Uninstall.exe" /S
wineserver -w
check "the uninstall removed the program folder" [ ! -e "$install_dir" ]
check "the uninstall removed the Start Menu shortcut" [ ! -e "$start_menu_lnk" ]
check "the uninstall removed the Desktop shortcut" [ ! -e "$desktop_lnk" ]
check "the uninstall removed the uninstall key" no_uninstall_key
check "the uninstall kept the shop's data" grep -qx "the shop's records" "$profile_dir/Default/Local Storage/records"

[ "$failures" -eq 0 ] || { echo "$failures installer check(s) failed"; exit 1; }
