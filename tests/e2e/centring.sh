#!/usr/bin/env bash
# Centring lands the window manager's frame exactly: on a first start (no
# record) and with SaveWindowPosition=0 the main window's frame top is
# (screen height - frame height) / 2 and its left (screen width - frame
# width) / 2, halved down, as openbox draws the frame of this fixed window;
# each dialog's frame is centred on the main window's frame the same way.
# A stored record that leaves less than a title bar of the window on the
# screen centres it too.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_start_display 1280x1024x24
e2e_install_app "$TINTORA_BIN"
ini=$APP_DIR/$(basename "$APP_BIN").INI

# assert_centred <win> <what>
assert_centred()
{
    local x y w h
    read -r x y w h <<<"$(win_frame "$1")"
    _e2e_log "$2: frame $x,$y $w x $h, extents $(win_extents "$1")"
    e2e_assert_eq "$(((1280 - w) / 2)),$(((1024 - h) / 2))" "$x,$y" "$2: frame's top-left"
}

# assert_dialog_centred <dialog> <owner> <what>: the dialog's frame centred
# on the owner's frame, the odd pixel to the right and below.
assert_dialog_centred()
{
    local x y w h ox oy ow oh
    read -r x y w h <<<"$(win_frame "$1")"
    read -r ox oy ow oh <<<"$(win_frame "$2")"
    _e2e_log "$3: frame $x,$y $w x $h on the owner's $ox,$oy $ow x $oh"
    e2e_assert_eq "$((ox + (ow - 1) / 2 - (w - 1) / 2)),$((oy + (oh - 1) / 2 - (h - 1) / 2))" "$x,$y" \
        "$3: frame's top-left"
}

# start <shot name> [no]: starts the program and waits for its first paint,
# seen on the screen unless told the window lies partly off it.
start()
{
    e2e_launch
    win=$(e2e_wait_window Tintora 20)
    if [[ ${2:-} == no ]]; then
        sleep 1
        e2e_screenshot "$1.png" >/dev/null
    else
        main_wait_swatch "$win" selected '#000000' "$1.png" >/dev/null
    fi
}

stop()
{
    win_focus "$win"
    win_keys alt+f x
    e2e_wait_exit "$APP_PID" 20 || e2e_fail "File > Exit did not end the program"
}

rm -f "$ini"
start first-start
assert_centred "$win" "first start"
for dialog in "alt+v p 4:48 Color Palette" "alt+v p 1:125 Color Palette" "alt+v d:Display Properties" \
    "alt+h a:About Tintora"; do
    keys=${dialog%%:*} title=${dialog#*:}
    win_focus "$win"
    # shellcheck disable=SC2086
    win_keys $keys
    dlg=$(e2e_wait_window "$title" 10)
    sleep 0.3
    assert_dialog_centred "$dlg" "$win" "$title"
    win_keys Escape
    win_wait_gone "$title"
done
stop

printf '[Options]\r\nSaveWindowPosition=0\r\n[Settings]\r\nWinMain=15, 30, 4800, 4000\r\n' >"$ini"
start no-saved-position
assert_centred "$win" "SaveWindowPosition=0"
read -r title_bar _ <<<"$(win_extents "$win" | awk '{ print $3 }')"
stop

# A record from a larger or a removed monitor: less than the title bar's
# height of the window left on the screen centres it, and the record stays
# in the file until the window is saved again. 15 twips a pixel.
# off_screen <name> <frame x> <frame y> yes|no
off_screen()
{
    local record="$(($2 * 15)), $(($3 * 15)), 4800, 4000" x y w h
    printf '[Settings]\r\nWinMain=%s\r\n' "$record" >"$ini"
    [[ $4 == yes ]] && start "$1" || start "$1" no
    if [[ $4 == yes ]]; then
        assert_centred "$win" "$1"
    else
        # Placed as stored; openbox itself may pull a window that hangs
        # over the screen's edge a little way back.
        read -r x y w h <<<"$(win_frame "$win")"
        _e2e_log "$1: asked for $2,$3, the frame is at $x,$y"
        ((x != (1280 - w) / 2 || y != (1024 - h) / 2)) || e2e_fail "$1: centred, not placed as stored"
        ((x >= $2 - 20 && x <= $2 && y >= $3 - 20 && y <= $3)) || e2e_fail "$1: the frame is at $x,$y, not near $2,$3"
    fi
    grep -qF "WinMain=$record" "$ini" || e2e_fail "$1: the record changed before any save: $(grep WinMain "$ini")"
    stop
}
off_screen beyond-the-right 1300 100 yes
off_screen beyond-the-bottom 100 1040 yes
off_screen beyond-both 1290 1030 yes
off_screen less-than-a-title-bar-below 100 $((1024 - title_bar + 1)) yes
off_screen a-title-bar-below 100 $((1024 - title_bar)) no
off_screen less-than-a-title-bar-right $((1280 - title_bar + 1)) 100 yes
off_screen a-title-bar-right $((1280 - title_bar)) 100 no
main_assert_no_reports
