#!/usr/bin/env bash
# The hex ramp steps through pure red and pure yellow in both directions, one
# position at a time: by the arrow keys, by clicks on its arrow buttons and
# by holding an arrow button down.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_start_display 1280x1024x24
e2e_install_app "$TINTORA_BIN"
e2e_launch
win=$(e2e_wait_window Tintora 20)
main_wait_swatch "$win" selected '#000000' start.png >/dev/null
win_focus "$win"

# The colour as the RGB label copies it.
rgb()
{
    e2e_clip_set_text "before a look at the colour"
    main_click_label "$win" sel-rgb
    e2e_wait_clip_text "$1"
}

# set_colour <hex digits>: from the ramp through the hex box, four tabs on,
# and back to the ramp.
set_colour()
{
    win_focus "$win"
    win_keys Tab Tab Tab Tab
    timeout 30 xdotool type --delay 60 "$1" >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "cannot type $1"
    win_keys Return
    sleep 0.3
    win_keys shift+Tab shift+Tab shift+Tab shift+Tab
}

# The focus starts on the red bar; the ramp is three tabs on.
win_keys Tab Tab Tab

# The ramp's arrow buttons, in the window: hsbHex lies at 840, 1460 twips,
# 2415 x 245, below the menu bar; each button is as wide as the bar is high.
mb=$(win_menubar "$win")
arrow_y=$((mb + 1460 / 15 + 245 / 15 / 2))
left_x=$((840 / 15 + 5))
right_x=$(((840 + 2415) / 15 - 5))

# By key: from red 250 twelve steps on pass 255 and 256 (both pure red) to
# green 6, and twelve back again; the same through 511 and 512 (yellow).
set_colour FA0000
rgb '250, 0, 0'
win_keys Right Right Right Right Right Right Right Right Right Right Right Right
rgb '255, 6, 0'
win_focus "$win"
win_keys Left Left Left Left Left Left Left Left Left Left Left Left
rgb '250, 0, 0'
set_colour FFFA00
win_keys Right Right Right Right Right Right Right Right Right Right Right Right
rgb '255, 255, 6'
win_focus "$win"
win_keys Left Left Left Left Left Left Left Left Left Left Left Left
rgb '255, 250, 0'

# By the arrow buttons, one click a step.
set_colour FA0000
timeout 30 xdotool mousemove --window "$win" "$right_x" "$arrow_y" click --repeat 12 --delay 150 1 \
    >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "cannot click the ramp's right arrow"
rgb '255, 6, 0'
timeout 30 xdotool mousemove --window "$win" "$left_x" "$arrow_y" click --repeat 12 --delay 150 1 \
    >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "cannot click the ramp's left arrow"
rgb '250, 0, 0'

# Held down, the right arrow repeats on past pure red.
timeout 10 xdotool mousemove --window "$win" "$right_x" "$arrow_y" mousedown 1 >>"$E2E_OUT_DIR/tools.log" 2>&1
sleep 2
timeout 10 xdotool mouseup 1 >>"$E2E_OUT_DIR/tools.log" 2>&1
e2e_clip_set_text "before the held arrow"
main_click_label "$win" sel-rgb
sleep 0.5
held=$(e2e_clip_text)
[[ $held =~ ^255,\ ([0-9]+),\ 0$ ]] && ((BASH_REMATCH[1] > 0)) ||
    e2e_fail "holding the right arrow from red 250 stopped at '$held'"
_e2e_log "held right arrow: $held"
main_assert_no_reports
