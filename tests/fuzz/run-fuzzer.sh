#!/usr/bin/env bash
# run-fuzzer.sh FUZZER SEEDS WORKDIR SECONDS
# Runs one libFuzzer target for SECONDS from the seed corpus; new inputs go to WORKDIR/corpus, a
# failing input to WORKDIR/ (crash-*, leak-*, timeout-*), whose name the failure message gives.
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=$4
mkdir -p "$work/corpus"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/" "$work/corpus" "$seeds"
