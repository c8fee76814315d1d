#!/usr/bin/env bash
# Builds the INI fuzzer and runs every seed and every saved crash once.
# Exits non-zero when one of them still fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
fuzzer="$("$here/build.sh")"
mapfile -t inputs < <(find "$here/corpus" "$here/crashes" -type f ! -name '.*' | sort)
if [ "${#inputs[@]}" -eq 0 ]; then
  echo "fuzz/replay.sh: no inputs" >&2
  exit 1
fi
"$fuzzer" -timeout=30 -rss_limit_mb=4096 "${inputs[@]}"
echo "fuzz/replay.sh: ${#inputs[@]} inputs replayed"
