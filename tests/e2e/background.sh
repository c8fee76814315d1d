#!/usr/bin/env bash
# A BACKGRND.BMP beside the program is the main window's background, drawn
# at its own size from the top-left corner; a damaged one is ignored.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"
convert -size 60x40 'xc:#FF00FF' "BMP3:$APP_DIR/BACKGRND.BMP" || e2e_fail "cannot make a bitmap"
e2e_launch
e2e_wait_window Tintora 20 >/dev/null
sleep 1
n=$(e2e_count_color "$(e2e_screenshot with-bmp.png)" '#FF00FF')
# Labels lie over part of it; most of its 2400 pixels show, and nothing beyond it.
[[ $n -gt 1500 && $n -le 2400 ]] || e2e_fail "$n background pixels on screen"
kill -TERM "$APP_PID"
e2e_wait_exit "$APP_PID" 10 || e2e_fail "the program did not end"

printf 'BM not really a bitmap' >"$APP_DIR/BACKGRND.BMP"
e2e_launch
e2e_wait_window Tintora 20 >/dev/null
sleep 1
e2e_assert_eq 0 "$(e2e_count_color "$(e2e_screenshot damaged-bmp.png)" '#FF00FF')" "background pixels from a damaged file"
grep -q 'Err Number' "$E2E_OUT_DIR/app.log" && e2e_fail "a failure was reported"
echo "e2e_background: passed"
