#!/usr/bin/env bash
# Fuzzes the INI reader and writer for a bounded time: fuzz/run.sh [seconds]
# (default 60). Starts from the seeds in fuzz/corpus, keeps what it learns in
# fuzz-out/corpus and saves every crashing input in fuzz/crashes.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
seconds="${1:-60}"
fuzzer="$("$here/build.sh")"
work="$here/../fuzz-out/corpus"
mkdir -p "$work" "$here/crashes"
exec "$fuzzer" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=4096 \
  -dict="$here/ini.dict" -artifact_prefix="$here/crashes/" -print_final_stats=1 \
  ${FUZZ_JOBS:+-fork="$FUZZ_JOBS"} "$work" "$here/corpus"
