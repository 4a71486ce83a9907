#!/usr/bin/env bash
# Writes a demo program folder through zelkon-label demo: the suite's Setup.ini and Register.ini, a
# format set with working label formats for a Sato, an Argox OS and a TSC printer, a sample item for
# the job command, Database.ini and the SQLite databases filled with generated data.
# Existing settings files are left alone, so settings changed in the demo survive a rerun; existing
# databases are kept (pass --overwrite to make them again). Needs the build (scripts/build.sh).
set -euo pipefail
folder=${1:?usage: make-demo-folder.sh FOLDER [zelkon-label demo options]}
shift
label="$(dirname "$0")/../build/src/tools/zelkon-label"
if [ -e "$folder/Data/ZelkApp.db" ] && [[ " $* " != *" --overwrite "* ]]; then
  echo "Demo program folder: $folder (databases kept)"
  exit 0
fi
"$label" --folder "$folder" demo "$@"
