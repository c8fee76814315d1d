#!/usr/bin/env bash
# Every way of closing the main window ends the process through its unload
# handling, which saves the settings.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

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
    win_focus "$win"
    case $how in
    menu) win_keys alt+f x ;;
    alt-f4) win_keys alt+F4 ;;
    close-box)
        # The close button is the right-most one on the title bar: about
        # half a title bar's height in from the frame's top-right corner.
        local cx cy cw right top
        read -r cx cy cw _ <<<"$(win_client "$win")"
        read -r _ right top _ <<<"$(win_extents "$win")"
        screen_click $((cx + cw + right - top / 2 - 1)) $((cy - top / 2))
        ;;
    sigterm) kill -TERM "$pid" ;;
    sigterm-dialog)
        # A session that ends while a modal dialog is open: the dialog is
        # closed first, then the main window, which still saves.
        win_keys alt+h a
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
main_assert_no_reports
echo "e2e_exit: passed"
