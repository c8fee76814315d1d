#!/usr/bin/env bash
# One instance per user and display: a start on a second X server runs an
# instance of its own there, and a second start on either display wakes
# that display's instance only.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/instance_lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"
first_display=$DISPLAY first_auth=$XAUTHORITY
e2e_launch
first=$APP_PID
win=$(e2e_wait_window Tintora 20)

instance_plain_display 24
second_display=$PLAIN_DISPLAY
# on <display> <auth> <command...>: a command against that display.
on() { DISPLAY=$1 XAUTHORITY=$2 "${@:3}"; }
export DISPLAY=$second_display XAUTHORITY=$PLAIN_AUTH
e2e_launch
second=$APP_PID
other=$(e2e_wait_window Tintora 20)
sleep 0.5
_e2e_alive "$second" || e2e_fail "the start on a second display ended instead of running there"
e2e_assert_eq 1 "$(xdotool search --onlyvisible --name '^Tintora$' | wc -l)" "Tintora windows on $second_display"
sockets=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'tintora-*.socket' -type s | wc -l)
e2e_assert_eq 2 "$sockets" "instance sockets"

# A second start on each display reaches that display's instance (one that
# gives up says so).
unanswered() { grep -c 'did not answer' "$E2E_OUT_DIR/app.log"; }
before=$(unanswered)
e2e_launch
e2e_wait_exit "$APP_PID" 10 || e2e_fail "a second start on $second_display did not end"
e2e_assert_eq 0 "$E2E_EXIT_STATUS" "exit status of a second start on $second_display"
e2e_assert_eq "$before" "$(unanswered)" "second starts nobody answered"
e2e_assert_eq 1 "$(xdotool search --onlyvisible --name '^Tintora$' | wc -l)" "Tintora windows on $second_display"
export DISPLAY=$first_display XAUTHORITY=$first_auth
instance_answers "$first" "$win" "a second start on $first_display"
e2e_assert_eq 1 "$(xdotool search --onlyvisible --name '^Tintora$' | wc -l)" "Tintora windows on $first_display"
_e2e_alive "$second" || e2e_fail "the instance on $second_display ended"
[[ $(on "$second_display" "$PLAIN_AUTH" xdotool search --onlyvisible --name '^Tintora$') == "$other" ]] ||
    e2e_fail "the window on $second_display changed"
echo "e2e_instance_display: passed"
