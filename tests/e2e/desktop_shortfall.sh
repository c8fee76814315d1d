#!/usr/bin/env bash
# Always on Top where the window manager cannot keep a window on top: the
# item and its setting stay, and the user is told once, in a note under the
# window and a line on standard error. Where the window manager announces
# _NET_WM_STATE_ABOVE (openbox) nothing is said and the window is on top;
# openbox puts the window at its stored place, so nothing is said of that.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

[[ -x ${WM_ANNOUNCE_BIN:-} ]] || e2e_fail "missing the announcing tool (WM_ANNOUNCE_BIN)"
e2e_start_display 1280x1024x24
e2e_install_app "$TINTORA_BIN"
ini=$APP_DIR/$(basename "$APP_BIN").INI
note="This desktop does not keep windows on top"

# shown_windows: how many windows of the program are on the screen.
shown_windows() { timeout 5 xdotool search --all --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l; }

# run <what>: the program with Always on Top on; leaves its window in win.
run()
{
    printf '[Options]\r\nAlwaysOnTop=1\r\nSaveSettings=0\r\n[Settings]\r\nWinMain=1500, 1500, 4800, 4000\r\n' \
        >"$ini"
    : >"$E2E_OUT_DIR/app.log"
    e2e_launch
    win=$(e2e_wait_window Tintora 20)
    sleep 1.5
    e2e_screenshot "$1.png" >/dev/null
}

stop()
{
    kill -TERM "$APP_PID" 2>/dev/null
    e2e_wait_exit "$APP_PID" 10 || e2e_fail "the program did not end"
}

# --- openbox, which keeps windows on top ---
run openbox
win_wait_above "$win" yes
grep -q "$note" "$E2E_OUT_DIR/app.log" && e2e_fail "a note where the window is on top: $(cat "$E2E_OUT_DIR/app.log")"
e2e_assert_eq 1 "$(shown_windows)" "windows shown under openbox"
# openbox puts the window where it was stored: nothing to say about that.
grep -q "places windows itself" "$E2E_OUT_DIR/app.log" && e2e_fail "a note on the stored place under openbox"
stop

# --- a window manager that announces neither _NET_WM_STATE_ABOVE nor
# _NET_FRAME_EXTENTS, as sway's for X programs ---
"$WM_ANNOUNCE_BIN" _NET_SUPPORTED _NET_WM_STATE _NET_ACTIVE_WINDOW _NET_CLIENT_LIST \
    >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "cannot rewrite _NET_SUPPORTED"
run unannounced
e2e_assert_eq 1 "$(grep -c "^tintora: $note" "$E2E_OUT_DIR/app.log")" "lines saying so"
e2e_assert_eq 2 "$(shown_windows)" "the window and its note"
# The item keeps its mark; turning it off and on again says nothing more.
win_focus "$win"
win_keys alt+o t
sleep 0.5
win_focus "$win"
win_keys alt+o t
sleep 1
e2e_assert_eq 1 "$(grep -c "$note" "$E2E_OUT_DIR/app.log")" "lines after turning it off and on"
# Saved on exit as the user left it: on.
printf '[Options]\r\nAlwaysOnTop=1\r\nSaveSettings=1\r\n' >"$ini"
stop
e2e_launch
win=$(e2e_wait_window Tintora 20)
sleep 1
win_focus "$win"
win_keys alt+o t
sleep 0.3
win_focus "$win"
win_keys alt+o t
sleep 0.3
stop
grep -q '^AlwaysOnTop=1' <(tr -d '\r' <"$ini") || e2e_fail "Always on Top was not kept: $(tr '\r\n' '  ' <"$ini")"
echo "e2e_desktop_shortfall: passed"
