#!/usr/bin/env bash
# Two instances on two displays sharing one program folder, and so one
# settings file: the colours each is sent go into one recent list, newest
# first, and neither one's exit save drops what the other wrote.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/instance_lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"
INI=$APP_DIR/$(basename "$APP_BIN").INI
printf '[Options]\r\nSaveWindowPosition=0\r\n' >"$INI"
first_display=$DISPLAY first_auth=$XAUTHORITY
e2e_launch
first=$APP_PID
e2e_wait_window Tintora 20 >/dev/null

instance_plain_display 24
second_display=$PLAIN_DISPLAY second_auth=$PLAIN_AUTH
export DISPLAY=$second_display XAUTHORITY=$second_auth
e2e_launch
second=$APP_PID
e2e_wait_window Tintora 20 >/dev/null
export DISPLAY=$first_display XAUTHORITY=$first_auth

# send <display> <auth> <colour>: the running instance there selects it.
send()
{
    DISPLAY=$1 XAUTHORITY=$2 timeout 20 "$APP_BIN" "$3" >>"$E2E_OUT_DIR/app.log" 2>&1 ||
        e2e_fail "sending $3 to the instance on $1 failed"
}

# recent: the [Recent] keys that hold a colour, in the file's order.
recent() { tr -d '\r' <"$INI" | sed -n '/^\[Recent\]/,/^\[/p' | grep -E '^Color[0-9]+=.' | tr '\n' ' '; }

send "$first_display" "$first_auth" '#0000A1'
send "$first_display" "$first_auth" '#0000A2'
send "$second_display" "$second_auth" '#0000B1'
send "$first_display" "$first_auth" '#0000A3'
e2e_assert_eq 'Color1=#0000A3 Color2=#0000B1 Color3=#0000A2 Color4=#0000A1 ' "$(recent)" "the shared recent list"

# ends <pid> <where>: a termination signal closes the window as the user
# would, exit save and all (the second display has no window manager to
# take File > Exit's keys).
ends()
{
    kill -TERM "$1"
    e2e_wait_exit "$1" 15 || e2e_fail "the instance on $2 did not end on SIGTERM"
    e2e_assert_eq 0 "$E2E_EXIT_STATUS" "the exit status of the instance on $2"
}
ends "$second" "$second_display"
ends "$first" "$first_display"
e2e_assert_eq 'Color1=#0000A3 Color2=#0000B1 Color3=#0000A2 Color4=#0000A1 ' "$(recent)" "the recent list after both exit saves"
tr -d '\r' <"$INI" | grep -q '^\[Options\]' || e2e_fail "the exit saves lost [Options]: $(tr '\r\n' '  ' <"$INI")"
echo "e2e_recent_shared: passed"
