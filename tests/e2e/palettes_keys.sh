#!/usr/bin/env bash
# Both palettes from the keyboard alone: the menu opens them, the arrows show
# and move a cursor over the cells, Space marks, Enter on the marked cell is
# OK and hands the colour to the main window; Escape leaves it alone.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"
rm -f "$APP_DIR/$(basename "$APP_BIN").INI"

# open_palette <menu key> <title>: the dialog's window goes to dlg.
open_palette()
{
    win_focus "$win"
    win_keys alt+v p "$1"
    dlg=$(e2e_wait_window "$2" 10)
    sleep 0.5
}

# wait_color <dialog> <#RRGGBB> <shot name>: the colour shows in the dialog
# (the cursor or the tick drawn in it).
wait_color()
{
    local shot n
    for _ in $(seq 20); do
        shot=$(win_client_shot "$1" "$3.png")
        n=$(e2e_count_color "$shot" "$2")
        ((n > 0)) && return 0
        sleep 0.25
    done
    e2e_fail "$3: no $2 in the dialog (see $shot)"
}

# shows <#RRGGBB> <name>: the main window shows the colour.
shows()
{
    main_wait_swatch "$win" selected "$1" "$2.png" >/dev/null
}

e2e_launch
win=$(e2e_wait_window Tintora 20)
main_wait_swatch "$win" selected '#000000' start.png >/dev/null

# --- 48 colours: column 4, row 1 is (255, 224, 192), its inverse #001F3F.
open_palette 4 '48 Color Palette'
shot=$(win_client_shot "$dlg" p48-open.png)
n=$(e2e_count_color "$shot" '#001F3F')
((n == 0)) || e2e_fail "the 48 palette shows #001F3F ($n pixels) before any key"
# The first arrow shows the cursor on the first cell, three more reach column 4.
win_keys Right Right Right Right
wait_color "$dlg" '#001F3F' p48-cursor-col4-row1
win_keys space
sleep 0.3
win_client_shot "$dlg" p48-marked.png >/dev/null
win_keys Return
win_wait_gone '48 Color Palette' 10
shows '#FFE0C0' main-after-48

# Escape after a mark: the colour stays.
open_palette 4 '48 Color Palette'
win_keys End space
sleep 0.3
win_keys Escape
win_wait_gone '48 Color Palette' 10
shows '#FFE0C0' main-after-48-escape

# --- 125 colours: column 3, row 3 is (255, 127, 0), its inverse #0080FF.
# Enter marks a cell not marked yet and chooses it when pressed again.
open_palette 1 '125 Color Palette'
win_keys Down Right Right Down Down
wait_color "$dlg" '#0080FF' p125-cursor-col3-row3
win_keys Return
sleep 0.3
win_keys Return
win_wait_gone '125 Color Palette' 10
shows '#FF7F00' main-after-125

# The grid comes first in the Tab order: with a cell marked Tab goes to OK,
# then to Cancel, where Enter cancels.
open_palette 1 '125 Color Palette'
win_keys Home Right space Tab Tab
win_keys Return
win_wait_gone '125 Color Palette' 10
shows '#FF7F00' main-after-125-cancel

main_assert_no_reports
echo "e2e_palettes_keys: passed"
