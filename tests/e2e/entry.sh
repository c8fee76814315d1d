#!/usr/bin/env bash
# Types a hex value and a number into the real window and sees the swatch
# take that colour; Ctrl+Z inside a box sets black again.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"
e2e_launch
win=$(e2e_wait_window Tintora 20)
sleep 1
swatch=$((125 * 37))

# 313 x 233 pixels of client area at 96 DPI, below a menu bar.
width=$(xwininfo -id "$win" | awk '/Width:/ { print $2 }')
height=$(xwininfo -id "$win" | awk '/Height:/ { print $2 }')
e2e_assert_eq 313 "$width" "client width"
[[ $height -gt $((233 + 12)) && $height -lt $((233 + 40)) ]] || e2e_fail "client height $height is not 233 plus a menu bar"

shot=$(e2e_screenshot start.png)
[[ $(e2e_count_color "$shot" '#000000') -ge $((2 * swatch)) ]] || e2e_fail "no black swatches at start"

# The focus starts on the red scroll bar; seven tabs reach the hex box.
xdotool windowactivate --sync "$win"
xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Tab
xdotool type --delay 50 'ff8000'
xdotool key Return
sleep 0.5
shot=$(e2e_screenshot hex.png)
n=$(e2e_count_color "$shot" '#FF8000')
[[ $n -ge $((2 * swatch)) ]] || e2e_fail "after typing ff8000 only $n pixels are #FF8000"

# Shift+Tab three times: back to the red number box, which selects its text.
xdotool key --delay 50 shift+Tab shift+Tab shift+Tab
xdotool type --delay 50 '40'
sleep 0.5
shot=$(e2e_screenshot red40.png)
n=$(e2e_count_color "$shot" '#288000')
[[ $n -ge $((2 * swatch)) ]] || e2e_fail "after typing 40 into the red box only $n pixels are #288000"
# The red box itself shows its number on pure red 40.
[[ $(e2e_count_color "$shot" '#280000') -ge 100 ]] || e2e_fail "the red box is not on red 40"

xdotool key ctrl+z
sleep 0.5
shot=$(e2e_screenshot reset.png)
[[ $(e2e_count_color "$shot" '#288000') -eq 0 ]] || e2e_fail "Ctrl+Z left the colour"
[[ $(e2e_count_color "$shot" '#000000') -ge $((2 * swatch)) ]] || e2e_fail "Ctrl+Z did not set black"
grep -q 'Err Number' "$E2E_OUT_DIR/app.log" && e2e_fail "a failure was reported"
echo "e2e_entry: passed"
