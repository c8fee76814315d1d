#!/usr/bin/env bash
# Every way of closing the main window ends the process through its unload
# handling, which saves the settings.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"
ini="$APP_DIR/$(basename "$APP_BIN").INI"

close_and_check()
{
    local how=$1
    rm -f "$ini"
    e2e_launch
    local pid=$APP_PID win
    win=$(e2e_wait_window Tintora 20)
    sleep 0.5
    xdotool windowactivate --sync "$win"
    case $how in
    menu) xdotool key --delay 80 alt+f x ;;
    alt-f4) xdotool key alt+F4 ;;
    close-box)
        # The close button is the right-most one on the title bar: about
        # half a title bar's height in from the frame's top-right corner.
        local cx cy cw extents right top
        cx=$(xwininfo -id "$win" | awk '/Absolute upper-left X/ { print $4 }')
        cy=$(xwininfo -id "$win" | awk '/Absolute upper-left Y/ { print $4 }')
        cw=$(xwininfo -id "$win" | awk '/Width:/ { print $2 }')
        extents=$(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
        read -r _ right top _ <<<"$extents"
        xdotool mousemove $((cx + cw + right - top / 2 - 1)) $((cy - top / 2)) click 1
        ;;
    sigterm) kill -TERM "$pid" ;;
    sigterm-dialog)
        # A session that ends while a modal dialog is open: the dialog is
        # closed first, then the main window, which still saves.
        xdotool key --delay 150 alt+h a
        e2e_wait_window "About Tintora" 10 >/dev/null
        kill -TERM "$pid"
        ;;
    esac
    e2e_wait_exit "$pid" 10 || e2e_fail "closing by $how did not end the process"
    e2e_assert_eq 0 "$E2E_EXIT_STATUS" "exit status after $how"
    grep -q '^WinMain=' "$ini" || e2e_fail "closing by $how saved no settings"
}

for how in menu alt-f4 close-box sigterm sigterm-dialog; do
    close_and_check "$how"
done
grep -q 'Err Number' "$E2E_OUT_DIR/app.log" && e2e_fail "a failure was reported"
echo "e2e_exit: passed"
