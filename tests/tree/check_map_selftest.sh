#!/usr/bin/env bash
# scripts/check-map on a small tree of its own: a map that matches passes;
# a folder without a row, a row without a folder, needs that leave out a
# link or name one that is not there, and a diagram that puts a link upwards
# or leaves a folder out each fail it.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
check=${CHECK_MAP:-$here/../../scripts/check-map}
work=$(mktemp -d "${TMPDIR:-/tmp}/check-map.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failures=0

fail()
{
    printf 'FAIL: %s\n' "$*" >&2
    failures=$((failures + 1))
}

# A tree of three folders, app on color on errors, and its map.
clean_tree()
{
    local root=$1
    rm -rf "$root"
    mkdir -p "$root/src/errors" "$root/src/color" "$root/src/app" "$root/docs"
    printf 'add_library(tintora_errors STATIC E.cpp)\ntarget_link_libraries(tintora_errors PUBLIC Qt6::Core)\n' \
        >"$root/src/errors/CMakeLists.txt"
    printf 'add_library(tintora_color STATIC C.cpp)\ntarget_link_libraries(tintora_color PUBLIC\n  tintora_errors Qt6::Core)\n' \
        >"$root/src/color/CMakeLists.txt"
    printf 'add_library(tintora_app STATIC A.cpp)\ntarget_link_libraries(tintora_app PUBLIC tintora_color)\nadd_executable(tintora main.cpp)\ntarget_link_libraries(tintora PRIVATE tintora_app)\n' \
        >"$root/src/app/CMakeLists.txt"
    mkdir -p "$root/tests/color"
    printf '# color tests\n' >"$root/tests/color/color.cmake"
    printf 'set(tintora_test_fragments\n  color/color.cmake\n)\n' >"$root/tests/CMakeLists.txt"
    cat >"$root/docs/ARCHITECTURE.md" <<'MAP'
# Architecture

| folder | target | what it holds | needs |
|---|---|---|---|
| `errors/` | `tintora_errors` | the failure type | QtCore |
| `color/` | `tintora_color` | the packed colour | errors, QtCore |
| `app/` | `tintora_app`, `tintora` | `main` | color |

Dependencies run one way, downwards:

```
    window layer    app
    below           color
                    errors
```
MAP
}

# expect <pass|fail> <what> <sed script for the map> [<file> <line to add>]
expect()
{
    local want=$1 what=$2 edit=$3 root=$work/tree out status
    clean_tree "$root"
    [[ -n $edit ]] && sed -i "$edit" "$root/docs/ARCHITECTURE.md"
    if (($# >= 5)); then
        mkdir -p "$(dirname "$root/$4")"
        printf '%s\n' "$5" >>"$root/$4"
    fi
    out=$("$check" "$root" 2>&1)
    status=$?
    if [[ $want == fail ]]; then
        ((status == 1)) || fail "$what: exit status $status, expected 1: $out"
    else
        ((status == 0)) || fail "$what: exit status $status, expected 0: $out"
    fi
}

expect pass "the map of the tree" ''
expect fail "a folder without a row" '' src/recent/CMakeLists.txt 'add_library(tintora_recent STATIC R.cpp)'
expect fail "a row without a folder" '/`app\/`/a | `gone/` | `tintora_gone` | nothing | QtCore |'
expect fail "needs that leave out a link" 's/| errors, QtCore |/| QtCore |/'
expect fail "needs that name a folder not linked" 's/| `main` | color |/| `main` | color, errors |/'
expect fail "a link the diagram draws upwards" 's/^    below           color$/    below           errors/; s/^                    errors$/                    color/'
expect fail "a folder on no row of the diagram" '/^    below           color$/d'
expect fail "needs that leave out a link stated by tintora_add_library" '' src/app/CMakeLists.txt \
    'tintora_add_library(NAME tintora_app SOURCES A.cpp LIBS tintora_color tintora_errors)'
expect fail "a test fragment left out of the list" '' tests/app/app.cmake '# app tests'
expect fail "a listed fragment that is not there" '' tests/CMakeLists.txt 'set(tintora_test_fragments
  gone/gone.cmake
)'
expect pass "a link CMake states on a second line" '' src/color/CMakeLists.txt '# tintora_app in a comment is no link'

if ((failures)); then
    echo "check_map_selftest: $failures failure(s)" >&2
    exit 1
fi
echo "check_map_selftest: passed"
