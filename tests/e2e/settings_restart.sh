#!/usr/bin/env bash
# The settings survive a restart: colour, notation, window position and
# always-on-top are written at exit and applied at the next start; turning
# always-on-top off takes the window out of the top band without moving or
# hiding it, and the next start keeps it off.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"
ini="$APP_DIR/$(basename "$APP_BIN").INI"
rm -f "$ini"

# ini_value <section> <key>: the value as the file holds it; fails when the
# key is not in that section.
ini_value()
{
    local out
    out=$(awk -v s="[$1]" -v k="$2" '
        { sub(/\r$/, "") }
        /^\[/ { in_s = ($0 == s); next }
        in_s && index($0, k "=") == 1 { print substr($0, length(k) + 2); found = 1; exit }
        END { exit !found }' "$ini") || e2e_fail "$ini has no key $2 in [$1]: $(tr '\n' '|' <"$ini")"
    printf '%s\n' "$out"
}

assert_ini() { e2e_assert_eq "$3" "$(ini_value "$1" "$2")" "[$1] $2"; }

# Checks that need not stop the test: collected, reported together at the end.
later=()
check_later() { later+=("$1") && printf 'FAIL (reported at the end): %s\n' "$1" >&2; }

# exit_by_menu <pid> <win>: File > Exit and the process ends with status 0.
exit_by_menu()
{
    win_focus "$2"
    win_keys alt+f x
    e2e_wait_exit "$1" 15 || e2e_fail "File > Exit did not end the program"
    e2e_assert_eq 0 "$E2E_EXIT_STATUS" "exit status after File > Exit"
}

# --- First start: no settings file ---
e2e_launch
pid=$APP_PID
win=$(e2e_wait_window Tintora 20)
# The defaults: on top, black, centred on the 1280 x 1024 screen.
win_wait_above "$win" yes
main_wait_swatch "$win" selected '#000000' first-start.png >/dev/null
read -r cx cy <<<"$(win_center "$win")"
if ((cx < 638 || cx > 642 || cy < 510 || cy > 514)); then
    check_later "the first start puts the window's middle at $cx,$cy, not at the screen's 640,512 ($(win_frame "$win"))"
fi

main_type_hex "$win" 3a7bd5
main_wait_swatch "$win" selected '#3A7BD5' first-colour.png >/dev/null
# Options > Hex Notation > HTML.
win_focus "$win"
win_keys alt+o h h
main_click_label "$win" sel-hex
e2e_wait_clip_text '#3A7BD5'

# Somewhere else than the centre, where the next start must put it back.
win_move "$win" 200 150
read -r fx fy fw fh <<<"$(win_frame "$win")"
_e2e_log "moved: frame at $fx,$fy, $fw x $fh"
exit_by_menu "$pid" "$win"

[[ -f $ini ]] || e2e_fail "no settings file at $ini after File > Exit"
cp "$ini" "$E2E_OUT_DIR/after-first-exit.INI"
assert_ini Options AlwaysOnTop 1
assert_ini Options ColorRed 58
assert_ini Options ColorGreen 123
assert_ini Options ColorBlue 213
assert_ini Options HexNotation HTML
# "SaveSettings" is written by its menu command alone, never at exit.
grep -q '^SaveSettings=' "$ini" && e2e_fail "an exit wrote SaveSettings: $(grep '^SaveSettings=' "$ini")"
record=$(ini_value Settings WinMain)
[[ $record =~ ^(-?[0-9]+),\ (-?[0-9]+),\ ([0-9]+),\ ([0-9]+)$ ]] ||
    e2e_fail "WinMain is not four numbers joined by ', ': '$record'"
# Twips at 96 DPI: 15 a pixel; the record holds the framed window.
left=${BASH_REMATCH[1]} top=${BASH_REMATCH[2]}
((left >= (fx - 2) * 15 && left <= (fx + 2) * 15)) || e2e_fail "WinMain Left $left twips, the frame was at x $fx px"
((top >= (fy - 2) * 15 && top <= (fy + 2) * 15)) || e2e_fail "WinMain Top $top twips, the frame was at y $fy px"

# --- Second start: everything comes back ---
e2e_launch
pid=$APP_PID
win=$(e2e_wait_window Tintora 20)
main_wait_swatch "$win" selected '#3A7BD5' second-start.png >/dev/null
main_wait_swatch "$win" nearest '#3A7BD5' second-start.png >/dev/null
read -r gx gy _ _ <<<"$(win_frame "$win")"
((gx >= fx - 2 && gx <= fx + 2 && gy >= fy - 2 && gy <= fy + 2)) ||
    e2e_fail "the window starts with its frame at $gx,$gy, not at the saved $fx,$fy"
win_wait_above "$win" yes
# The hex label and the hex box both read the HTML notation.
main_click_label "$win" sel-hex
e2e_wait_clip_text '#3A7BD5'
win_focus "$win"
timeout 30 xdotool key --delay 60 Tab Tab Tab Tab Tab Tab Tab ctrl+a ctrl+c >>"$E2E_OUT_DIR/tools.log" 2>&1
e2e_wait_clip_text '#3A7BD5'
win_keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab

# Save Settings on Exit writes its key at once, off and on again.
wait_ini()
{
    local i
    for ((i = 0; i < 50; i++)); do
        [[ $(ini_value Options "$1" 2>/dev/null) == "$2" ]] && return 0
        sleep 0.1
    done
    e2e_fail "[Options] $1 did not become '$2' at once: $(tr '\n' '|' <"$ini")"
}
win_keys alt+o e
wait_ini SaveSettings 0
win_keys alt+o e
wait_ini SaveSettings 1

# Always on Top off: out of the band, still shown, still in place.
win_keys alt+o t
win_wait_above "$win" no
sleep 0.5
win_assert_viewable "$win" "the main window after Always on Top was turned off"
read -r hx hy _ _ <<<"$(win_frame "$win")"
((hx == gx && hy == gy)) || e2e_fail "turning Always on Top off moved the window from $gx,$gy to $hx,$hy"
e2e_assert_eq "$win" "$(e2e_wait_window Tintora 5)" "the main window after Always on Top was turned off"
exit_by_menu "$pid" "$win"
cp "$ini" "$E2E_OUT_DIR/after-second-exit.INI"
assert_ini Options AlwaysOnTop 0
assert_ini Options SaveSettings 1
assert_ini Options HexNotation HTML
assert_ini Options ColorRed 58

# --- Third start: not on top ---
e2e_launch
pid=$APP_PID
win=$(e2e_wait_window Tintora 20)
main_wait_swatch "$win" selected '#3A7BD5' third-start.png >/dev/null
sleep 1
state=$(win_state "$win")
[[ $state == *_NET_WM_STATE_ABOVE* ]] && e2e_fail "with AlwaysOnTop=0 the window starts on top: $state"
read -r kx ky _ _ <<<"$(win_frame "$win")"
((kx >= fx - 2 && kx <= fx + 2 && ky >= fy - 2 && ky <= fy + 2)) ||
    e2e_fail "the third start puts the frame at $kx,$ky, not at the saved $fx,$fy"
exit_by_menu "$pid" "$win"
assert_ini Options AlwaysOnTop 0
main_assert_no_reports
((${#later[@]} == 0)) || e2e_fail "${#later[@]} check(s) failed: $(printf '%s; ' "${later[@]}")"
echo "e2e_settings_restart: passed"
