#!/usr/bin/env bash
# Standard streams in a bad state: closed at the start (`tintora --pick >&-
# 2>&-`, a damaged setting reported with 2>&-) or a pipe whose reader has
# gone (`tintora --pick | true`). The program finds /dev/null on the closed
# ones and what it prints goes nowhere: a pick with no window running ends
# in order once the colour is taken (status 0, the colour in Recent
# Colors), and the window goes on: the X connection answers, and closing
# the window saves the settings and removes the instance's socket.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"
. "$E2E_DIR/pick_lib.sh"

e2e_start_display
pick_show_pattern
e2e_install_app "$TINTORA_BIN"
INI=$APP_DIR/$(basename "$APP_BIN").INI
SOCK=$XDG_RUNTIME_DIR/tintora-x11-${DISPLAY#:}.socket

# started <pid>: tracks a start made here by hand, as e2e_launch would.
started()
{
    APP_PID=$1
    _e2e_track "$APP_PID"
}

# assert_null <fd> <what>: the program has /dev/null on that descriptor.
assert_null()
{
    local target
    target=$(readlink "/proc/$APP_PID/fd/$1" 2>/dev/null)
    e2e_assert_eq /dev/null "$target" "$2: descriptor $1"
}

# close_and_check <red> <what>: File > Exit ends the program in order: status
# 0, the red of the colour saved, no socket left.
close_and_check()
{
    local win
    win=$(e2e_wait_window Tintora 10)
    win_focus "$win"
    win_keys alt+f x
    e2e_wait_exit "$APP_PID" 10 || e2e_fail "$2: the program did not end on File > Exit"
    e2e_assert_eq 0 "$E2E_EXIT_STATUS" "$2: exit status"
    grep -q "^ColorRed=$1"$'\r'"\?\$" "$INI" || e2e_fail "$2: the exit saved no ColorRed=$1: $(tr '\r\n' '  ' <"$INI")"
    [[ -e $SOCK ]] && e2e_fail "$2: the instance's socket was left behind"
    return 0
}

# pick_at <x> <y> <what>: takes that pixel with the loupe of a --pick start,
# which ends then, with the colour first among the recent ones.
pick_at()
{
    pick_wait_loupe "$3" "$APP_PID"
    pick_move "$1" "$2"
    pick_keys Return
    e2e_wait_exit "$APP_PID" 30 || e2e_fail "$3: the pick did not end once the colour was taken"
    e2e_assert_eq 0 "$E2E_EXIT_STATUS" "$3: exit status"
    pick_wait_done
    local want recent
    want=$(pattern_html "$1" "$2")
    recent=$("$APP_BIN" --recent 2>&1 | head -n1)
    [[ ${recent^^} == *"${want:1}"* ]] || e2e_fail "$3: the first recent colour is '$recent', not $want"
}

printf '[Options]\r\nSaveWindowPosition=0\r\nHexNotation=HTML\r\n' >"$INI"

# --- standard output and error closed ---
(cd "$HOME" && exec "$APP_BIN" --pick) >&- 2>&- </dev/null &
started $!
pick_wait_loupe "--pick >&- 2>&-" "$APP_PID"
assert_null 1 "--pick >&- 2>&-"
assert_null 2 "--pick >&- 2>&-"
pick_at 100 200 "--pick >&- 2>&-"

# --- standard input closed too ---
(cd "$HOME" && exec "$APP_BIN" --pick) <&- >&- 2>&- &
started $!
pick_wait_loupe "--pick <&- >&- 2>&-" "$APP_PID"
assert_null 0 "--pick <&- >&- 2>&-"
pick_at 123 45 "--pick <&- >&- 2>&-"

# --- a damaged setting reported with standard error closed ---
printf '[Options]\r\nSaveWindowPosition=0\r\nColorGreen=abc\r\nColorRed=7\r\n' >"$INI"
(cd "$HOME" && exec "$APP_BIN") 2>&- >>"$E2E_OUT_DIR/app.log" </dev/null &
started $!
# The report's box comes up during the load, before the main window.
box=$(e2e_wait_window Tintora 20)
assert_null 2 "2>&- with a damaged setting"
e2e_screenshot report-stderr-closed.png >/dev/null
win_focus "$box"
win_keys Return
win=$(e2e_wait_window Tintora 20)
for ((i = 0; i < 50; i++)); do
    [[ $win != "$box" ]] && break
    sleep 0.1
    win=$(e2e_wait_window Tintora 20)
done
[[ $win != "$box" ]] || e2e_fail "2>&-: the report box is still the only window titled Tintora"
main_wait_swatch "$win" selected '#070000' report-closed.png >/dev/null
close_and_check 7 "2>&- with a damaged setting"

# --- a pipe whose reader has gone ---
printf '[Options]\r\nSaveWindowPosition=0\r\nHexNotation=HTML\r\n' >"$INI"
(cd "$HOME" && exec "$APP_BIN" --pick > >(exec true)) 2>>"$E2E_OUT_DIR/app.log" </dev/null &
started $!
pick_at 201 77 "--pick | true"

# The window's own: a --pick asked of it, printed into a pipe whose reader
# has gone.
e2e_launch
win=$(e2e_wait_window Tintora 20)
(cd "$HOME" && exec "$APP_BIN" --pick > >(exec true)) 2>>"$E2E_OUT_DIR/app.log" </dev/null &
asker=$!
pick_wait_loupe "--pick | true beside the window" "$APP_PID"
pick_move 202 78
pick_keys Return
e2e_wait_exit "$asker" 30 || e2e_fail "--pick | true beside the window did not end"
pick_wait_done
pick_assert_shows "$win" "$(pattern_rgb 202 78)" "the window after --pick | true"
close_and_check 202 "--pick | true beside the window"
echo "e2e_std_streams: passed"
