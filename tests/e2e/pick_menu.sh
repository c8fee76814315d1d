#!/usr/bin/env bash
# A pick from the Edit menu by the mouse: the still image is taken once the
# menu has left the screen and the window beneath has been drawn again, so
# a pixel the menu covered is the window's own, not the menu's.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"
. "$E2E_DIR/pick_lib.sh"

e2e_start_display
pick_show_pattern
e2e_install_app "$TINTORA_BIN"
printf '[Options]\r\nSaveWindowPosition=0\r\n' >"$APP_DIR/$(basename "$APP_BIN").INI"
timeout 10 xdotool mousemove 2 2
e2e_launch
win=$(e2e_wait_window Tintora 20)
sleep 0.5
read -r wx wy ww wh <<<"$(win_client "$win")"
before=$(e2e_screenshot before.png)

pick_open_edit_menu "$win" "$APP_PID"
sleep 0.3
open=$(e2e_screenshot menu-open.png)
read -r mx my mw mh <<<"$MENU_GEOMETRY"
# A pixel that the menu covers over the window and draws differently.
point=
for ((y = my + 4; y < my + mh && y < wy + wh; y += 7)); do
    for ((x = mx + 4; x < mx + mw && x < wx + ww; x += 9)); do
        if [[ $(e2e_pixel_color "$before" "$x" "$y") != $(e2e_pixel_color "$open" "$x" "$y") ]]; then
            point="$x $y"
            break 2
        fi
    done
done
[[ -n $point ]] || e2e_fail "no pixel of the window that the menu draws differently (see $open)"
read -r px py <<<"$point"
want=$(e2e_pixel_color "$before" "$px" "$py")

# The menu's last item is Pick from Screen.
timeout 10 xdotool mousemove $((mx + 30)) $((my + mh - 10)) click 1 >>"$E2E_OUT_DIR/tools.log" 2>&1
for ((i = 0; i < 100; i++)); do
    LOUPE=$(pick_loupe)
    [[ -n $LOUPE ]] && break
    sleep 0.05
done
[[ -n $LOUPE ]] || e2e_fail "no loupe after Edit > Pick from Screen"
pick_move "$px" "$py"
pick_keys Return
pick_wait_done
read -r r g b <<<"$(printf '%d %d %d' "0x${want:1:2}" "0x${want:3:2}" "0x${want:5:2}")"
pick_assert_shows "$win" "$r, $g, $b" "the pixel at $px,$py that the menu covered"
main_assert_no_reports
echo "e2e_pick_menu: passed"
