#!/usr/bin/env bash
# The settings file of a program in a folder whose name is not UTF-8, and of
# a program whose name is nearly as long as a file name may be: in both the
# settings land beside the program and every later save lands too.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_start_display

# run_and_save <hex>: one start that sets a colour and ends by File > Exit.
run_and_save()
{
    local win
    e2e_launch
    win=$(e2e_wait_window Tintora 20)
    main_type_hex "$win" "$1"
    main_wait_swatch "$win" selected "#${1^^}" "$(basename "$APP_BIN" | cut -c1-40)-$1.png" >/dev/null
    win_focus "$win"
    win_keys alt+f x
    e2e_wait_exit "$APP_PID" 15 || e2e_fail "File > Exit did not end the program"
    e2e_assert_eq 0 "$E2E_EXIT_STATUS" "exit status after File > Exit"
}

# assert_colour <ini> <r> <g> <b>
assert_colour()
{
    local ini=$1 got
    [[ -f $ini ]] || e2e_fail "no settings file at $(printf '%q' "$ini")"
    got=$(tr -d '\r' <"$ini" | grep -E '^Color(Red|Green|Blue)=' | sort | tr '\n' ' ')
    e2e_assert_eq "ColorBlue=$4 ColorGreen=$3 ColorRed=$2 " "$got" "the colour in $(printf '%q' "$ini")"
}

# --- A folder whose name is Latin-1, not UTF-8 ---
odd=$E2E_TMP/$'caf\xe9-\xff'
mkdir -p "$odd"
cp "$TINTORA_BIN" "$odd/tintora" && chmod 0755 "$odd/tintora" || e2e_fail "cannot copy the program"
# lib.sh's e2e_launch starts APP_BIN; its clean-up keeps APP_DIR's settings.
# shellcheck disable=SC2034
APP_DIR=$odd APP_BIN=$odd/tintora
run_and_save 102030
assert_colour "$odd/tintora.INI" 16 32 48
[[ -e $XDG_CONFIG_HOME/tintora ]] && e2e_fail "settings went to $XDG_CONFIG_HOME/tintora: $(ls -A "$XDG_CONFIG_HOME/tintora")"
run_and_save 405060
assert_colour "$odd/tintora.INI" 64 80 96

# --- A program name of 247 characters: its settings file's name has 251 ---
long=$E2E_TMP/long
mkdir -p "$long"
name=$(printf 't%.0s' $(seq 247))
cp "$TINTORA_BIN" "$long/$name" && chmod 0755 "$long/$name" || e2e_fail "cannot copy the program"
# shellcheck disable=SC2034
APP_DIR=$long APP_BIN=$long/$name
run_and_save 0a0b0c
assert_colour "$long/$name.INI" 10 11 12
# The first save creates the file; the later ones must replace it.
run_and_save 0d0e0f
assert_colour "$long/$name.INI" 13 14 15
leftover=$(find "$long" -mindepth 1 ! -name "$name" ! -name "$name.INI" -printf '%f\n')
[[ -z $leftover ]] || e2e_fail "left beside the program: $leftover"
main_assert_no_reports
echo "e2e_settings_odd_names: passed"
