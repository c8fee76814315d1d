#!/usr/bin/env bash
# The command line's modes that show no window run with no display at all:
# DISPLAY unset, and a Wayland platform asked for with no compositor. They
# print their answer and exit 0. A command line that cannot be followed (an
# unknown option, Qt's own options among them, a missing argument, an unknown
# format or set, a colour the parser refuses) gives one line on standard
# error, nothing on standard output, and status 2, display or not.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"

e2e_install_app "$TINTORA_BIN"
OUT=$E2E_TMP/out
ERR=$E2E_TMP/err

# run <env assignments...> -- <arguments...>: the program, from the home
# folder, with no display; its status in STATUS, its output in OUT and ERR.
run()
{
    local envs=()
    while [[ $1 != -- ]]; do
        envs+=("$1")
        shift
    done
    shift
    STATUS=0
    (cd "$HOME" && exec env -u DISPLAY -u WAYLAND_DISPLAY "${envs[@]}" timeout 20 "$APP_BIN" "$@") \
        >"$OUT" 2>"$ERR" </dev/null || STATUS=$?
    {
        printf '$ tintora'
        printf ' %q' "$@"
        printf ' (status %s)\n' "$STATUS"
        cat "$OUT" "$ERR"
    } >>"$E2E_OUT_DIR/runs.log"
}

# answers <expected standard output> <arguments...>: status 0, that output
# exactly, nothing on standard error; without a display and beside a
# Wayland platform that has no compositor.
answers()
{
    local expected=$1 setting
    shift
    for setting in QT_QPA_PLATFORM= QT_QPA_PLATFORM=wayland; do
        run "$setting" -- "$@"
        e2e_assert_eq 0 "$STATUS" "status of tintora $* ($setting)"
        [[ -s $ERR ]] && e2e_fail "tintora $* ($setting) wrote on standard error: $(head -c 300 "$ERR")"
        e2e_assert_eq "$expected" "$(cat "$OUT")" "output of tintora $* ($setting)"
    done
}

# refuses <expected message> <arguments...>: status 2, one line on standard
# error, nothing on standard output.
refuses()
{
    local expected=$1
    shift
    run -- "$@"
    e2e_assert_eq 2 "$STATUS" "status of tintora $*"
    e2e_assert_eq 1 "$(wc -l <"$ERR")" "lines on standard error of tintora $* ($(head -c 300 "$ERR"))"
    e2e_assert_eq "tintora: $expected" "$(cat "$ERR")" "message of tintora $*"
    [[ -s $OUT ]] && e2e_fail "tintora $* wrote on standard output: $(head -c 200 "$OUT")"
    return 0
}

# --- Answers ---
answers $'#3A7BD5\n#FF6347\n#000080' --print html 3a7bd5 tomato 'rgb(0 0 50.2%)'
answers $'rgb(58 123 213)\nrgb(255 99 71)' --print css-rgb '#3A7BD5' tomato
answers '&HD57B3A' --print=vb 'QColor(58, 123, 213)'
answers 'Color(0xFF3A7BD5)' --print COMPOSE '"#3a7bd5";'
# WCAG's own example of a grey that misses AA on white by a hair: 4.478:1,
# shown truncated; #767676 is the darkening that passes.
answers "Contrast: 4.47:1
AA normal text (4.5:1): fail
AA large text (3:1): pass
AAA normal text (7:1): fail
AAA large text (4.5:1): fail
Non-text (3:1): pass
APCA: Lc 71.1 (informational)
Nearest passing color (AA normal text): #767676, ΔE2000 0.40" --contrast '#777777' white
run -- --contrast black white
e2e_assert_eq 0 "$STATUS" "status of tintora --contrast black white"
e2e_assert_eq "Contrast: 21.00:1" "$(head -n1 "$OUT")" "black on white"
grep -qx 'Nearest passing color (AA normal text): #000000, passes as it is' "$OUT" ||
    e2e_fail "black on white needs no fix: $(cat "$OUT")"
# Colours that are members of their sets, by each set's own definition.
answers 'tomato (#FF6347), ΔE2000 0.00' --nearest css 'rgb(255, 99, 71)'
answers $'33 (#0087FF), ΔE2000 0.00\n0 (#000000), ΔE2000 0.00' --nearest xterm '#0087FF' '#000'
answers '#336699, ΔE2000 0.00' --nearest web-safe '#369'
answers '0xF800 (#FF0000), ΔE2000 0.00' --nearest RGB565 red
answers '0x7C00 (#FF0000), ΔE2000 0.00' --nearest rgb555 red

# Every format is listed once, name first, with #3A7BD5 written in it: --print
# of the same format writes the same text.
run -- --list-formats
e2e_assert_eq 0 "$STATUS" "status of --list-formats"
mapfile -t names < <(awk 'NF { print $1 }' "$OUT")
((${#names[@]} >= 16)) || e2e_fail "--list-formats lists ${#names[@]} formats"
for name in html vb bare css-hex css-rgb css-rgb-legacy css-hsl css-hwb css-oklch css-lab qt compose swiftui glsl win32 vb-long; do
    grep -qE "^$name +" "$OUT" || e2e_fail "--list-formats does not list $name"
done
cp "$OUT" "$E2E_TMP/formats"
while read -r name example; do
    [[ -n $name ]] || continue
    run -- --print "$name" '#3A7BD5'
    e2e_assert_eq "$example" "$(cat "$OUT")" "--list-formats' example of $name"
done <"$E2E_TMP/formats"

run -- --help
e2e_assert_eq 0 "$STATUS" "status of --help"
for option in --print --list-formats --contrast --nearest --pick --format --recent --help --version; do
    grep -qE -- "(^| )$option( |,|$)" "$OUT" || e2e_fail "--help does not mention $option"
done
for set in css web-safe xterm rgb565 rgb555 palette48 palette125; do
    grep -qE -- "( |, )$set(,|\.)" "$OUT" || e2e_fail "--help does not name the set $set"
done
run -- -h
e2e_assert_eq 0 "$STATUS" "status of -h"
run -- --version
e2e_assert_eq 0 "$STATUS" "status of --version"
[[ $(head -n1 "$OUT") =~ ^Tintora\ Version\ [0-9]+\.[0-9]+(\.[0-9]+)?\ \((32|64)-bit\)$ ]] ||
    e2e_fail "--version: $(head -n1 "$OUT")"

# An alpha is dropped with a word on standard error; the answer stands.
run -- --print html 'rgb(58 123 213 / 50%)'
e2e_assert_eq 0 "$STATUS" "status with an alpha"
e2e_assert_eq '#3A7BD5' "$(cat "$OUT")" "the colour of a literal with alpha"
e2e_assert_eq "tintora: rgb(58 123 213 / 50%): alpha 0.5 dropped; Tintora's colors are opaque" "$(cat "$ERR")" \
    "the note on the alpha"

# --- Refusals ---
refuses 'rgb(255, 0%, 0): the comma form cannot mix numbers and percentages' --print html 'rgb(255, 0%, 0)'
refuses 'rgb(255, 0%, 0): the comma form cannot mix numbers and percentages' 'rgb(255, 0%, 0)'
refuses "no format named 'hsv' (tintora --list-formats lists them)" --print hsv red
refuses "no color set named 'pantone' (sets: css, web-safe, xterm, rgb565, rgb555, palette48, palette125)" \
    --nearest pantone red
refuses '--print needs a format and a color: --print FORMAT COLOR... (tintora --list-formats lists the formats)' --print
# No colour: the colours come from standard input, here empty.
answers '' --print html
refuses "--nearest css needs a color to match" --nearest css
refuses "--contrast needs two colors, the text's and the background's, not 1" --contrast red
refuses "--contrast needs two colors, the text's and the background's, not 3" --contrast red white blue
refuses '--format needs a format name (tintora --list-formats lists them)' --pick --format
refuses "no format named 'nope' (tintora --list-formats lists them)" --pick --format nope
refuses '--format goes with --pick, --recent or --shades (--print takes its format itself)' --format html
refuses '--print and --contrast cannot be combined' --print html --contrast red white
refuses "--pick takes no value ('--pick=html')" --pick=html
refuses "--recent takes no color ('red')" --recent red
refuses "--list-formats takes no color ('red')" --list-formats red
refuses 'one color at most opens the window, not 2 (--print takes several)' red blue
refuses 'unknown option --colour (tintora --help lists the options)' --colour red
# Qt's own options are not the program's, in either spelling.
for option in -reverse -style=fusion --style -platform -display -geometry -qwindowgeometry -stylesheet \
    -widgetcount -session -name -title -visual -sync -nograb -dograb -qmljsdebugger=port:1; do
    refuses "unknown option ${option%%=*} (tintora --help lists the options)" "$option" x
done
# Refusals come before the display is looked for.
run -- red
e2e_assert_eq 1 "$STATUS" "status of a window's start without a display"
e2e_assert_eq 'tintora: no X display: DISPLAY is not set' "$(cat "$ERR")" "a window's start without a display"
echo "e2e_cli_windowless: passed"
