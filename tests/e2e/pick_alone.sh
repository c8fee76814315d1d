#!/usr/bin/env bash
# `tintora --pick` with no instance running picks on its own: no main window
# shows, the process ends once the pick does (0 with the colour printed,
# copied and added to Recent Colors; 1 with one line on a cancel), the copy
# outlives it through a clipboard manager, a second --pick meanwhile is
# turned away with one line, and it does not become the instance: a plain
# start afterwards opens the window. Shift+Enter takes a colour and goes on:
# each is printed on a line of its own at once, and Escape then ends with 0.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"
. "$E2E_DIR/pick_lib.sh"

[[ -x ${CLIPBOARD_MANAGER_BIN:-} ]] || e2e_fail "CLIPBOARD_MANAGER_BIN is not set"
e2e_start_display
pick_show_pattern
e2e_install_app "$TINTORA_BIN"
INI=$APP_DIR/$(basename "$APP_BIN").INI
printf '[Options]\r\nSaveWindowPosition=0\r\nHexNotation=HTML\r\n' >"$INI"
OUT=$E2E_TMP/out
ERR=$E2E_TMP/err

e2e_spawn manager "$CLIPBOARD_MANAGER_BIN"
for ((i = 0; i < 100; i++)); do
    grep -qx ready "$E2E_OUT_DIR/manager.log" 2>/dev/null && break
    sleep 0.1
done
grep -qx ready "$E2E_OUT_DIR/manager.log" || e2e_fail "the clipboard manager was not ready within 10 s"

# --- a pick taken ---
e2e_clip_set_text "before the lone pick"
pick_start_cli --format css-hex
pick_wait_loupe "the lone pick" "$PICKER"
e2e_assert_eq 0 "$(win_count Tintora)" "main windows while the lone pick runs"
pick_loupe_shot lone-loupe
# A second --pick meanwhile: one line, status 1, no second grab.
second=0
(cd "$HOME" && exec timeout 20 "$APP_BIN" --pick) >"$E2E_TMP/out2" 2>"$E2E_TMP/err2" </dev/null || second=$?
e2e_assert_eq 1 "$second" "status of a second --pick"
e2e_assert_eq "tintora: a pick is already under way" "$(cat "$E2E_TMP/err2")" "what a second --pick says"
[[ -s $E2E_TMP/out2 ]] && e2e_fail "a second --pick printed: $(cat "$E2E_TMP/out2")"
pick_move 50 990
pick_keys Return
pick_ends_with 0 "the lone pick"
want=$(pattern_html 50 990 | tr A-F a-f)
e2e_assert_eq "$want" "$(cat "$OUT")" "what the lone pick printed"
[[ -s $ERR ]] && e2e_fail "the lone pick said: $(cat "$ERR")"
pick_wait_done
# Its process has gone: the manager serves the copy.
e2e_wait_clip_text "$want"
recent=$("$APP_BIN" --recent 2>&1 | head -n1)
[[ ${recent,,} == *"${want:1}"* ]] || e2e_fail "the first recent colour is '$recent', not $want"

# --- three taken with Shift, each printed at once, then Escape ---
pick_start_cli
pick_wait_loupe "the Shift picks" "$PICKER"
want=()
n=0
for point in "10 10" "500 600" "1201 903"; do
    read -r x y <<<"$point"
    pick_move "$x" "$y"
    pick_keys shift+Return
    want+=("$(pattern_html "$x" "$y")")
    n=$((n + 1))
    for ((i = 0; i < 50; i++)); do
        (($(wc -l <"$OUT") >= n)) && break
        sleep 0.1
    done
    e2e_assert_eq "$n" "$(wc -l <"$OUT")" "lines printed after Shift pick $n"
    [[ -n $(pick_loupe) ]] || e2e_fail "the loupe went after Shift pick $n"
    _e2e_alive "$PICKER" || e2e_fail "the pick ended after Shift pick $n"
done
pick_keys Escape
pick_ends_with 0 "Escape after three Shift picks"
e2e_assert_eq "$(printf '%s\n' "${want[@]}")" "$(cat "$OUT")" "the three colours printed"
[[ -s $ERR ]] && e2e_fail "the Shift picks said: $(cat "$ERR")"
pick_wait_done
e2e_wait_clip_text "${want[2]}"
recent=$("$APP_BIN" --recent 2>&1 | head -n3 | tr -d '\n')
for ((k = 0; k < 3; k++)); do
    [[ ${recent^^} == *"${want[k]:1}"* ]] || e2e_fail "Recent Colors lack ${want[k]}: $recent"
done

# --- Escape ---
e2e_clip_set_text "kept through Escape"
ini_before=$(md5sum <"$INI")
pick_start_cli
pick_wait_loupe "the cancelled lone pick" "$PICKER"
pick_move 300 300
pick_keys Escape
pick_ends_with 1 "the cancelled lone pick"
e2e_assert_eq "tintora: the pick was cancelled" "$(cat "$ERR")" "what a cancelled lone pick says"
[[ -s $OUT ]] && e2e_fail "a cancelled lone pick printed: $(cat "$OUT")"
pick_wait_done
e2e_assert_clip_text "kept through Escape"
e2e_assert_eq "$ini_before" "$(md5sum <"$INI")" "the settings file after a cancelled lone pick"

# --- a 3x3 sample: the mean of nine known pixels in linear light ---
# mean3 <x> <y>: the expected #RRGGBB, from the pattern's colours.
mean3()
{
    local dx dy pixels=()
    for dy in -1 0 1; do
        for dx in -1 0 1; do
            pixels+=("$(pattern_rgb $(($1 + dx)) $(($2 + dy)))")
        done
    done
    printf '%s\n' "${pixels[@]}" | python3 -c '
import sys
def lin(b):
    c = b / 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
def enc(l):
    c = 12.92 * l if l <= 0.0031308 else 1.055 * l ** (1 / 2.4) - 0.055
    return int(min(max(c, 0), 1) * 255 + 0.5)
rows = [[int(v) for v in line.split(",")] for line in sys.stdin if line.strip()]
print("#" + "".join("%02X" % enc(sum(lin(r[i]) for r in rows) / len(rows)) for i in range(3)))'
}
pick_start_cli
pick_wait_loupe "the 3x3 pick" "$PICKER"
pick_move 700 301
pick_keys 3
sleep 0.2
pick_loupe_shot loupe-3x3
pick_keys Return
pick_ends_with 0 "the 3x3 pick"
want=$(mean3 700 301)
[[ $want != "$(pattern_html 700 301)" ]] || e2e_fail "the test point's 3x3 mean is its own pixel: pick another"
e2e_assert_eq "$want" "$(cat "$OUT")" "the 3x3 pick's colour"
grep -q "^Sample=3"$'\r'"\?\$" "$INI" || e2e_fail "the sample size was not kept: $(tr '\r\n' '  ' <"$INI")"
# Kept for the next pick.
pick_start_cli
pick_wait_loupe "the next pick" "$PICKER"
pick_move 640 77
pick_keys Return
pick_ends_with 0 "the next pick"
e2e_assert_eq "$(mean3 640 77)" "$(cat "$OUT")" "the next pick, with the kept 3x3 sample"

# --- it was never the instance: a plain start opens the window ---
e2e_launch
win=$(e2e_wait_window Tintora 20)
e2e_screenshot window-after.png >/dev/null
main_assert_no_reports
echo "e2e_pick_alone: passed"
