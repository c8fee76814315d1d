#!/usr/bin/env bash
# scripts/check-layers on small trees of its own: a clean one passes, and
# each planted violation fails it with the file named, while the look-alikes
# that are no violation (a member called open, QtCore below the window
# layer, xcb inside src/windowing/) pass.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
check=${CHECK_LAYERS:-$here/../../scripts/check-layers}
work=$(mktemp -d "${TMPDIR:-/tmp}/check-layers.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failures=0

fail()
{
    printf 'FAIL: %s\n' "$*" >&2
    failures=$((failures + 1))
}

# A tree every rule is happy with.
clean_tree()
{
    local root=$1 lib
    rm -rf "$root"
    for lib in errors color formats os settings windowing widgets mainwindow clipboard app; do
        mkdir -p "$root/src/$lib"
        printf 'add_library(tintora_%s STATIC Thing.cpp)\ntarget_link_libraries(tintora_%s PUBLIC Qt6::Core)\n' \
            "$lib" "$lib" >"$root/src/$lib/CMakeLists.txt"
        printf '#include "%s/Thing.h"\n\n#include <QString>\n\nint Thing() { return 0; }\n' "$lib" \
            >"$root/src/$lib/Thing.cpp"
    done
}

# expect <pass|fail> <what> <file> <line to add> [<file> <line>]...: adds
# each line to its file of a clean tree and runs the check on it; a failure
# must name the first file.
expect()
{
    local want=$1 what=$2 file=$3 root=$work/tree out status
    clean_tree "$root"
    shift 2
    while (($# >= 2)); do
        printf '%s\n' "$2" >>"$root/$1"
        shift 2
    done
    out=$("$check" "$root" 2>&1)
    status=$?
    if [[ $want == fail ]]; then
        ((status == 1)) || fail "$what: exit status $status, expected 1"
        grep -q "^$file:[0-9]*: " <<<"$out" || fail "$what: $file is not named in: $out"
    else
        ((status == 0)) || fail "$what: exit status $status, expected 0: $out"
    fi
}

clean_tree "$work/tree"
"$check" "$work/tree" >/dev/null 2>&1 || fail "a clean tree does not pass: $("$check" "$work/tree" 2>&1)"

# 1. No Qt GUI below the window layer.
expect fail "QColor in color" src/color/Thing.cpp '#include <QColor>'
expect fail "qpainter.h in errors" src/errors/Thing.cpp '#include <qpainter.h>'
expect fail "QtWidgets path in settings" src/settings/Thing.cpp '#include <QtWidgets/QWidget>'
expect fail "the QtGui module header in os" src/os/Thing.cpp '#include <QtGui>'
expect fail "QImage in formats" src/formats/Thing.cpp '#  include <QImage>'
expect fail "Qt6::Gui linked by settings" src/settings/CMakeLists.txt 'target_link_libraries(tintora_settings PUBLIC Qt6::Gui)'
expect pass "QtCore in os" src/os/Thing.cpp '#include <QFile>'
expect pass "QColor in the window layer" src/widgets/Thing.cpp '#include <QColor>'

# 2. The C library's file functions only in src/os/.
expect fail "::open in settings" src/settings/Thing.cpp 'int f() { return ::open("x", 0); }'
expect fail "bare fopen in mainwindow" src/mainwindow/Thing.cpp 'void f() { fopen("x", "r"); }'
expect fail "faccessat in settings" src/settings/Thing.cpp 'bool f() { return faccessat(0, "x", 0, 0) == 0; }'
expect fail "::fsync in clipboard" src/clipboard/Thing.cpp 'void f(int fd) { ::fsync(fd); }'
expect fail "::close in settings" src/settings/Thing.cpp 'void f(int fd) { ::close(fd); }'
expect fail "fcntl.h in settings" src/settings/Thing.cpp '#include <fcntl.h>'
expect fail "sys/stat.h in widgets" src/widgets/Thing.cpp '#include <sys/stat.h>'
expect pass "a member called open" src/mainwindow/Thing.cpp 'void f(QFile &file) { file.open(QIODevice::ReadOnly); }'
expect pass "a member called close through a pointer" src/mainwindow/Thing.cpp 'void f(QWidget *w) { w->close(); }'
expect pass "a qualified rename" src/settings/Thing.cpp 'bool f() { return QFile::rename("a", "b"); }'
expect pass "a longer name" src/settings/Thing.cpp 'void f() { reopen(); IniPrivateWriteStat(1); }'
expect pass "a comment" src/settings/Thing.cpp '// ::open() would block on a FIFO'
expect pass "file calls in os" src/os/Thing.cpp 'int f() { return ::open("x", 0); }'

expect fail "std::fopen in color" src/color/Thing.cpp 'void f() { std::fopen("x", "r"); }'
expect fail "std::remove in color" src/color/Thing.cpp 'void f() { std::remove("x"); }'
expect fail "::remove in color" src/color/Thing.cpp 'void f() { ::remove("x"); }'
expect pass "std::fwrite to a stream given" src/color/Thing.cpp 'void f(FILE *s) { std::fwrite("x", 1, 1, s); }'

# 3. X11 and xcb only in src/windowing/.
expect fail "xcb in clipboard" src/clipboard/Thing.cpp '#include <xcb/xcb.h>'
expect fail "Xlib in app" src/app/Thing.cpp '#include <X11/Xlib.h>'
expect fail "Qt's X11 interface in mainwindow" src/mainwindow/Thing.cpp \
    'auto *x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();'
expect fail "xcb linked by clipboard" src/clipboard/CMakeLists.txt 'target_link_libraries(tintora_clipboard PRIVATE PkgConfig::XCB)'
expect pass "xcb in windowing" src/windowing/Thing.cpp '#include <xcb/xcb.h>'
expect pass "xcb linked by windowing" src/windowing/CMakeLists.txt 'target_link_libraries(tintora_windowing PRIVATE PkgConfig::XCB)'

# 4. A folder includes only from the folders its CMakeLists.txt links.
expect fail "settings included by color, unlinked" src/color/Thing.cpp \
    '#include "settings/Options.h"' src/color/Thing.cpp 'int g() { return OptHexNotationGet().size(); }'
expect fail "errors included by settings through a link it lacks" src/settings/Thing.cpp \
    '#  include "errors/Guard.h"'
expect pass "errors included by settings, linked" src/settings/Thing.cpp '#include "errors/Guard.h"' \
    src/settings/CMakeLists.txt 'target_link_libraries(tintora_settings PUBLIC tintora_errors)'
expect pass "errors included by settings, linked by tintora_add_library" src/settings/Thing.cpp \
    '#include "errors/Guard.h"' src/settings/CMakeLists.txt \
    'tintora_add_library(NAME tintora_settings SOURCES Thing.h Thing.cpp
  LIBS tintora_errors Qt6::Core)'
expect fail "a library's sources are no links" src/settings/Thing.cpp '#include "errors/Guard.h"' \
    src/settings/CMakeLists.txt 'tintora_add_library(NAME tintora_settings SOURCES tintora_errors LIBS Qt6::Core)'
expect pass "a header of its own folder" src/settings/Thing.cpp '#include "settings/Other.h"'
expect pass "a header that names no src/ folder" src/settings/Thing.cpp '#include "VersionConfig.h"'
expect fail "a link to a library nobody makes" src/settings/CMakeLists.txt \
    'target_link_libraries(tintora_settings PUBLIC tintora_nowhere)'

# 5. Links run one way.
expect fail "color and settings linking each other" src/color/CMakeLists.txt \
    'target_link_libraries(tintora_color PUBLIC tintora_settings)' \
    src/settings/CMakeLists.txt 'target_link_libraries(tintora_settings PUBLIC tintora_color)'
expect fail "a circle stated by tintora_add_library" src/color/CMakeLists.txt \
    'tintora_add_library(NAME tintora_color SOURCES Thing.cpp LIBS tintora_settings)' \
    src/settings/CMakeLists.txt 'tintora_add_library(NAME tintora_settings SOURCES Thing.cpp LIBS tintora_color)'
expect fail "a circle through three folders" src/color/CMakeLists.txt \
    'target_link_libraries(tintora_color PUBLIC tintora_os)' \
    src/os/CMakeLists.txt 'target_link_libraries(tintora_os PUBLIC tintora_errors)' \
    src/errors/CMakeLists.txt 'target_link_libraries(tintora_errors PUBLIC tintora_color)'
expect pass "links downwards" src/settings/CMakeLists.txt \
    'target_link_libraries(tintora_settings PUBLIC tintora_os tintora_errors)' \
    src/os/CMakeLists.txt 'target_link_libraries(tintora_os PUBLIC tintora_errors)'

if ((failures)); then
    echo "check_layers_selftest: $failures failure(s)" >&2
    exit 1
fi
echo "check_layers_selftest: passed"
