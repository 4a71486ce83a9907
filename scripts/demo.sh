#!/usr/bin/env bash
# Installs what is missing, builds, prepares the demo program folder demo/ and starts the program
# on it. Labels go to a stand-in printer: a pseudo-terminal named in Ports.ini as COM1 to COM3
# whose bytes land in demo/Log/printer-output.prn; the last job is also in demo/Log/Temp/Barcode.Txt.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Only what the demo runs: the program, its translations and zelkon-label (the tests are built by
# the test command).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target zelkon-barcode zelkon-barcode_lrelease zelkon-label
folder="$PWD/demo"
label=build/src/tools/zelkon-label
# Settings files, Database.ini and SQLite databases of generated items; a folder made before is
# kept as it is (settings changed in the demo survive a rerun).
if [ ! -e "$folder/Data/ZelkApp.db" ]; then
  "$label" --folder "$folder" demo --items "${DEMO_ITEMS:-20000}"
fi

printer="$folder/Log/printer"
if [ ! -e "$folder/Ports.ini" ]; then
  printf '[PORTS]\r\nCOM1=%s\r\nCOM2=%s\r\nCOM3=%s\r\n' "$printer" "$printer" "$printer" > "$folder/Ports.ini"
fi
rm -f "$printer"
socat -u PTY,link="$printer",raw,echo=0 OPEN:"$folder/Log/printer-output.prn",creat,append </dev/null &
socat_pid=$!
trap 'kill "$socat_pid" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -e "$printer" ] && break; sleep 0.05; done

echo "Program folder: $folder"
echo "Labels sent to the stand-in printer land in $folder/Log/printer-output.prn"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: printing one demo item from the command line instead of starting the screens."
  "$label" --folder "$folder" print --key 100001
  echo "Job of PLU 100001 as it reached the printer (bytes shown with escapes):"
  sleep 0.3
  od -c "$folder/Log/printer-output.prn" | tail -n 12
  exit 0
fi
build/src/app/zelkon-barcode --folder "$folder"
