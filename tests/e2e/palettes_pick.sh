#!/usr/bin/env bash
# Both palettes from the real menu: each opens centred over the main window,
# a mouse click on a cell marks it, OK, Enter or a double click hands the
# colour to the main window, Escape leaves the colour alone; while a palette
# is open the main window is out of the always-on-top band, and back in it
# afterwards.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"
rm -f "$APP_DIR/$(basename "$APP_BIN").INI"

# Checks that need not stop the test: collected, reported together at the end.
later=()
check_later() { later+=("$1") && printf 'FAIL (reported at the end): %s\n' "$1" >&2; }

# The picture's drawing area inside its 2-pixel border, in the dialog's client
# area: picPalette at 240, 240 twips.
PIC_X=18 PIC_Y=18

# cell_point <cell width> <cell height> <column> <row>: the middle of a cell.
cell_point()
{
    awk -v w="$1" -v h="$2" -v c="$3" -v r="$4" -v x="$PIC_X" -v y="$PIC_Y" \
        'BEGIN { printf "%d %d\n", x + (c - 0.5) * w, y + (r - 0.5) * h }'
}

# open_palette <menu key> <title>: leaves the dialog's window in dlg; checks
# that it sits over the main window's middle and that the main window left
# the top band. Not for $(...): the deferred checks must reach this shell.
open_palette()
{
    win_focus "$win"
    win_keys alt+v p "$1"
    dlg=$(e2e_wait_window "$2" 10)
    sleep 0.5
    win_wait_above "$win" no
    main_assert_blocked "$win" "$dlg" 1 "'$2'"
    win_state "$dlg" | grep -q _NET_WM_STATE_MODAL || check_later "'$2' is not modal: $(win_state "$dlg")"
    local off
    off=$(win_off_centre "$dlg" "$win" 3) || check_later "'$2' is not centred over the main window: $off"
}

# pick <dialog> <cell w> <cell h> <column> <row> <mark colour> <shot name>:
# a real click on the cell, which then carries a tick in the mark colour.
# The mark colour must be one that the palette itself does not show.
pick()
{
    local dlg=$1 px py shot n
    shot=$(win_client_shot "$dlg" "$7-before.png")
    n=$(e2e_count_color "$shot" "$6")
    ((n == 0)) || e2e_fail "the palette shows $6 ($n pixels) before a cell is marked"
    read -r px py <<<"$(cell_point "$2" "$3" "$4" "$5")"
    win_click "$dlg" "$px" "$py"
    for _ in $(seq 20); do
        shot=$(win_client_shot "$dlg" "$7.png")
        n=$(e2e_count_color "$shot" "$6")
        ((n > 0)) && return 0
        sleep 0.25
    done
    e2e_fail "no tick in $6 after a click on column $4, row $5 at $px,$py (see $shot)"
}

# closes <title>: the dialog has gone and the main window is on top again.
closes()
{
    win_wait_gone "$1" 10
    win_wait_above "$win" yes
}

# shows <#RRGGBB> <R, G, B> <name>: the main window shows the colour.
shows()
{
    main_wait_swatch "$win" selected "$1" "$3.png" >/dev/null
    e2e_clip_set_text 'before the copy'
    main_click_label "$win" sel-rgb
    e2e_wait_clip_text "$2"
}

e2e_launch
win=$(e2e_wait_window Tintora 20)
win_wait_above "$win" yes
main_wait_swatch "$win" selected '#000000' start.png >/dev/null

# --- 48 colours: cells 23.25 x 22.165 pixels ---
W48=23.25 H48=22.165
# Column 4, row 1 is (255, 224, 192); its tick is the inverse (0, 31, 63).
open_palette 4 '48 Color Palette'
pick "$dlg" $W48 $H48 4 1 '#001F3F' p48-col4-row1
win_keys Return
closes '48 Color Palette'
shows '#FFE0C0' '255, 224, 192' main-after-48

# Escape after marking column 2, row 5 (128, 0, 128): the colour stays.
open_palette 4 '48 Color Palette'
pick "$dlg" $W48 $H48 2 5 '#7FFF7F' p48-col2-row5
win_keys Escape
closes '48 Color Palette'
shows '#FFE0C0' '255, 224, 192' main-after-48-escape

# A double click on column 6, row 2 (128, 255, 128) picks it in one gesture.
open_palette 4 '48 Color Palette'
read -r px py <<<"$(cell_point $W48 $H48 6 2)"
timeout 10 xdotool mousemove --window "$dlg" "$px" "$py" >>"$E2E_OUT_DIR/tools.log" 2>&1
sleep 0.2
timeout 10 xdotool click --repeat 2 --delay 80 1 >>"$E2E_OUT_DIR/tools.log" 2>&1
closes '48 Color Palette'
shows '#80FF80' '128, 255, 128' main-after-48-double

# --- 125 colours: cells 16.04 x 16.2 pixels ---
W125=16.04 H125=16.2
# Away from the screen's middle: the palette follows its owner.
win_move "$win" 150 120
# Column 3, row 3 is (255, 127, 0), its tick (0, 128, 255); OK by the mouse:
# cmdOK at 1800, 1680 twips, 89 x 25 pixels.
open_palette 1 '125 Color Palette'
pick "$dlg" $W125 $H125 3 3 '#0080FF' p125-col3-row3
win_click "$dlg" $((120 + 44)) $((112 + 12))
closes '125 Color Palette'
shows '#FF7F00' '255, 127, 0' main-after-125

# Column 4, row 4 (194, 146, 0), confirmed with Enter.
open_palette 1 '125 Color Palette'
pick "$dlg" $W125 $H125 4 4 '#3D6DFF' p125-col4-row4
win_keys Return
closes '125 Color Palette'
shows '#C29200' '194, 146, 0' main-after-125-enter

# Escape after marking column 17, row 5 (0, 0, 127).
open_palette 1 '125 Color Palette'
pick "$dlg" $W125 $H125 17 5 '#FFFF80' p125-col17-row5
win_keys Escape
closes '125 Color Palette'
shows '#C29200' '194, 146, 0' main-after-125-escape

# With Always on Top off the main window stays out of the band throughout.
win_focus "$win"
win_keys alt+o t
win_wait_above "$win" no
win_keys alt+v p 4
dlg=$(e2e_wait_window '48 Color Palette' 10)
sleep 0.5
[[ $(win_state "$win") == *_NET_WM_STATE_ABOVE* ]] && e2e_fail "a palette put the main window on top"
win_keys Escape
win_wait_gone '48 Color Palette' 10
sleep 0.5
[[ $(win_state "$win") == *_NET_WM_STATE_ABOVE* ]] && e2e_fail "closing a palette put the main window on top"

main_assert_no_reports
((${#later[@]} == 0)) || e2e_fail "${#later[@]} check(s) failed: $(printf '%s; ' "${later[@]}")"
echo "e2e_palettes_pick: passed"
