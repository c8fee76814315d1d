#!/usr/bin/env bash
# Builds a fuzzer and prints the path of its binary: fuzz/build.sh [name],
# name ini (default), colorliteral or swatchfile.
# FUZZ_BUILD_DIR picks the build folder (default: build-fuzz at the top).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
name="${1:-ini}"
case "$name" in
  ini | colorliteral | swatchfile) ;;
  *) echo "fuzz/build.sh: no fuzzer named $name (ini, colorliteral, swatchfile)" >&2; exit 1 ;;
esac
build="${FUZZ_BUILD_DIR:-$here/../build-fuzz}"
cxx="${FUZZ_CXX:-clang++}"
if ! command -v "$cxx" >/dev/null; then
  echo "fuzz/build.sh: $cxx not found (Debian packages clang and libclang-rt-14-dev)" >&2
  exit 1
fi
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=None >&2
cmake --build "$build" -j"$(nproc)" --target "${name}_fuzz" >&2
echo "$build/${name}_fuzz"
