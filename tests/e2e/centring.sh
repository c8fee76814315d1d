#!/usr/bin/env bash
# Centring lands the window manager's frame exactly: on a first start (no
# record) and with SaveWindowPosition=0 the main window's frame top is
# (screen height - frame height) / 2 and its left (screen width - frame
# width) / 2, halved down, as openbox draws the frame of this fixed window;
# each dialog's frame is centred on the main window's frame the same way.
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

start()
{
    e2e_launch
    win=$(e2e_wait_window Tintora 20)
    main_wait_swatch "$win" selected '#000000' "$1.png" >/dev/null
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
stop
main_assert_no_reports
