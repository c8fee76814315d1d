#!/usr/bin/env bash
# At every scale the stored window position comes back exactly: five
# restarts in a row at QT_SCALE_FACTOR 0.5, 1.5 and 2 leave the same record,
# and the window draws its controls (the swatches and the sunken borders) at
# these and other scales. Below 1, where Qt cannot paint widgets, the program
# runs at 1.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_start_display 1280x1024x24
e2e_install_app "$TINTORA_BIN"
ini=$APP_DIR/$(basename "$APP_BIN").INI

record()
{
    tr -d '\r' <"$ini" | sed -n 's/^WinMain=//p'
}

# assert_drawn <win> <scale>: the window shows its controls: both swatches
# black and the sunken grey borders around the four scroll bars, at the
# scale the window came up at (313 pixels wide at 1).
assert_drawn()
{
    local win=$1 scale=$2 x y w h shot black grey i
    read -r x y w h <<<"$(win_client "$win")"
    for ((i = 0; i < 20; i++)); do
        shot=$(e2e_screenshot "scale-$scale.png")
        black=$(win_region_count "$shot" "$x" "$y" "$w" "$h" '#000000')
        grey=$(win_region_count "$shot" "$x" "$y" "$w" "$h" '#808080')
        # Two swatches of 125 x 37 and four borders of some 200 grey pixels each
        # at scale 1, growing with the square and the scale.
        ((black * 313 * 313 >= 2 * 125 * 37 * w * w * 9 / 10 && grey * 313 >= 4 * 150 * w)) && break
        sleep 0.25
    done
    _e2e_log "scale $scale: client $w x $h, $black black and $grey grey pixels"
    ((black * 313 * 313 >= 2 * 125 * 37 * w * w * 9 / 10)) ||
        e2e_fail "scale $scale: the swatches are not drawn ($black black pixels in $w x $h; see $shot)"
    ((grey * 313 >= 4 * 150 * w)) ||
        e2e_fail "scale $scale: the scroll bar borders are not drawn ($grey grey pixels; see $shot)"
}

for scale in ${SCALES:-0.5 1.5 2}; do
    start="3000, 2400, 4800, 4000"
    printf '[Options]\r\nAlwaysOnTop=0\r\n[Settings]\r\nWinMain=%s\r\n' "$start" >"$ini"
    first=
    for run in 1 2 3 4 5; do
        QT_SCALE_FACTOR=$scale e2e_launch
        win=$(e2e_wait_window Tintora 20)
        ((run == 1)) && assert_drawn "$win" "$scale"
        _e2e_log "scale $scale run $run: frame $(win_frame "$win")"
        win_focus "$win"
        win_keys alt+f x
        e2e_wait_exit "$APP_PID" 20 || e2e_fail "scale $scale: File > Exit did not end the program"
        got=$(record)
        _e2e_log "scale $scale run $run: WinMain=$got"
        [[ -n $first ]] || first=$got
        e2e_assert_eq "$first" "$got" "scale $scale: the record after run $run"
    done
done
# Other scales Qt takes, drawn once each.
for scale in ${DRAW_SCALES:-0.75 1.25 3}; do
    printf '[Options]\r\nAlwaysOnTop=0\r\n[Settings]\r\nWinMain=1500, 1500, 4800, 4000\r\n' >"$ini"
    QT_SCALE_FACTOR=$scale e2e_launch
    win=$(e2e_wait_window Tintora 20)
    assert_drawn "$win" "$scale"
    win_focus "$win"
    win_keys alt+f x
    e2e_wait_exit "$APP_PID" 20 || e2e_fail "scale $scale: File > Exit did not end the program"
done
main_assert_no_reports
