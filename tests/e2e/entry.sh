#!/usr/bin/env bash
# Types a hex value and a number into the real window and sees the swatch
# take that colour; Ctrl+Z inside a box sets black again.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"
e2e_launch
win=$(e2e_wait_window Tintora 20)

# 313 x 233 pixels of client area at 96 DPI, below a menu bar.
read -r _ _ width _ <<<"$(win_client "$win")"
e2e_assert_eq "$MAIN_CLIENT_W" "$width" "client width"
menubar=$(win_menubar "$win")
((menubar > 12 && menubar < 40)) || e2e_fail "a menu bar of $menubar pixels above the client area"

# both_swatches <#RRGGBB> <shot name>: waits until both swatches show the
# colour; prints the last screenshot's path.
both_swatches()
{
    main_wait_swatch "$win" selected "$1" "$2" >/dev/null
    main_wait_swatch "$win" nearest "$1" "$2"
}

both_swatches '#000000' start.png >/dev/null

# The focus starts on the red scroll bar; seven tabs reach the hex box.
main_type_hex "$win" ff8000
both_swatches '#FF8000' hex.png >/dev/null

# Shift+Tab three times: back to the red number box, which selects its text.
win_keys shift+Tab shift+Tab shift+Tab
win_type 40
shot=$(both_swatches '#288000' red40.png)
# The red box itself shows its number on pure red 40.
[[ $(e2e_count_color "$shot" '#280000') -ge 100 ]] || e2e_fail "the red box is not on red 40"

win_keys ctrl+z
shot=$(both_swatches '#000000' reset.png)
e2e_assert_eq 0 "$(e2e_count_color "$shot" '#288000')" "pixels of the colour before Ctrl+Z"
main_assert_no_reports
echo "e2e_entry: passed"
