#!/usr/bin/env bash
# Picking a pixel from the screen on X11, at the scales 1, 1.25, 1.5 and 2:
# the screen shows a picture in which every device pixel differs; a pick by
# Enter, by a click and by arrow-key nudges from a known pixel each take
# exactly the pixel under the pointer, read back through the copy commands.
# Escape and a right click change nothing: colour, clipboard and settings
# stay. No grab and no crosshair are left behind. The loupe shows the
# pointer's pixel and its neighbours as squares of whole device pixels.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"
. "$E2E_DIR/pick_lib.sh"

e2e_start_display
pick_show_pattern
e2e_install_app "$TINTORA_BIN"
INI=$APP_DIR/$(basename "$APP_BIN").INI
# Centred at every start and scale, clear of the corners picked below.
printf '[Options]\r\nSaveWindowPosition=0\r\n' >"$INI"

# The root window's own cursor, where the pointer rests between picks.
timeout 10 xdotool mousemove 2 2
sleep 0.2
ROOT_CURSOR=$(pick_cursor)

# pick_at <x> <y> <how> <what>: a whole pick at that pixel, then the checks
# that everything is given back.
pick_at()
{
    local x=$1 y=$2 how=$3 what=$4
    pick_begin "$win"
    [[ $(pick_cursor) != "$ROOT_CURSOR" ]] || e2e_fail "$what: no crosshair while picking"
    pick_move "$x" "$y"
    case $how in
    enter) pick_keys Return ;;
    space) pick_keys space ;;
    click) timeout 10 xdotool click 1 >>"$E2E_OUT_DIR/tools.log" 2>&1 ;;
    esac
    pick_wait_done
    timeout 10 xdotool mousemove 2 2
    sleep 0.1
    [[ $(pick_cursor) == "$ROOT_CURSOR" ]] || e2e_fail "$what: the crosshair stayed after the pick"
    pick_assert_shows "$win" "$(pattern_rgb "$x" "$y")" "$what"
}

# cancel_at <x> <y> <Escape|right> <what>: a pick that changes nothing.
cancel_at()
{
    local x=$1 y=$2 how=$3 what=$4 ini_before ini_after
    e2e_clip_set_text "kept through $what"
    ini_before=$(md5sum "$INI" 2>/dev/null)
    pick_begin "$win"
    pick_move "$x" "$y"
    if [[ $how == right ]]; then
        timeout 10 xdotool click 3 >>"$E2E_OUT_DIR/tools.log" 2>&1
    else
        pick_keys Escape
    fi
    pick_wait_done
    e2e_assert_clip_text "kept through $what"
    ini_after=$(md5sum "$INI" 2>/dev/null)
    [[ $ini_before == "$ini_after" ]] || e2e_fail "$what: the settings file changed"
}

for scale in 1 1.25 1.5 2; do
    _e2e_log "scale $scale"
    if [[ $scale == 1 ]]; then unset QT_SCALE_FACTOR; else export QT_SCALE_FACTOR=$scale; fi
    e2e_launch
    win=$(e2e_wait_window Tintora 20)
    sleep 0.5
    # Points away from the main window in the middle of the screen; corners
    # and odd pixels, different for every scale.
    o=$(awk -v s="$scale" 'BEGIN { print int(s * 4) }')
    pick_at 0 0 enter "Enter at the top left corner, ${scale}x"
    pick_at 1279 1023 enter "Enter at the bottom right corner, ${scale}x"
    pick_at $((641 + o)) $((3 + o)) space "Space at $((641 + o)),$((3 + o)), ${scale}x"
    pick_at $((33 + o)) $((777 + o)) click "a click at $((33 + o)),$((777 + o)), ${scale}x"
    pick_at $((1201 - o)) $((511 + o)) click "a click at $((1201 - o)),$((511 + o)), ${scale}x"

    # Nudges from a known pixel: one device pixel an arrow, ten with Shift.
    pick_begin "$win"
    pick_move 200 900
    pick_keys Right Right Right shift+Up Left Down Down
    read -r nx ny <<<"$(pick_pointer)"
    [[ "$nx $ny" == "202 892" ]] || e2e_fail "nudges from 200,900 at ${scale}x ended at $nx,$ny, expected 202,892"
    pick_keys shift+Right shift+Right Up
    read -r nx ny <<<"$(pick_pointer)"
    [[ "$nx $ny" == "222 891" ]] || e2e_fail "Shift nudges at ${scale}x ended at $nx,$ny, expected 222,891"
    # The loupe followed the nudges, pixel for pixel.
    sleep 0.2
    pick_loupe_shot "loupe-nudged-${scale}x"
    pick_assert_loupe_pixels "$LOUPE_SHOT" "$scale" 222 891
    pick_keys Return
    pick_wait_done
    pick_assert_shows "$win" "$(pattern_rgb 222 891)" "nudged pick at ${scale}x"

    # The loupe beside the pointer, on the screen, pixel-exact.
    pick_begin "$win"
    pick_move 300 120
    pick_loupe_shot "loupe-${scale}x"
    pick_assert_loupe_pixels "$LOUPE_SHOT" "$scale" 300 120
    pick_assert_loupe_inside "0 0 1280 1024" "loupe at 300,120"
    read -r lx ly _ _ <<<"$LOUPE_GEOMETRY"
    ((lx > 300 && ly > 120)) || e2e_fail "the loupe is not beside the pointer below right: $LOUPE_GEOMETRY"
    # Flipped at the bottom right corner, still on the screen.
    pick_move 1270 1015
    sleep 0.1
    read -r lx ly lw lh <<<"$(win_client "$LOUPE")"
    ((lx + lw < 1270 && ly + lh < 1015)) || e2e_fail "the loupe did not flip at the corner: $lx $ly $lw $lh"
    pick_assert_loupe_inside "0 0 1280 1024" "loupe at the corner"
    # Over the main window, which is kept on top: the loupe is above it.
    read -r fx fy _ _ <<<"$(win_frame "$win")"
    pick_move $((fx - 40)) $((fy + 30))
    pick_loupe_shot "loupe-over-window-${scale}x"
    read -r lx ly _ _ <<<"$LOUPE_GEOMETRY"
    ((lx + 80 * ${scale%%.*} > fx)) || e2e_fail "the loupe's middle at ${lx},$ly is not over the main window at ${fx},$fy"
    pick_assert_loupe_pixels "$LOUPE_SHOT" "$scale" $((fx - 40)) $((fy + 30))
    pick_keys Escape
    pick_wait_done

    # Escape and a right click change nothing.
    pick_assert_shows "$win" "$(pattern_rgb 222 891)" "before the cancels at ${scale}x"
    cancel_at 500 80 Escape "Escape at ${scale}x"
    cancel_at 90 600 right "a right click at ${scale}x"
    pick_assert_shows "$win" "$(pattern_rgb 222 891)" "after the cancels at ${scale}x"

    # Copy on Pick: the hex copy text in the current notation at once.
    if [[ $scale == 1.5 ]]; then
        win_focus "$win"
        win_keys alt+o h h
        win_keys alt+o c
        grep -q 'CopyOnPick=1' "$INI" || e2e_fail "Copy on Pick was not stored"
        e2e_clip_set_text "before the copying pick"
        pick_begin "$win"
        pick_move 1000 40
        pick_keys Return
        pick_wait_done
        e2e_wait_clip_text "$(pattern_html 1000 40)"
        win_focus "$win"
        win_keys alt+o c
        grep -q 'CopyOnPick=0' "$INI" || e2e_fail "Copy on Pick off was not stored"
    fi

    main_assert_no_reports
    win_focus "$win"
    win_keys alt+f x
    e2e_wait_exit "$APP_PID" 10 || e2e_fail "the program did not end at ${scale}x"
done
unset QT_SCALE_FACTOR
echo "e2e_pick_screen: passed"
