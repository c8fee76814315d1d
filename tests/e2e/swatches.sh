#!/usr/bin/env bash
# The Swatches window from the real menus: three colours added with Ctrl+D
# (each named after its nearest CSS colour), one renamed in place, shades
# made of it, the set exported as CSS and as Tailwind v4 to the real
# clipboard, that CSS pasted back as a new set with the same names and
# values; at the next start the window opens again with the sets kept as
# GIMP palettes in the data folder. The screenshots stay for a look by eye.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"
ini="$APP_DIR/$(basename "$APP_BIN").INI"
folder=$XDG_DATA_HOME/tintora/swatches

# wait_file_line <file> <extended regex>: waits until a line of the file matches.
wait_file_line()
{
    local i
    for ((i = 0; i < 100; i++)); do
        grep -qE -- "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    e2e_fail "no line '$2' in $1: $(tr '\n' '|' <"$1" 2>/dev/null)"
}

# select_color <literal>: makes it the main window's colour through Paste Color.
select_color()
{
    e2e_clip_set_text "$1"
    win_focus "$win"
    win_keys ctrl+shift+v
    main_wait_swatch "$win" selected "$2" "color-$2.png" 1 >/dev/null
}

printf '[Options]\r\nHexNotation=HTML\r\nColorRed=58\r\nColorGreen=123\r\nColorBlue=213\r\n' >"$ini"
main_launch_at 1
pid=$APP_PID
main_wait_swatch "$win" selected '#3A7BD5' start.png 1 >/dev/null

# Ctrl+D opens the window and starts the set "Swatches".
win_focus "$win"
win_keys ctrl+d
sw=$(e2e_wait_window Swatches 10)
wait_file_line "$folder/Swatches.gpl" $'^ 58 123 213\tsteelblue$'
[[ $(timeout 10 xprop -id "$sw" WM_TRANSIENT_FOR 2>/dev/null) == *"$(printf '0x%x' "$win")"* ]] ||
    e2e_fail "the Swatches window does not belong to the main window"
select_color 'tomato' '#FF6347'
win_focus "$win"
win_keys ctrl+d
wait_file_line "$folder/Swatches.gpl" $'^255  99  71\ttomato$'
select_color 'rgb(255 99 72)' '#FF6348'
win_focus "$win"
win_keys ctrl+d
wait_file_line "$folder/Swatches.gpl" $'^255  99  72\ttomato-2$'
e2e_screenshot three.png >/dev/null

# The first swatch renamed in place, then its shades as a set of their own.
win_focus "$sw"
win_keys Home F2 ctrl+a
win_type brand
win_keys Return
wait_file_line "$folder/Swatches.gpl" $'^ 58 123 213\tbrand$'
# Shift-picks in a row go to the shown set while the window is open: the
# chip of tomato-2 (#FF6348), taken with Shift, then the pick ended with Escape.
read -r sx sy sw_w sw_h <<<"$(win_client "$sw")"
shot=$(e2e_screenshot before-pick.png)
# A pixel of that chip: the last one of its colour in the window (the main
# window shows the same colour, but not in this one).
at=$(convert "$shot" -crop "${sw_w}x$sw_h+$sx+$sy" +repage -depth 8 txt:- |
    awk -F'[,: ]+' '/#FF6348/ { x = $1; y = $2 } END { if (x != "") print x, y }')
[[ -n $at ]] || e2e_fail "no pixel of #FF6348 in the Swatches window"
read -r cx cy <<<"$at"
win_focus "$win"
win_keys ctrl+shift+p
sleep 1.5
timeout 10 xdotool mousemove "$((sx + cx))" "$((sy + cy))" sleep 0.5 keydown shift click 1 keyup shift \
    >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "cannot shift-click the chip"
sleep 0.7
timeout 10 xdotool key Escape >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "cannot end the pick"
wait_file_line "$folder/Swatches.gpl" $'^255  99  72\ttomato-3$'
e2e_assert_eq 4 "$(grep -c $'\t' "$folder/Swatches.gpl")" "swatches after one Shift-pick"
win_focus "$sw"
win_keys Home alt+m
dlg=$(e2e_wait_window 'Make Shades' 10)
win_focus "$dlg"
win_keys Return
win_wait_gone 'Make Shades' 10
wait_file_line "$folder/brand.gpl" $'^ 58 123 213\tbrand-500$'
e2e_assert_eq 11 "$(grep -cE $'^[ 0-9]{11}\tbrand-[0-9]+$' "$folder/brand.gpl")" "shades in brand.gpl"
e2e_screenshot shades.png >/dev/null

# Export > Copy to Clipboard > CSS, then Tailwind v4.
e2e_clip_set_text "before"
win_focus "$sw"
win_keys alt+x c c
for ((i = 0; i < 50; i++)); do
    [[ $(e2e_clip_text) == ":root {"* ]] && break
    sleep 0.1
done
css=$(e2e_clip_text)
[[ $css == ":root {"* && $css == *"  --brand-500: #3a7bd5;"* && $css == *"}" ]] ||
    e2e_fail "the CSS export is not what was made: $css"
e2e_assert_eq 13 "$(wc -l <<<"$css")" "lines of the CSS export"
win_focus "$sw"
win_keys alt+x c 4
for ((i = 0; i < 50; i++)); do
    [[ $(e2e_clip_text) == "@theme {"* ]] && break
    sleep 0.1
done
tw=$(e2e_clip_text)
[[ $tw == *"  --color-brand-500: #3a7bd5;"* ]] || e2e_fail "the Tailwind v4 export is not what was made: $tw"

# The CSS back as a new set: the same names and values.
e2e_clip_set_text "$css"
win_focus "$sw"
win_keys alt+p
wait_file_line "$folder/Clipboard.gpl" $'^ 58 123 213\tbrand-500$'
diff <(grep -vE '^(GIMP Palette|Name:|#)' "$folder/brand.gpl") \
    <(grep -vE '^(GIMP Palette|Name:|#)' "$folder/Clipboard.gpl") >"$E2E_OUT_DIR/import.diff" ||
    e2e_fail "the imported set differs from the exported one: $(tr '\n' '|' <"$E2E_OUT_DIR/import.diff")"
sleep 0.5
e2e_screenshot imported.png >/dev/null

# Left open at exit: it opens again, and the sets are there.
win_focus "$win"
win_keys alt+f x
e2e_wait_exit "$pid" 15 || e2e_fail "File > Exit did not end the program"
grep -q '^Open=1' "$ini" || e2e_fail "the settings file has no Open=1: $(tr '\r\n' '  ' <"$ini")"
e2e_launch
pid=$APP_PID
win=$(e2e_wait_window Tintora 20)
sw=$(e2e_wait_window Swatches 10)
sleep 0.7
e2e_screenshot restarted.png >/dev/null
e2e_assert_eq "Clipboard.gpl Swatches.gpl brand.gpl" "$(cd "$folder" && ls -- *.gpl | sort | tr '\n' ' ' | sed 's/ $//')" \
    "the set files after a restart"
win_focus "$win"
win_keys alt+f x
e2e_wait_exit "$pid" 15 || e2e_fail "File > Exit did not end the program"
main_assert_no_reports
echo "e2e_swatches: passed"
