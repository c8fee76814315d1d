#!/usr/bin/env bash
# Copying from the real window: a click on a value label or the matching
# Edit > Copy item puts exactly its text on the clipboard in the current
# notation; a swatch goes there as a 125 x 37 picture of its colour and
# nothing else; each copy replaces whatever the clipboard held.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_require identify
e2e_start_display
e2e_install_app "$TINTORA_BIN"
rm -f "$APP_DIR/$(basename "$APP_BIN").INI"

text_targets='^(UTF8_STRING|STRING|TEXT|COMPOUND_TEXT|text/.*)$'
image_targets='^(image/.*|PIXMAP|BITMAP|application/x-qt-image)$'

e2e_launch
win=$(e2e_wait_window Tintora 20)
main_wait_swatch "$win" selected '#000000' start.png >/dev/null

win_focus "$win"
win_keys alt+o h h
main_type_hex "$win" ff8000
main_wait_swatch "$win" selected '#FF8000' orange.png >/dev/null

# Another program's text first, so that every check sees a fresh copy.
foreign=0
fresh()
{
    foreign=$((foreign + 1))
    e2e_clip_set_text "foreign text $foreign"
}

# copy_by_click <label> <expected>
copy_by_click()
{
    fresh
    main_click_label "$win" "$1"
    e2e_wait_clip_text "$2"
}

# copy_by_menu <keys after Alt+E> <expected>
copy_by_menu()
{
    fresh
    win_focus "$win"
    # shellcheck disable=SC2086
    win_keys alt+e $1
    e2e_wait_clip_text "$2"
}

# HTML.
copy_by_click sel-hex '#FF8000'
copy_by_click sel-rgb '255, 128, 0'
copy_by_click near-hex '#FF8000'
copy_by_click near-rgb '255, 128, 0'
copy_by_menu 'c s h' '#FF8000'
copy_by_menu 'c s r' '255, 128, 0'
copy_by_menu 'c n h' '#FF8000'
copy_by_menu 'c n r' '255, 128, 0'

# Visual Basic: the label shows one ampersand and the copy carries one.
win_focus "$win"
win_keys alt+o h v
sleep 0.3
copy_by_click sel-hex '&H0080FF'
e2e_assert_eq 1 "$(e2e_clip_text | tr -cd '&' | wc -c)" "ampersands in the copied hex text"
copy_by_menu 'c s h' '&H0080FF'
# Again: the same text, not one ampersand fewer.
copy_by_menu 'c s h' '&H0080FF'
copy_by_click near-hex '&H0080FF'
copy_by_menu 'c n h' '&H0080FF'
copy_by_click sel-rgb '255, 128, 0'

# No notation: the bare digits in the order RRGGBB.
win_focus "$win"
win_keys alt+o h n
sleep 0.3
copy_by_click sel-hex 'FF8000'
copy_by_menu 'c n h' 'FF8000'

# check_swatch <name>: the clipboard holds a picture and only a picture, as
# PNG and BMP, 125 x 37, every pixel the orange.
check_swatch()
{
    local name=$1 targets format
    e2e_wait_clip_target image/png
    targets=$(e2e_clip_targets)
    printf '%s\n' "$targets" >"$E2E_OUT_DIR/targets-$name.txt"
    grep -qxF image/bmp <<<"$targets" || e2e_fail "$name: the picture is not offered as image/bmp: $(tr '\n' ' ' <<<"$targets")"
    e2e_assert_targets_exclude "$text_targets"
    e2e_clip_png "$E2E_OUT_DIR/$name.png"
    e2e_clip_get image/bmp "$E2E_OUT_DIR/$name.bmp"
    for format in png bmp; do
        e2e_assert_eq '125 37' "$(identify -format '%w %h' "$E2E_OUT_DIR/$name.$format")" "$name: size of the $format picture"
        e2e_assert_eq 4625 "$(e2e_count_color "$E2E_OUT_DIR/$name.$format" '#FF8000')" "$name: #FF8000 pixels in the $format picture"
    done
}

fresh
main_click_swatch "$win" selected
check_swatch selected-click
fresh
main_click_swatch "$win" nearest
check_swatch nearest-click
fresh
win_focus "$win"
win_keys alt+e c s c
check_swatch selected-menu
fresh
win_focus "$win"
win_keys alt+e c n c
check_swatch nearest-menu

# A text after the picture leaves the text alone.
main_click_label "$win" sel-rgb
e2e_wait_clip_target UTF8_STRING
e2e_assert_clip_text '255, 128, 0'
e2e_clip_targets >"$E2E_OUT_DIR/targets-text-after-picture.txt"
e2e_assert_targets_exclude "$image_targets"

# And a picture after the text leaves no text.
main_click_swatch "$win" selected
check_swatch selected-after-text

# A copy changes nothing in the window.
main_wait_swatch "$win" selected '#FF8000' end.png >/dev/null
main_wait_swatch "$win" nearest '#FF8000' end.png >/dev/null
main_assert_no_reports
echo "e2e_clipboard_copy: passed"
