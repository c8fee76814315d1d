#!/usr/bin/env bash
# One instance per user: a second start wakes the first and ends; a crashed
# or hanging first instance never keeps a new one from starting or ending.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"
e2e_launch
first=$APP_PID
win=$(e2e_wait_window Tintora 20)

# Minimised, then woken by a second start.
xdotool windowminimize --sync "$win"
xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN || e2e_fail "the window did not minimise"
start=$(date +%s%N)
e2e_launch
second=$APP_PID
e2e_wait_exit "$second" 5 || e2e_fail "the second instance did not end"
elapsed=$((($(date +%s%N) - start) / 1000000))
e2e_assert_eq 0 "$E2E_EXIT_STATUS" "exit status of the second instance"
[[ $elapsed -lt 2000 ]] || e2e_fail "the second instance took $elapsed ms"
for _ in $(seq 30); do
    xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN || break
    sleep 0.1
done
xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN && e2e_fail "the first window was not restored"
active=$(xdotool getactivewindow)
e2e_assert_eq "$win" "$active" "active window after the second start"
e2e_assert_eq 1 "$(xdotool search --onlyvisible --name '^Tintora$' | wc -l)" "visible Tintora windows"
xdotool search --name 'duplicate' >/dev/null && e2e_fail "the second instance showed a window"

# A first instance that does not answer: the second still ends, within 2 s.
kill -STOP "$first"
start=$(date +%s%N)
e2e_launch
e2e_wait_exit "$APP_PID" 5 || e2e_fail "the second instance hangs on a stopped first one"
elapsed=$((($(date +%s%N) - start) / 1000000))
e2e_assert_eq 0 "$E2E_EXIT_STATUS" "exit status beside a stopped instance"
[[ $elapsed -lt 2000 ]] || e2e_fail "the second instance took $elapsed ms beside a stopped first one"
kill -CONT "$first"

# A crashed first instance leaves its lock and socket behind; a new start runs.
kill -KILL "$first"
e2e_wait_exit "$first" 5 || e2e_fail "the first instance did not die"
ls "$XDG_RUNTIME_DIR"/tintora-*.socket >/dev/null 2>&1 || e2e_fail "no socket was left to test with"
e2e_launch
third=$APP_PID
win=$(e2e_wait_window Tintora 20)
sleep 0.5
kill -0 "$third" 2>/dev/null || e2e_fail "the start after a crash ended"
# The socket is named after the display, and the user's alone.
sock=$XDG_RUNTIME_DIR/tintora-x11-${DISPLAY#:}.socket
[[ -S $sock ]] || e2e_fail "no socket named after display $DISPLAY: $(ls "$XDG_RUNTIME_DIR")"
[[ $(stat -c %U "$sock") == "$(id -un)" ]] || e2e_fail "the socket belongs to someone else"
[[ $(stat -c %a "$XDG_RUNTIME_DIR") == 700 ]] || e2e_fail "the runtime folder is open to others"
echo "e2e_single_instance: passed"
