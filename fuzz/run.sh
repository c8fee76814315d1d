#!/usr/bin/env bash
# Fuzzes for a bounded time: fuzz/run.sh [seconds] [name...] (default 60
# seconds each, every fuzzer: ini, colorliteral, then swatchfile). Each starts from its
# seeds (fuzz/corpus for ini, fuzz/corpus-<name> for the others), keeps what
# it learns in fuzz-out/<name>/corpus and saves every crashing input in
# fuzz/crashes (ini) or fuzz/crashes-<name>.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
seconds="${1:-60}"
shift || true
names=("$@")
[ ${#names[@]} -eq 0 ] && names=(ini colorliteral swatchfile)
for name in "${names[@]}"; do
  fuzzer="$("$here/build.sh" "$name")"
  if [ "$name" = ini ]; then
    seeds="$here/corpus" crashes="$here/crashes"
  else
    seeds="$here/corpus-$name" crashes="$here/crashes-$name"
  fi
  work="$here/../fuzz-out/$name/corpus"
  mkdir -p "$work" "$crashes"
  echo "fuzz/run.sh: $name for ${seconds}s" >&2
  "$fuzzer" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=4096 \
    -dict="$here/$name.dict" -artifact_prefix="$crashes/" -print_final_stats=1 \
    ${FUZZ_JOBS:+-fork="$FUZZ_JOBS"} "$work" "$seeds"
done
