#!/usr/bin/env bash
# A BACKGRND.BMP beside the program is the main window's background, drawn
# at its own size from the top-left corner; a damaged one is ignored.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"
convert -size 60x40 'xc:#FF00FF' "BMP3:$APP_DIR/BACKGRND.BMP" || e2e_fail "cannot make a bitmap"
e2e_launch
win=$(e2e_wait_window Tintora 20)
# The swatch is drawn in the same paint as the background.
shot=$(main_wait_swatch "$win" selected '#000000' with-bmp.png)
n=$(e2e_count_color "$shot" '#FF00FF')
# Labels lie over part of it; most of its 2400 pixels show, and nothing beyond it.
[[ $n -gt 1500 && $n -le 2400 ]] || e2e_fail "$n background pixels on screen"
kill -TERM "$APP_PID"
e2e_wait_exit "$APP_PID" 10 || e2e_fail "the program did not end"

printf 'BM not really a bitmap' >"$APP_DIR/BACKGRND.BMP"
e2e_launch
win=$(e2e_wait_window Tintora 20)
shot=$(main_wait_swatch "$win" selected '#000000' damaged-bmp.png)
e2e_assert_eq 0 "$(e2e_count_color "$shot" '#FF00FF')" "background pixels from a damaged file"
main_assert_no_reports
echo "e2e_background: passed"
