#!/usr/bin/env bash
# On a 16-bit display (65,536 colours) the nearest solid colour is the
# colour itself: its labels and copies show every component as chosen, not
# cut to the 5-6-5 bits the display scans out.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_start_display 1280x1024x16
depth=$(timeout 10 xwininfo -root | awk '/Depth:/ { print $2 }')
e2e_assert_eq 16 "$depth" "root window depth"
e2e_install_app "$TINTORA_BIN"
e2e_launch
win=$(e2e_wait_window Tintora 20)
main_wait_swatch "$win" selected '#000000' start.png >/dev/null

win_focus "$win"
win_keys alt+o h h
# check <hex digits> <rgb text>: the nearest solid colour's labels copy
# exactly the chosen colour.
check()
{
    # Ctrl+Z leaves the focus in the red number box; three tabs on is the
    # hex box, which selects its text.
    win_focus "$win"
    win_keys ctrl+z Tab Tab Tab
    timeout 30 xdotool type --delay 60 "$1" >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "cannot type $1"
    win_keys Return
    sleep 0.5
    e2e_clip_set_text "before $1"
    main_click_label "$win" sel-rgb
    e2e_wait_clip_text "$2"
    e2e_clip_set_text "before $1 again"
    main_click_label "$win" near-rgb
    e2e_wait_clip_text "$2"
    e2e_clip_set_text "before $1 once more"
    main_click_label "$win" near-hex
    e2e_wait_clip_text "#${1^^}"
}
check 070707 '7, 7, 7'
check ff8000 '255, 128, 0'
check 010203 '1, 2, 3'
e2e_screenshot depth16.png >/dev/null
main_assert_no_reports
