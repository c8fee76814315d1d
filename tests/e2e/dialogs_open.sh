#!/usr/bin/env bash
# Display Properties and the About box from the real menu, at the normal
# scale and at twice it: each opens with its caption, centred over the main
# window, which leaves the always-on-top band meanwhile; Enter and Escape
# both close each of them. The screenshots stay for a look by eye.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"
ini="$APP_DIR/$(basename "$APP_BIN").INI"

# Checks that need not stop the test: collected, reported together at the end.
later=()
check_later() { later+=("$1") && printf 'FAIL (reported at the end): %s\n' "$1" >&2; }

# shoot <win> <name>: the whole screen, and the window with its frame cut out.
shoot()
{
    local shot x y w h
    shot=$(e2e_screenshot "$2-screen.png")
    read -r x y w h <<<"$(win_frame "$1")"
    convert "$shot" -crop "${w}x$h+$x+$y" +repage "$E2E_OUT_DIR/$2.png" || e2e_fail "cannot cut $2 out of $shot"
}

# open_dialog <scale> <keys> <title> <shot name>: leaves the window in dlg.
open_dialog()
{
    local off
    win_focus "$win"
    # shellcheck disable=SC2086
    win_keys $2
    dlg=$(e2e_wait_window "$3" 10)
    sleep 0.7
    win_wait_above "$win" no
    win_state "$dlg" | grep -q _NET_WM_STATE_MODAL || check_later "x$1: '$3' is not modal: $(win_state "$dlg")"
    [[ $(timeout 10 xprop -id "$dlg" WM_TRANSIENT_FOR 2>/dev/null) == *"$(printf '0x%x' "$win")"* ]] ||
        check_later "x$1: '$3' does not belong to the main window"
    off=$(win_off_centre "$dlg" "$win" 3) || check_later "x$1: '$3' is not centred over the main window: $off"
    main_assert_blocked "$win" "$dlg" "$1" "x$1: '$3'"
    win_focus "$dlg"
    shoot "$dlg" "$4"
}

# closes_with <key> <title>
closes_with()
{
    win_focus "$dlg"
    win_keys "$1"
    win_wait_gone "$2" 10
    win_wait_above "$win" yes
    win_assert_viewable "$win" "the main window after '$2' closed"
}

# run_at <scale>: a whole program run at that scale factor.
run_at()
{
    local scale=$1 pid x y w h
    rm -f "$ini"
    main_launch_at "$scale"
    pid=$APP_PID
    read -r x y w h <<<"$(win_client "$win")"
    ((w == MAIN_CLIENT_W * scale)) || e2e_fail "x$scale: the main window is $w pixels wide, not $((MAIN_CLIENT_W * scale))"
    win_wait_above "$win" yes
    main_wait_swatch "$win" selected '#000000' "x$scale-start.png" "$scale" >/dev/null
    main_type_hex "$win" 3a7bd5
    main_wait_swatch "$win" selected '#3A7BD5' "x$scale-colour.png" "$scale" >/dev/null
    main_wait_swatch "$win" nearest '#3A7BD5' "x$scale-colour.png" "$scale" >/dev/null
    shoot "$win" "x$scale-main"

    open_dialog "$scale" 'alt+v d' 'Display Properties' "x$scale-display-properties"
    closes_with Return 'Display Properties'
    open_dialog "$scale" 'alt+h a' 'About Tintora' "x$scale-about"
    closes_with Escape 'About Tintora'
    # The other way round on the second opening, with the main window away
    # from the screen's middle: the dialogs follow their owner.
    win_move "$win" 200 100
    open_dialog "$scale" 'alt+v d' 'Display Properties' "x$scale-display-properties-2"
    closes_with Escape 'Display Properties'
    open_dialog "$scale" 'alt+h a' 'About Tintora' "x$scale-about-2"
    closes_with Return 'About Tintora'

    # The palettes too, for the eye only.
    win_focus "$win"
    win_keys alt+v p 4
    dlg=$(e2e_wait_window '48 Color Palette' 10)
    sleep 0.7
    shoot "$dlg" "x$scale-palette48"
    closes_with Escape '48 Color Palette'
    win_keys alt+v p 1
    dlg=$(e2e_wait_window '125 Color Palette' 10)
    sleep 0.7
    shoot "$dlg" "x$scale-palette125"
    closes_with Escape '125 Color Palette'

    # The colour is untouched by all of it.
    main_wait_swatch "$win" selected '#3A7BD5' "x$scale-end.png" "$scale" >/dev/null
    win_focus "$win"
    win_keys alt+f x
    e2e_wait_exit "$pid" 15 || e2e_fail "x$scale: File > Exit did not end the program"
    e2e_assert_eq 0 "$E2E_EXIT_STATUS" "x$scale: exit status"
}

run_at 1
run_at 2
main_assert_no_reports
((${#later[@]} == 0)) || e2e_fail "${#later[@]} check(s) failed: $(printf '%s; ' "${later[@]}")"
echo "e2e_dialogs_open: passed"
