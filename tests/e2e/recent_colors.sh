#!/usr/bin/env bash
# View > Recent Colors with the real program: a colour typed with Enter, a
# copy and a palette's choice land in the settings file at once, newest
# first, while moving a scroll bar adds nothing; a program killed with
# SIGKILL loses none of them; after a restart the menu shows them in order,
# as crisp swatches at one and at two times the scale; choosing one selects
# it; with saving on exit off a copy still reaches the file, and the exit
# leaves the list alone; Clear empties it.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"
ini=$APP_DIR/$(basename "$APP_BIN").INI
rm -f "$ini"

# recent_keys: the list as the file holds it, "Color1=#FF8000 Color2=..."
# with empty keys left out.
recent_keys()
{
    [[ -f $ini ]] || return 0
    tr -d '\r' <"$ini" | awk '/^\[/ { s = $0; next } s == "[Recent]" && /=./ { printf "%s ", $0 }' |
        sed 's/ $//'
}

# wait_recent <expected> <what>: until the file holds exactly that list.
wait_recent()
{
    local got i
    for ((i = 0; i < 50; i++)); do
        got=$(recent_keys)
        [[ $got == "$1" ]] && return 0
        sleep 0.1
    done
    e2e_fail "$2: the settings file's recent colours are '$got', not '$1'"
}

# swatch_box <png> <#RRGGBB>: "x y w h" of the pixels in exactly that colour.
swatch_box()
{
    local box w h x y
    box=$(convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" -trim \
        -format '%w %h %X %Y' info:- 2>>"$E2E_OUT_DIR/tools.log") || e2e_fail "cannot look for $2 in $1"
    read -r w h x y <<<"$box"
    printf '%s %s %s %s\n' "${x#+}" "${y#+}" "$w" "$h"
}

# menu_shows <shot name> <scale> <#RRGGBB>...: the open menu shows a solid
# square swatch of each colour, 14 x 14 pixels inside its grey edge at one
# times the scale (every pixel of it, so nothing blurred), one under the
# other in the order given, at one left edge.
menu_shows()
{
    local name=$1 scale=$2 shot side color x y w h n last_y=-1 left=
    shift 2
    side=$((14 * scale))
    for ((i = 0; i < 20; i++)); do
        shot=$(e2e_screenshot "$name.png")
        [[ $(e2e_count_color "$shot" "$1") -gt 0 ]] && break
        sleep 0.25
    done
    for color in "$@"; do
        n=$(e2e_count_color "$shot" "$color")
        ((n == side * side)) || e2e_fail "$name: $n pixels of $color on screen, not a swatch of $side x $side (see $shot)"
        read -r x y w h <<<"$(swatch_box "$shot" "$color")"
        [[ $w == "$side" && $h == "$side" ]] || e2e_fail "$name: the $color swatch is $w x $h at $x,$y, not $side x $side"
        ((y > last_y)) || e2e_fail "$name: $color stands at y $y, above the colour before it (y $last_y)"
        [[ -z $left || $x == "$left" ]] || e2e_fail "$name: $color stands at x $x, not under the others at $left"
        # The grey edge is drawn around it, one pixel per scale step.
        e2e_assert_eq '#808080' "$(e2e_pixel_color "$shot" $((x - 1)) "$y")" "$name: left of the $color swatch"
        last_y=$y left=$x
    done
}

# open_recent: View > Recent Colors from the keyboard.
open_recent()
{
    win_focus "$win"
    win_keys alt+v r
}

close_menus() { win_keys Escape Escape Escape; }

e2e_launch
win=$(e2e_wait_window Tintora 20)
main_wait_swatch "$win" selected '#000000' start.png >/dev/null
win_focus "$win"
win_keys alt+o h h

# Enter in the hex box.
main_type_hex "$win" ff8000
main_wait_swatch "$win" selected '#FF8000' typed.png >/dev/null
wait_recent 'Color1=#FF8000' 'after Enter in the hex box'

# The blue scroll bar one step on, five fields back from the hex box: the
# colour changes, the list does not.
win_keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Right
main_wait_swatch "$win" selected '#FF8001' moved.png >/dev/null
sleep 0.5
e2e_assert_eq 'Color1=#FF8000' "$(recent_keys)" "recent colours after moving a scroll bar"

# A copy.
e2e_clip_set_text 'before the copy'
main_click_label "$win" sel-hex
e2e_wait_clip_text '#FF8001'
wait_recent 'Color1=#FF8001 Color2=#FF8000' 'after copying'

# A palette's choice: column 4, row 1 of the 48 colours is (255, 224, 192);
# the picture's drawing area starts at 18, 18 and a cell is 23.25 x 22.165.
win_focus "$win"
win_keys alt+v p 4
dlg=$(e2e_wait_window '48 Color Palette' 10)
sleep 0.5
win_click "$dlg" 99 29
sleep 0.3
win_keys Return
win_wait_gone '48 Color Palette' 10
main_wait_swatch "$win" selected '#FFE0C0' palette.png >/dev/null
wait_recent 'Color1=#FFE0C0 Color2=#FF8001 Color3=#FF8000' 'after a palette choice'

# The main window's own swatches away from the listed colours: a click on
# the blue scroll bar's right arrow, which adds nothing either.
mb=$(win_menubar "$win")
win_click "$win" 251 $((mb + 73))
main_wait_swatch "$win" selected '#FFE0C1' moved-again.png >/dev/null

# What the menu shows, then a kill: nothing that it showed is lost.
open_recent
menu_shows menu-before-kill 1 '#FFE0C0' '#FF8001' '#FF8000'
kill -KILL "$APP_PID"
e2e_wait_exit "$APP_PID" 10 || e2e_fail "the program outlived SIGKILL"
e2e_assert_eq 'Color1=#FFE0C0 Color2=#FF8001 Color3=#FF8000' "$(recent_keys)" "recent colours after SIGKILL"

# The restart shows them in order, in the notation chosen (the screenshots
# show "#FF8001", then "&H0180FF"); choosing the second selects it and leaves
# the order alone.
e2e_launch
win=$(e2e_wait_window Tintora 20)
main_wait_swatch "$win" selected '#000000' restart.png >/dev/null
open_recent
menu_shows menu-after-restart 1 '#FFE0C0' '#FF8001' '#FF8000'
close_menus
win_focus "$win"
win_keys alt+o h v
open_recent
menu_shows menu-visual-basic 1 '#FFE0C0' '#FF8001' '#FF8000'
win_keys Down Return
main_wait_swatch "$win" selected '#FF8001' chosen.png >/dev/null
e2e_assert_eq 'Color1=#FFE0C0 Color2=#FF8001 Color3=#FF8000' "$(recent_keys)" "recent colours after choosing one"

# Saving on exit off: a copy still reaches the file at once, moving its
# colour up; the exit writes no option and leaves the list as it is.
win_focus "$win"
win_keys alt+o e
for ((i = 0; i < 50; i++)); do
    grep -q '^SaveSettings=0' "$ini" && break
    sleep 0.1
done
grep -q '^SaveSettings=0' "$ini" || e2e_fail "Save Settings on Exit did not write SaveSettings=0"
win_focus "$win"
win_keys alt+e c s r
e2e_wait_clip_text '255, 128, 1'
wait_recent 'Color1=#FF8001 Color2=#FFE0C0 Color3=#FF8000' 'after a copy with saving off'
before_exit=$(cat "$ini")
win_focus "$win"
win_keys alt+f x
e2e_wait_exit "$APP_PID" 20 || e2e_fail "File > Exit did not end the program"
e2e_assert_eq "$before_exit" "$(cat "$ini")" "the settings file after an exit with saving off"

# At twice the scale the swatches are drawn at twice the size, still solid;
# Clear then empties the list, in the menu and in the file.
export QT_SCALE_FACTOR=2
e2e_launch
win=$(e2e_wait_window Tintora 20)
main_wait_swatch "$win" selected '#000000' x2-start.png 2 >/dev/null
open_recent
menu_shows menu-x2 2 '#FF8001' '#FFE0C0' '#FF8000'
win_keys c
wait_recent '' 'after Clear Recent Colors'
open_recent
shot=$(e2e_screenshot menu-x2-cleared.png)
for color in '#FF8001' '#FFE0C0' '#FF8000'; do
    e2e_assert_eq 0 "$(e2e_count_color "$shot" "$color")" "$color pixels in the cleared menu"
done
close_menus
win_focus "$win"
win_keys alt+f x
e2e_wait_exit "$APP_PID" 20 || e2e_fail "File > Exit did not end the program"
unset QT_SCALE_FACTOR
wait_recent '' 'after the last exit'

main_assert_no_reports
echo "e2e_recent_colors: passed"
