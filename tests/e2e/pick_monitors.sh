#!/usr/bin/env bash
# Picking on two monitors whose origins differ (DUMMY0 1400x1050+0+0, DUMMY1
# 1280x1024+1400+250), at one scale for both and at a scale of each
# monitor's own: every device pixel of either monitor is taken exactly, the
# arrows cross from one monitor to the other one device pixel at a time, and
# the loupe shows on the pointer's monitor, at that monitor's scale.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"
. "$E2E_DIR/pick_lib.sh"

pick_start_two_monitors
pick_show_pattern
e2e_install_app "$TINTORA_BIN"
printf '[Options]\r\nSaveWindowPosition=0\r\n' >"$APP_DIR/$(basename "$APP_BIN").INI"
LEFT="0 0 1400 1050"
RIGHT="1400 250 1280 1024"

# pick_at <x> <y> <enter|click> <what>
pick_at()
{
    pick_begin "$win"
    pick_move "$1" "$2"
    read -r px py <<<"$(pick_pointer)"
    [[ "$px $py" == "$1 $2" ]] || e2e_fail "$4: the pointer went to $px,$py, not $1,$2"
    if [[ $3 == click ]]; then
        timeout 10 xdotool click 1 >>"$E2E_OUT_DIR/tools.log" 2>&1
    else
        pick_keys Return
    fi
    pick_wait_done
    pick_assert_shows "$win" "$(pattern_rgb "$1" "$2")" "$4"
}

# loupe_at <x> <y> <monitor rect> <scale> <what>: the loupe beside the
# pointer on that monitor, drawn at that monitor's scale.
loupe_at()
{
    pick_move "$1" "$2"
    sleep 0.2
    pick_assert_loupe_inside "$3" "$5"
    pick_loupe_shot "loupe-$6"
    pick_assert_loupe_pixels "$LOUPE_SHOT" "$4" "$1" "$2"
}

while read -r name left right env; do
    _e2e_log "$name: left ${left}x, right ${right}x ($env)"
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
    [[ $env != - ]] && export "${env?}"
    e2e_launch
    win=$(e2e_wait_window Tintora 20)
    sleep 0.5
    pick_at 1400 250 enter "the right monitor's first pixel, $name"
    pick_at 2679 1273 enter "the right monitor's last pixel, $name"
    pick_at 2001 703 click "a click on the right monitor, $name"
    pick_at 1399 501 enter "the left monitor's pixel at the seam, $name"
    pick_at 0 1049 click "the left monitor's bottom left pixel, $name"

    pick_begin "$win"
    # Across the seam, one device pixel a key.
    pick_move 1398 600
    pick_keys Right
    [[ $(pick_pointer) == "1399 600" ]] || e2e_fail "$name: Right from 1398 went to $(pick_pointer)"
    pick_keys Right
    [[ $(pick_pointer) == "1400 600" ]] || e2e_fail "$name: Right from 1399 went to $(pick_pointer)"
    pick_keys Right
    [[ $(pick_pointer) == "1401 600" ]] || e2e_fail "$name: Right from 1400 went to $(pick_pointer)"
    # Up into the gap above the right monitor: the pointer stays on it.
    pick_move 2000 253
    pick_keys shift+Up
    [[ $(pick_pointer) == "2000 250" ]] || e2e_fail "$name: Shift+Up near the top went to $(pick_pointer)"
    loupe_at 1405 255 "$RIGHT" "$right" "the loupe at the right monitor's corner, $name" "right-$name"
    loupe_at 1390 500 "$LEFT" "$left" "the loupe at the left monitor's seam, $name" "left-$name"
    loupe_at 2670 1265 "$RIGHT" "$right" "the loupe at the right monitor's far corner, $name" "far-$name"
    pick_keys Escape
    pick_wait_done

    main_assert_no_reports
    win_focus "$win"
    win_keys alt+f x
    e2e_wait_exit "$APP_PID" 10 || e2e_fail "the program did not end ($name)"
done <<'CONFIGS'
1x 1 1 -
2x 2 2 QT_SCALE_FACTOR=2
mixed 1 2 QT_SCREEN_SCALE_FACTORS=DUMMY0=1;DUMMY1=2
fractional 1.25 1.5 QT_SCREEN_SCALE_FACTORS=DUMMY0=1.25;DUMMY1=1.5
CONFIGS
echo "e2e_pick_monitors: passed"
