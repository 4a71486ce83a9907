#!/usr/bin/env bash
# Installs what is missing, builds, prepares the demo program folder demo/ and runs the program on it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
folder="$PWD/demo"
label=build/src/tools/zelkon-label
# Settings files, Database.ini and SQLite databases of generated items; a folder made before is
# kept as it is (settings changed in the demo survive a rerun).
if [ ! -e "$folder/Data/ZelkApp.db" ]; then
  "$label" --folder "$folder" demo --items "${DEMO_ITEMS:-20000}"
fi
echo "== Printer models"
"$label" --folder "$folder" models | cut -f1,2,3,9
echo "== Label format of the current model"
"$label" --folder "$folder" format | head -n 12
echo "   ..."
for model in CX200 OS214 TTP243E; do
  echo "== Job for $model (bytes shown with escapes)"
  "$label" --folder "$folder" job --model "$model" --item "$folder/Demo Item.ini" | od -c | head -n 12
done
