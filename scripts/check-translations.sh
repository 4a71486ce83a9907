#!/usr/bin/env bash
# Fails, naming the texts, when the Malay translation file does not match the sources: lupdate is
# run over src/ into a copy of src/shell/translations/zelkon_ms.ts, and the check fails when a text
# in the copy has no finished translation (new or changed in the code), when the copy keeps a text
# the code no longer has (vanished or obsolete), or when the copy differs from the committed file
# (run the lupdate command below and commit its result). So no text ships in English only.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
ts=src/shell/translations/zelkon_ms.ts
if [ ! -x "$lupdate" ]; then
  echo "check-translations: $lupdate not found (package qt6-l10n-tools)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/zelkon_ms.ts
cp "$ts" "$copy"
if ! "$lupdate" -locations none src -ts "$copy" >"$work/lupdate.log" 2>&1; then
  cat "$work/lupdate.log" >&2
  exit 1
fi
# One line per text whose translation is unfinished, empty, vanished or obsolete: its context,
# what is wrong and its source (as the file writes it).
awk '
  /<name>/ { sub(/.*<name>/, ""); sub(/<\/name>.*/, ""); context = $0 }
  /<source>/ { source = $0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
  /<translation[^>]*type="(unfinished|vanished|obsolete)"/ {
    match($0, /type="[a-z]+"/); kind = substr($0, RSTART + 6, RLENGTH - 7)
    print context ": " kind ": " source
  }
  /<translation><\/translation>/ { print context ": empty: " source }
' "$copy" >"$work/problems"
bad=0
if [ -s "$work/problems" ]; then
  echo "$ts: texts without a finished Malay translation, or no longer in the code:" >&2
  sed -e 's/^/  /' -e 's/&quot;/"/g' -e "s/&apos;/'/g" -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;/\&/g' \
    "$work/problems" >&2
  bad=1
fi
if ! diff -u "$ts" "$copy" >"$work/diff"; then
  echo "$ts differs from what lupdate makes of the sources:" >&2
  cat "$work/diff" >&2
  bad=1
fi
if [ "$bad" != 0 ]; then
  echo "update it with: $lupdate -locations none src -ts $ts (translate the new texts, remove the obsolete ones)" >&2
fi
exit $bad
