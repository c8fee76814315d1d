#!/usr/bin/env bash
# The swatch modes of the command line, with no display at all: --import
# makes a set of a CSS file (and prints what it took), --swatches lists the
# sets, --export writes one to standard output (text, and an Adobe swatch
# file as bytes), --shades prints the eleven steps; an unknown set or format
# is one line on standard error and status 2. The sets are GIMP palettes in
# $XDG_DATA_HOME/tintora/swatches.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"

e2e_install_app "$TINTORA_BIN"
OUT=$E2E_TMP/out
ERR=$E2E_TMP/err

# run <arguments...>: the program with no display; STATUS, OUT and ERR.
run()
{
    STATUS=0
    (cd "$HOME" && exec env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$APP_BIN" "$@") >"$OUT" 2>"$ERR" </dev/null ||
        STATUS=$?
    {
        printf '$ tintora'
        printf ' %q' "$@"
        printf ' (status %s)\n' "$STATUS"
        cat "$OUT" "$ERR"
    } >>"$E2E_OUT_DIR/runs.log"
}

printf ':root {\n  --brand-500: #3a7bd5;\n  --accent: rgb(255 99 71);\n}\n.x { color: #3a7bd5; }\n' >"$E2E_TMP/theme.css"
run --import "$E2E_TMP/theme.css"
e2e_assert_eq 0 "$STATUS" "status of --import"
e2e_assert_eq "$E2E_TMP/theme.css (text): 2 color(s) into \"theme\"
#3A7BD5 brand-500
#FF6347 accent" "$(cat "$OUT")" "what --import took"
e2e_assert_eq "GIMP Palette
Name: theme
#
 58 123 213	brand-500
255  99  71	accent" "$(cat "$XDG_DATA_HOME/tintora/swatches/theme.gpl")" "the set's file"

run --swatches
e2e_assert_eq "0 theme" "$STATUS $(cat "$OUT")" "--swatches"

run --export tailwind4 theme
e2e_assert_eq "0 @theme {
  --color-brand-500: #3a7bd5;
  --color-accent: #ff6347;
}" "$STATUS $(cat "$OUT")" "--export tailwind4"
run --export ase theme
e2e_assert_eq "0 ASEF" "$STATUS $(head -c4 "$OUT")" "--export ase"

run --shades '#3A7BD5'
e2e_assert_eq 0 "$STATUS" "status of --shades"
e2e_assert_eq "50 100 200 300 400 500 600 700 800 900 950" "$(awk '{ print $1 }' "$OUT" | tr '\n' ' ' | sed 's/ $//')" \
    "the steps of --shades"
grep -qx '500 #3A7BD5' "$OUT" || e2e_fail "--shades does not keep #3A7BD5 at 500: $(tr '\n' '|' <"$OUT")"

for args in "css nope" "yaml theme"; do
    # shellcheck disable=SC2086
    run --export $args
    e2e_assert_eq 2 "$STATUS" "status of --export $args"
    e2e_assert_eq 1 "$(wc -l <"$ERR")" "lines on standard error for --export $args"
    [[ -s $OUT ]] && e2e_fail "--export $args wrote to standard output"
done
echo "e2e_swatches_cli: passed"
