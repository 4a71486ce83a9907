#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test three ways: the normal build (build/), the
# same suite under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), and the rules
# alone without Qt (build-core/, clang with libFuzzer and the sanitizers): their tests, then the
# fuzz targets for a bounded time each. Tests that
# need a server (PostgreSQL, cupsd, socat) start it themselves through CTest fixtures and stop it
# by its process id. Every C++ source must be as clang-format writes it (scripts/check-format.sh),
# and every text of the program must have its Malay translation (scripts/check-translations.sh).
# Arguments go to every ctest run (e.g. -R IniFile).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
scripts/check-translations.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

scripts/build.sh
ctest --test-dir build --output-on-failure -j "$jobs" "$@"

cmake --preset asan >/dev/null
cmake --build build-asan
# Fontconfig's lifelong caches (label pictures and shelf tags draw text) are no leak of ours.
lsan="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
# The leak checker of this toolchain crashes at exit on the dynamic TLS of a library loaded at run
# time (Qt's JPEG plugin): leave that TLS untracked.
asan="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0"
ASAN_OPTIONS=$asan UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 LSAN_OPTIONS="$lsan" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" "$@"

CC=clang CXX=clang++ cmake -S . -B build-core -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELKON_BUILD_APP=OFF -DZELKON_BUILD_BENCHMARKS=OFF -DZELKON_FUZZ=ON \
  -DZELKON_FUZZ_SECONDS="${ZELKON_FUZZ_SECONDS:-60}" >/dev/null
cmake --build build-core
ASAN_OPTIONS=$asan UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 LSAN_OPTIONS="$lsan" \
  ctest --test-dir build-core --output-on-failure -j "$jobs" "$@"
