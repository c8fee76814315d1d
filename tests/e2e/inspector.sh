#!/usr/bin/env bash
# View > Inspector from the real menu, at the normal scale and at twice it:
# it opens beside the main window, not modal, in the always-on-top band
# with it; Copy Report puts the findings for #777777 on white on the real
# clipboard; the colour it proposes is selected with Use; it opens again at
# the next start where it was left. The screenshots stay for a look by eye.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"
ini="$APP_DIR/$(basename "$APP_BIN").INI"

# shoot <win> <name>: the window with its frame cut out of the screen.
shoot()
{
    local shot x y w h
    shot=$(e2e_screenshot "$2-screen.png")
    read -r x y w h <<<"$(win_frame "$1")"
    convert "$shot" -crop "${w}x$h+$x+$y" +repage "$E2E_OUT_DIR/$2.png" || e2e_fail "cannot cut $2 out of $shot"
}

# What WCAG and the sets give for #777777 on white, as Copy Report writes it
# (the ratio 4.4776:1 cut, never rounded up to a passing 4.48).
report_head='Text: #777777
Background: #FFFFFF
Contrast: 4.47:1
AA normal text (4.5:1): fail
AA large text (3:1): pass
AAA normal text (7:1): fail
AAA large text (4.5:1): fail
Non-text (3:1): pass'

# run_at <scale>
run_at()
{
    local scale=$1 pid insp report mx my mw mh ix iy iw ih
    printf '[Options]\r\nHexNotation=HTML\r\nColorRed=119\r\nColorGreen=119\r\nColorBlue=119\r\n' >"$ini"
    main_launch_at "$scale"
    pid=$APP_PID
    main_wait_swatch "$win" selected '#777777' "x$scale-start.png" "$scale" >/dev/null
    win_focus "$win"
    win_keys alt+v i
    insp=$(e2e_wait_window Inspector 10)
    sleep 0.7
    [[ $(timeout 10 xprop -id "$insp" WM_TRANSIENT_FOR 2>/dev/null) == *"$(printf '0x%x' "$win")"* ]] ||
        e2e_fail "x$scale: the inspector does not belong to the main window"
    win_state "$insp" | grep -q _NET_WM_STATE_MODAL && e2e_fail "x$scale: the inspector is modal"
    win_wait_above "$insp" yes
    win_wait_above "$win" yes
    # Beside the main window: right of it with tops aligned where the screen
    # has room, and never over its client area when it has.
    read -r mx my mw mh <<<"$(win_frame "$win")"
    read -r ix iy iw ih <<<"$(win_frame "$insp")"
    # At twice the scale it is too wide for that: against the screen's right
    # edge instead, narrowed (to whole logical pixels, so a device pixel short).
    if ((scale == 1)); then
        e2e_assert_eq "$((mx + mw + 8)) $my" "$ix $iy" "x$scale: the inspector's frame beside the main window's"
    elif ((ix + iw < 1280 - scale + 1 || ix + iw > 1280)); then
        e2e_fail "x$scale: the inspector's frame ($ix,$iy ${iw}x$ih) is not against the screen's right edge"
    fi
    ((ix >= 0 && iy >= 0 && ix + iw <= 1280 && iy + ih <= 1024)) ||
        e2e_fail "x$scale: the inspector ($ix,$iy ${iw}x$ih) is not all on the screen"
    # Where it cannot stand beside, it is narrowed and leaves the main
    # window's controls clear: it covers its border and margin at most.
    ((ix >= mx + mw - 1 - 10 * scale || ix + iw <= mx + 1 + 10 * scale)) ||
        e2e_fail "x$scale: the inspector ($ix,$iy ${iw}x$ih) covers the main window's controls ($mx,$my ${mw}x$mh)"
    shoot "$insp" "x$scale-inspector"

    # Copy Report, through the real clipboard.
    e2e_clip_set_text "before"
    win_focus "$insp"
    win_keys alt+c
    e2e_wait_clip_target UTF8_STRING
    sleep 0.3
    report=$(e2e_clip_text)
    printf '%s\n' "$report" >"$E2E_OUT_DIR/x$scale-report.txt"
    [[ $report == "$report_head"* ]] || e2e_fail "x$scale: the report begins '$(head -n 8 <<<"$report" | tr '\n' '|')'"
    grep -qxE 'APCA: Lc [0-9]+\.[0-9] \(informational\)' <<<"$report" || e2e_fail "x$scale: the report has no APCA line"
    # #767676 is the grey nearest #777777 that passes 4.5:1 on white.
    grep -qxE 'Nearest passing color \(AA normal text\): #767676, ΔE2000 [0-9]+\.[0-9]{2}' <<<"$report" ||
        e2e_fail "x$scale: the report has no passing colour line"
    grep -qxE 'CSS Named Colors: gray \(#808080\), ΔE2000 [0-9]+\.[0-9]{2}' <<<"$report" ||
        e2e_fail "x$scale: the report has no CSS line"
    e2e_assert_eq 17 "$(wc -l <<<"$report")" "x$scale: lines in the report"

    # Use selects the passing colour; the main window shows it and copies it.
    win_focus "$insp"
    win_keys alt+u
    main_wait_swatch "$win" selected '#767676' "x$scale-used.png" "$scale" >/dev/null
    e2e_clip_set_text "before"
    win_focus "$win"
    win_keys alt+e c s h
    e2e_wait_clip_text '#767676'
    sleep 0.5
    shoot "$insp" "x$scale-inspector-passing"

    # While a modal dialog is up the inspector leaves the band too.
    win_focus "$win"
    win_keys alt+h a
    dlg=$(e2e_wait_window 'About Tintora' 10)
    win_wait_above "$insp" no
    win_focus "$dlg"
    win_keys Escape
    win_wait_gone 'About Tintora' 10
    win_wait_above "$insp" yes

    # Left open at exit: it opens again where it was.
    win_focus "$win"
    win_keys alt+f x
    e2e_wait_exit "$pid" 15 || e2e_fail "x$scale: File > Exit did not end the program"
    grep -q '^Open=1' "$ini" || e2e_fail "x$scale: the settings file has no Open=1: $(tr '\r\n' '  ' <"$ini")"
    e2e_launch
    pid=$APP_PID
    win=$(e2e_wait_window Tintora 20)
    insp=$(e2e_wait_window Inspector 10)
    sleep 0.7
    local rx ry
    read -r rx ry _ _ <<<"$(win_frame "$insp")"
    e2e_assert_eq "$ix $iy" "$rx $ry" "x$scale: the inspector's place after a restart"
    win_focus "$win"
    win_keys alt+f x
    e2e_wait_exit "$pid" 15 || e2e_fail "x$scale: File > Exit did not end the program"
}

run_at 1
run_at 2
main_assert_no_reports
echo "e2e_inspector: passed"
