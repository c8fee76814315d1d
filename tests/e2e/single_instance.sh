#!/usr/bin/env bash
# One instance per user: a second start wakes the first and ends; a crashed
# or hanging first instance never keeps a new one from starting or ending.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"
e2e_launch
first=$APP_PID
win=$(e2e_wait_window Tintora 20)

# Minimised, then woken by a second start.
win_minimize "$win"
# Every window taken on while the second instance lives is one it showed.
win_watch_start
start=$(date +%s%N)
TINTORA_STARTUP_TRACE=$E2E_TMP/second.trace e2e_launch
second=$APP_PID
e2e_wait_exit "$second" 5 || e2e_fail "the second instance did not end"
# It only handed its request over: it read no fonts ahead (the reader, once
# started, always finishes and leaves its mark before the program ends).
grep -q '^main ' "$E2E_TMP/second.trace" || e2e_fail "the second start left no start-up marks"
grep -q '^fonts ' "$E2E_TMP/second.trace" && e2e_fail "the second start read the fonts ahead"
elapsed=$((($(date +%s%N) - start) / 1000000))
shown=$(win_watch_stop)
[[ -z $shown ]] || e2e_fail "the second instance showed a window: $(tr '\n' ' ' <<<"$shown")"
e2e_assert_eq 0 "$E2E_EXIT_STATUS" "exit status of the second instance"
[[ $elapsed -lt 2000 ]] || e2e_fail "the second instance took $elapsed ms"
win_wait_state "$win" _NET_WM_STATE_HIDDEN no 3
e2e_assert_eq "$win" "$(win_active)" "active window after the second start"
e2e_assert_eq 1 "$(win_count Tintora)" "visible Tintora windows"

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
e2e_wait_window Tintora 20 >/dev/null
e2e_wait_exit "$third" 1 && e2e_fail "the start after a crash ended (status $E2E_EXIT_STATUS)"
# The socket is named after the display, and the user's alone.
sock=$XDG_RUNTIME_DIR/tintora-x11-${DISPLAY#:}.socket
[[ -S $sock ]] || e2e_fail "no socket named after display $DISPLAY: $(ls "$XDG_RUNTIME_DIR")"
[[ $(stat -c %U "$sock") == "$(id -un)" ]] || e2e_fail "the socket belongs to someone else"
[[ $(stat -c %a "$XDG_RUNTIME_DIR") == 700 ]] || e2e_fail "the runtime folder is open to others"
main_assert_no_reports
echo "e2e_single_instance: passed"
