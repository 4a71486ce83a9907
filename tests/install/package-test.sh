#!/usr/bin/env bash
# Makes the Debian package from the build folder, installs it into a scratch root and runs
# zelkon-label from there: the package holds what an installation needs and declares what it
# needs from the system.
set -euo pipefail
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/package/*.deb)
fail() { echo "FAIL: $*"; exit 1; }

# Runtime dependencies: the linked libraries found by dpkg-shlibdeps and the plugins named.
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6core6 libqt6widgets6 libqt6sql6 libqt6serialport6 libcups2 \
              libqt6sql6-sqlite libqt6sql6-psql qt6-qpa-plugins; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

dpkg-deb -x "$deb" "$scratch/root"
root="$scratch/root"
for file in usr/lib/zelkon-barcode/zelkon-barcode usr/lib/zelkon-barcode/zelkon-label \
            usr/lib/zelkon-barcode/Language/zelkon_ms.qm usr/bin/zelkon-barcode usr/bin/zelkon-label \
            usr/share/applications/zelkon-barcode.desktop \
            usr/share/icons/hicolor/scalable/apps/zelkon-barcode.svg usr/share/man/man1/zelkon-label.1 \
            usr/share/doc/zelkon-barcode/ADMIN.md; do
  [ -e "$root/$file" ] || fail "$file is not in the package"
done
for n in 1 2 3 4; do
  [ -e "$root/usr/lib/zelkon-barcode/Reports/Misc/Print Shelf Tag $n.rtm" ] ||
    fail "the shelf tag template $n is not in the package"
done
grep -q '^Exec=zelkon-barcode$' "$root/usr/share/applications/zelkon-barcode.desktop" || fail "desktop entry"
grep -q 'ZELKON_BARCODE_FOLDER:=/var/lib/zelkon-barcode' "$root/usr/bin/zelkon-label" || fail "launcher"
# The launcher starts the installed program, wherever the package's root is.
launched="$(ZELKON_BARCODE_FOLDER="$scratch/shop" "$root/usr/bin/zelkon-label" models)" || fail "launcher"
grep -q $'CX200\t' <<<"$launched" || fail "launcher: $launched"

# The installed tool runs and knows its models; init copies the installed translation.
models="$("$root/usr/lib/zelkon-barcode/zelkon-label" models)"
grep -q $'CX200\t' <<<"$models" || fail "zelkon-label models: $models"
"$root/usr/lib/zelkon-barcode/zelkon-label" --folder "$scratch/shop" init >/dev/null
[ -e "$scratch/shop/Language/zelkon_ms.qm" ] || fail "init did not copy the installed translation"
cmp -s "$root/usr/lib/zelkon-barcode/Reports/Misc/Print Shelf Tag 2.rtm" "$scratch/shop/Reports/Misc/Print Shelf Tag 2.rtm" ||
  fail "init did not copy the installed shelf tag templates"
echo "package $(basename "$deb") installs and runs"
