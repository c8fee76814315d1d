#!/usr/bin/env bash
# A pick while another program holds the pointer or the keyboard: the
# program tries for a moment, then says so in plain words, shows no loupe
# and leaves no grab and no crosshair behind; the colour and the clipboard
# stay. A grab that ends within that moment does not stop the pick.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"
. "$E2E_DIR/pick_lib.sh"

e2e_start_display
pick_show_pattern
e2e_install_app "$TINTORA_BIN"
printf '[Options]\r\nSaveWindowPosition=0\r\n' >"$APP_DIR/$(basename "$APP_BIN").INI"
timeout 10 xdotool mousemove 2 2
sleep 0.2
ROOT_CURSOR=$(pick_cursor)

e2e_launch
win=$(e2e_wait_window Tintora 20)
sleep 0.5

# The program's visible windows titled like the main window: it and the box.
app_windows() { timeout 5 xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Tintora$' 2>/dev/null | wc -l; }

# refused <pointer|keyboard> <words>: a pick against that grab.
refused()
{
    local what=$1 words=$2 i n grabber loupe_seen=0 cursor
    e2e_spawn grabber "$PICK_GRABBER_BIN" hold "$what"
    grabber=$E2E_LAST_PID
    for ((i = 0; i < 50; i++)); do
        grep -q '^held' "$E2E_OUT_DIR/grabber.log" 2>/dev/null && break
        sleep 0.1
    done
    e2e_clip_set_text "kept while the $what is held"
    win_focus "$win"
    : >"$E2E_OUT_DIR/grabber.log"
    # A held keyboard takes the shortcut's keys too: the pick starts from
    # the menu by the mouse then.
    if [[ $what == keyboard ]]; then
        pick_from_menu_by_mouse
    else
        timeout 10 xdotool key ctrl+shift+p >>"$E2E_OUT_DIR/tools.log" 2>&1
    fi
    for ((i = 0; i < 60; i++)); do
        [[ -n $(pick_loupe) ]] && loupe_seen=1
        n=$(app_windows)
        ((n >= 2)) && break
        sleep 0.1
    done
    ((n >= 2)) || e2e_fail "no message within 6 s while another program holds the $what"
    ((loupe_seen == 0)) || e2e_fail "a loupe showed although the $what was held"
    grep -q "tintora: Another program holds $words" "$E2E_OUT_DIR/app.log" ||
        e2e_fail "the message does not say who holds what: $(grep tintora: "$E2E_OUT_DIR/app.log" | tail -n1)"
    e2e_screenshot "refused-$what.png" >/dev/null
    # Nothing of ours is left: once the other program lets go, anyone can grab.
    _e2e_stop "$grabber"
    _e2e_untrack "$grabber"
    pick_assert_no_grab
    timeout 10 xdotool mousemove 2 2
    sleep 0.1
    cursor=$(pick_cursor)
    [[ $cursor == "$ROOT_CURSOR" ]] || e2e_fail "a crosshair is left after the refused pick: cursor $cursor, not $ROOT_CURSOR; pointer at $(pick_pointer)"
    timeout 10 xdotool key Return >>"$E2E_OUT_DIR/tools.log" 2>&1
    for ((i = 0; i < 50; i++)); do
        (($(app_windows) == 1)) && break
        sleep 0.1
    done
    (($(app_windows) == 1)) || e2e_fail "the message box did not close"
    e2e_assert_clip_text "kept while the $what is held"
}

refused pointer "the mouse"
pick_assert_shows "$win" "0, 0, 0" "the colour after the refused pick"
refused keyboard "the keyboard"
pick_assert_shows "$win" "0, 0, 0" "the colour after the second refused pick"

# A grab that lets go after 300 ms: the pick waits for it and goes on.
e2e_spawn grabber "$PICK_GRABBER_BIN" hold pointer 300
for ((i = 0; i < 50; i++)); do
    grep -q '^held' "$E2E_OUT_DIR/grabber.log" 2>/dev/null && break
    sleep 0.05
done
pick_begin "$win"
pick_move 77 66
pick_keys Return
pick_wait_done
pick_assert_shows "$win" "$(pattern_rgb 77 66)" "the pick after a short grab"
main_assert_no_reports
echo "e2e_pick_grab: passed"
