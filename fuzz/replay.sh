#!/usr/bin/env bash
# Builds a fuzzer and runs every seed and every saved crash once:
# fuzz/replay.sh [name], name ini (default), colorliteral or swatchfile.
# Exits non-zero when one of them still fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
name="${1:-ini}"
fuzzer="$("$here/build.sh" "$name")"
if [ "$name" = ini ]; then
  dirs=("$here/corpus" "$here/crashes")
else
  dirs=("$here/corpus-$name" "$here/crashes-$name")
fi
mapfile -t inputs < <(find "${dirs[@]}" -type f ! -name '.*' | sort)
if [ "${#inputs[@]}" -eq 0 ]; then
  echo "fuzz/replay.sh: no inputs" >&2
  exit 1
fi
"$fuzzer" -timeout=30 -rss_limit_mb=4096 "${inputs[@]}"
echo "fuzz/replay.sh: ${#inputs[@]} $name inputs replayed"
