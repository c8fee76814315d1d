#!/usr/bin/env bash
# `tintora --pick --format NAME` with one of the user's own formats
# ([UserFormats] of the settings file): with no instance running the lone
# pick prints and copies the colour written by the format's template; asked
# of the running window, the window copies in it and the start prints it,
# both with the template the start read. Shift-clicks take colours and go
# on (the lone pick prints each, the window answers with the last), Escape
# and a name of no format end as they do for the built-in formats.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"
. "$E2E_DIR/pick_lib.sh"

[[ -x ${CLIPBOARD_MANAGER_BIN:-} ]] || e2e_fail "CLIPBOARD_MANAGER_BIN is not set"
e2e_start_display
pick_show_pattern
e2e_install_app "$TINTORA_BIN"
INI=$APP_DIR/$(basename "$APP_BIN").INI
# settings <template of Marked>: the settings file, two user formats in it.
settings()
{
    printf '[Options]\r\nSaveWindowPosition=0\r\nSaveSettings=0\r\nHexNotation=HTML\r\n'
    printf '[UserFormats]\r\nName1=WinForms\r\nTemplate1="Color.FromArgb({r}, {g}, {b})"\r\n'
    printf 'Name2=Marked\r\nTemplate2="%s"\r\n' "$1"
}
settings '✓ {r:X}{g:X}{b:X} ✓' >"$INI"
OUT=$E2E_TMP/out
ERR=$E2E_TMP/err

# marked <x> <y>: the pattern's colour there as Marked writes it.
marked()
{
    local r g b
    IFS=', ' read -r r g b <<<"$(pattern_rgb "$1" "$2")"
    printf '✓ %02X%02X%02X ✓\n' "$r" "$g" "$b"
}

# click_at <x> <y> [shift]: a click on that pixel, with Shift when asked.
click_at()
{
    pick_move "$1" "$2"
    if [[ ${3:-} == shift ]]; then
        timeout 10 xdotool keydown shift click 1 keyup shift >>"$E2E_OUT_DIR/tools.log" 2>&1
    else
        timeout 10 xdotool click 1 >>"$E2E_OUT_DIR/tools.log" 2>&1
    fi || e2e_fail "cannot click at $1,$2"
}

# assert_printed <expected> <what>: standard output, byte for byte, and
# nothing on standard error.
assert_printed()
{
    printf '%s\n' "$1" | cmp -s - "$OUT" ||
        e2e_fail "$2 printed '$(od -An -c "$OUT" | tr -s ' ')', expected '$1'"
    [[ -s $ERR ]] && e2e_fail "$2 said: $(cat "$ERR")"
}

e2e_spawn manager "$CLIPBOARD_MANAGER_BIN"
for ((i = 0; i < 100; i++)); do
    grep -qx ready "$E2E_OUT_DIR/manager.log" 2>/dev/null && break
    sleep 0.1
done
grep -qx ready "$E2E_OUT_DIR/manager.log" || e2e_fail "the clipboard manager was not ready within 10 s"

# --- no instance: the lone pick ---
e2e_clip_set_text "before the lone pick"
pick_start_cli --format Marked
pick_wait_loupe "the lone pick" "$PICKER"
e2e_assert_eq 0 "$(win_count Tintora)" "main windows while the lone pick runs"
pick_loupe_shot lone-loupe
click_at 50 990
pick_ends_with 0 "the lone pick"
want=$(marked 50 990)
assert_printed "$want" "the lone pick"
pick_wait_done
# Its process has gone: the manager serves the copy.
e2e_wait_clip_text "$want"

# Two Shift-clicks, each printed and copied at once, then Escape.
pick_start_cli --format WinForms
pick_wait_loupe "the lone Shift picks" "$PICKER"
taken=()
for point in "10 10" "1201 903"; do
    read -r x y <<<"$point"
    click_at "$x" "$y" shift
    taken+=("Color.FromArgb($(pattern_rgb "$x" "$y"))")
    for ((i = 0; i < 50; i++)); do
        (($(wc -l <"$OUT") >= ${#taken[@]})) && break
        sleep 0.1
    done
    e2e_assert_eq "${#taken[@]}" "$(wc -l <"$OUT")" "lines printed after Shift-click ${#taken[@]}"
    _e2e_alive "$PICKER" || e2e_fail "the lone pick ended after Shift-click ${#taken[@]}"
done
pick_keys Escape
pick_ends_with 0 "Escape after two lone Shift picks"
assert_printed "$(printf '%s\n' "${taken[@]}")" "the lone Shift picks"
pick_wait_done
e2e_wait_clip_text "${taken[1]}"

# Escape: nothing printed, nothing copied.
e2e_clip_set_text "kept through a lone Escape"
pick_start_cli --format Marked
pick_wait_loupe "the cancelled lone pick" "$PICKER"
pick_move 300 300
pick_keys Escape
pick_ends_with 1 "the cancelled lone pick"
e2e_assert_eq "tintora: the pick was cancelled" "$(cat "$ERR")" "what a cancelled lone pick says"
[[ -s $OUT ]] && e2e_fail "a cancelled lone pick printed: $(cat "$OUT")"
pick_wait_done
e2e_assert_clip_text "kept through a lone Escape"

# --- the running window picks ---
e2e_launch
win=$(e2e_wait_window Tintora 20)
sleep 0.3
e2e_clip_set_text "before the window's pick"
pick_start_cli --format Marked
pick_wait_loupe "the window's pick" "$PICKER"
pick_loupe_shot window-loupe
click_at 100 200
pick_ends_with 0 "the window's pick"
want=$(marked 100 200)
assert_printed "$want" "the window's pick"
pick_wait_done
e2e_assert_clip_text "$want"
pick_assert_shows "$win" "$(pattern_rgb 100 200)" "the window after the pick"
e2e_screenshot window-after-pick.png >/dev/null

# The template is the asking start's, as it reads the settings file: edited
# while the window runs, the window's copy follows the edit.
settings 'hex:{r:x}{g:x}{b:x} ✓' >"$INI"
e2e_clip_set_text "before the edited format"
pick_start_cli --format Marked
pick_wait_loupe "the pick in the edited format" "$PICKER"
click_at 1201 100
pick_ends_with 0 "the pick in the edited format"
read -r r g b <<<"$(pattern_rgb 1201 100 | tr -d ,)"
want=$(printf 'hex:%02x%02x%02x ✓' "$r" "$g" "$b")
assert_printed "$want" "the pick in the edited format"
pick_wait_done
e2e_assert_clip_text "$want"

# Two Shift-clicks, then Escape: the window answers with the last, which it
# copied last.
e2e_clip_set_text "before the window's Shift picks"
pick_start_cli --format WinForms
pick_wait_loupe "the window's Shift picks" "$PICKER"
click_at 10 10 shift
click_at 50 990 shift
_e2e_alive "$PICKER" || e2e_fail "the window's pick ended after a Shift-click: $(cat "$ERR")"
pick_keys Escape
pick_ends_with 0 "Escape after the window's Shift picks"
want="Color.FromArgb($(pattern_rgb 50 990))"
assert_printed "$want" "the window's Shift picks"
pick_wait_done
e2e_assert_clip_text "$want"

# Escape changes nothing.
e2e_clip_set_text "kept through the window's Escape"
pick_start_cli --format Marked
pick_wait_loupe "the window's cancelled pick" "$PICKER"
pick_move 300 300
pick_keys Escape
pick_ends_with 1 "the window's cancelled pick"
e2e_assert_eq "tintora: the pick was cancelled" "$(cat "$ERR")" "what the window's cancelled pick says"
[[ -s $OUT ]] && e2e_fail "the window's cancelled pick printed: $(cat "$OUT")"
pick_wait_done
e2e_assert_clip_text "kept through the window's Escape"

# A name that is no format's (user formats' names are exact) asks nothing.
status=0
(cd "$HOME" && exec timeout 20 "$APP_BIN" --pick --format marked) >"$OUT" 2>"$ERR" </dev/null || status=$?
e2e_assert_eq 2 "$status" "status of --pick in no format"
e2e_assert_eq "tintora: no format named 'marked' (tintora --list-formats lists them)" "$(cat "$ERR")" \
    "what --pick in no format says"
[[ -z $(pick_loupe) ]] || e2e_fail "--pick in no format started a pick"
_e2e_alive "$APP_PID" || e2e_fail "the window ended"
main_assert_no_reports
echo "e2e_pick_user_format: passed"
