#!/usr/bin/env bash
# Installs what is missing, builds, prepares the demo program folder demo/ and starts the program
# on it. Labels go to the virtual label printer (zelkon-label printer): on a pseudo-terminal named
# in Ports.ini as COM1 to COM3, and on TCP port $DEMO_PRINTER_PORT (9100) of the loopback for
# PRINTER_DRIVER=socket://127.0.0.1:9100; each job lands in its own file in demo/Log/Printed/ and
# is listed here. The last job is also in demo/Log/Temp/Barcode.Txt.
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
jobs="$folder/Log/Printed"
port="${DEMO_PRINTER_PORT:-9100}"
if [ ! -e "$folder/Ports.ini" ]; then
  printf '[PORTS]\r\nCOM1=%s\r\nCOM2=%s\r\nCOM3=%s\r\n' "$printer" "$printer" "$printer" > "$folder/Ports.ini"
fi
rm -f "$printer" # a link left by a run that was killed
# The printer lists its jobs here and in demo/Log/printer.log.
"$label" printer --listen pty:"$printer" --listen tcp:"$port" --out "$jobs" </dev/null > >(tee -a "$folder/Log/printer.log") &
printer_pid=$!
trap 'kill "$printer_pid" 2>/dev/null && wait "$printer_pid" || true' EXIT
for _ in $(seq 100); do [ -L "$printer" ] && break; sleep 0.05; done
if [ ! -L "$printer" ]; then
  echo "The virtual printer did not start (is TCP port $port taken? set DEMO_PRINTER_PORT)." >&2
  exit 1
fi

echo "Program folder: $folder"
echo "Labels sent to the virtual printer (COM1 to COM3, or socket://127.0.0.1:$port) land in $jobs/"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: printing one demo item from the command line instead of starting the screens."
  listed() { grep -c '^job ' "$folder/Log/printer.log" || true; }
  before=$(listed)
  "$label" --folder "$folder" print --key 100001
  # A serial job ends after the printer's quiet gap (200 ms); then it is listed.
  for _ in $(seq 50); do [ "$(listed)" -gt "$before" ] && break; sleep 0.1; done
  last=$(grep '^job ' "$folder/Log/printer.log" | tail -n 1 | cut -f 4)
  echo "Job of PLU 100001 as it reached the printer, $last (bytes shown with escapes):"
  od -c "$last" | tail -n 12
  exit 0
fi
build/src/app/zelkon-barcode --folder "$folder"
