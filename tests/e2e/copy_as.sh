#!/usr/bin/env bash
# Edit > Copy As with the real program at one and at one and a half times
# the scale: the menu is as wide as its longest item, each value beside its
# format's name (no column of values across a wide gap), and it opens
# beside the Edit menu, not over it; a copy from it lands in Recent Colors
# in the settings file at once; Ctrl+Shift+C copies the hex of the current
# notation and is shown in the menu. The menu's screenshots stay for a look
# by eye.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"
ini="$APP_DIR/$(basename "$APP_BIN").INI"

# menus: "x y w h" of each popup menu on the screen, one a line.
menus()
{
    local id type
    for id in $(timeout 10 xwininfo -root -children 2>>"$E2E_OUT_DIR/tools.log" |
        sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
        timeout 5 xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
        type=$(timeout 5 xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null)
        [[ $type == *MENU* ]] || continue
        win_client "$id"
    done
}

# wait_menus <count>: until that many menus show; prints them.
wait_menus()
{
    local i list
    for ((i = 0; i < 50; i++)); do
        list=$(menus)
        [[ $(grep -c . <<<"$list") == "$1" ]] && {
            printf '%s\n' "$list"
            return 0
        }
        sleep 0.1
    done
    e2e_fail "expected $1 open menus, found: $list"
}

# ink_columns <png> <x> <y> <w> <h>: for each column of the area, 1 where it
# holds text (a pixel much darker than the menu's background), else 0.
ink_columns()
{
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace gray -threshold 55% -negate \
        -scale "${4}x1!" -depth 8 txt:- 2>>"$E2E_OUT_DIR/tools.log" |
        awk -F'[:() ,]+' 'NR > 1 { printf "%d", ($4 > 0) ? 1 : 0 } END { print "" }'
}

recent_keys()
{
    tr -d '\r' <"$ini" | awk '/^\[/ { s = $0; next } s == "[Recent]" && /=./ { printf "%s ", $0 }' | sed 's/ $//'
}

# run_at <tenths>: the whole run at that scale, 10 for one times.
run_at()
{
    local tenths=$1 scale tag pid edit sub ex ey ew eh sx sy sw sh shot cols first last gap run longest i captions
    scale=$((tenths / 10)).$((tenths % 10))
    tag=x$scale
    printf '[Options]\r\nHexNotation=HTML\r\nColorRed=51\r\nColorGreen=230\r\nColorBlue=140\r\n' >"$ini"
    if ((tenths == 10)); then
        unset QT_SCALE_FACTOR
    else
        export QT_SCALE_FACTOR=$scale
    fi
    e2e_launch
    pid=$APP_PID
    win=$(e2e_wait_window Tintora 20)
    [[ $tenths == 10 ]] && main_wait_swatch "$win" selected '#33E68C' "$tag-start.png" >/dev/null
    sleep 0.5

    win_focus "$win"
    win_keys alt+e
    edit=$(wait_menus 1)
    sleep 0.5
    read -r ex ey ew eh <<<"$edit"
    # Where the captions of Copy As, Paste Color and Pick from Screen end:
    # the first wide gap after their text.
    shot=$(e2e_screenshot "$tag-edit.png")
    cols=$(ink_columns "$shot" $((ex + 3)) $((ey + eh / 2)) $((ew - 6)) $((eh / 2 - 4)))
    captions=$(awk -v wide=$((30 * tenths / 10)) '{
        n = split($0, c, ""); seen = 0; run = 0
        for (i = 1; i <= n; i++) {
            if (c[i] == "1") { seen = 1; run = 0; end = i } else if (seen && ++run >= wide) break
        }
        print end + 0 }' <<<"$cols")
    ((captions > 0)) || e2e_fail "$tag: no captions found in the Edit menu (see $shot)"
    win_keys a
    sub=$(wait_menus 2 | grep -vx "$edit")
    sleep 0.5
    shot=$(e2e_screenshot "$tag-copy-as.png")
    read -r sx sy sw sh <<<"$sub"
    [[ -n $sw ]] || e2e_fail "$tag: Copy As did not open beside the Edit menu"
    # Beside its parent where the screen has room on either side; else over
    # its shortcuts only, never over its captions.
    if ((sx < ex + ew && ex < sx + sw && sy < ey + eh && ey < sy + sh)); then
        ((ex + ew + sw > 1280 && ex - sw < 0)) ||
            e2e_fail "$tag: Copy As ($sub) covers the Edit menu ($edit) though the screen has room (see $shot)"
        ((sx >= ex + 3 + captions)) ||
            e2e_fail "$tag: Copy As at x $sx covers the Edit menu's captions, which end at $((ex + 3 + captions)) (see $shot)"
    fi
    # The items below the first three (the hex ones, one of which carries
    # the shortcut; the first is highlighted), inside the frame.
    cols=$(ink_columns "$shot" $((sx + 3)) $((sy + sh / 4)) $((sw - 6)) $((sh * 3 / 4 - 4)))
    first=$(awk '{ print index($0, "1") }' <<<"$cols")
    last=$(awk '{ n = split($0, c, ""); for (i = n; i > 0; i--) if (c[i] == "1") { print i; exit } }' <<<"$cols")
    ((first > 0 && last > first)) || e2e_fail "$tag: no text found in Copy As (see $shot)"
    gap=0 run=0
    for ((i = first; i <= last; i++)); do
        if [[ ${cols:i-1:1} == 0 ]]; then
            ((++run > gap)) && gap=$run
        else
            run=0
        fi
    done
    longest=$((last - first + 1))
    _e2e_log "$tag: Copy As is $sw px wide, its longest text $longest px, the widest gap in it $gap px"
    # Values beside their names: no gap wider than a few spaces.
    ((gap <= 24 * tenths / 10)) || e2e_fail "$tag: a $gap px gap between the names and the values (see $shot)"
    # As wide as the longest item, its margins and the one shortcut.
    ((sw <= longest + 150 * tenths / 10)) ||
        e2e_fail "$tag: Copy As is $sw px wide for $longest px of text (see $shot)"
    win_keys Escape Escape
    sleep 0.3

    # A copy from Copy As is in Recent Colors at once.
    e2e_assert_eq 'rgb(51 230 140)' "$(win_copied_by alt+e a r)" "$tag: Copy As > CSS rgb()"
    for ((i = 0; i < 50; i++)); do
        [[ $(recent_keys) == 'Color1=#33E68C'* ]] && break
        sleep 0.1
    done
    e2e_assert_eq 'Color1=#33E68C' "$(recent_keys | cut -d' ' -f1)" "$tag: Recent Colors after Copy As"

    # Ctrl+Shift+C: the hex of the notation, in HTML and in Visual Basic.
    e2e_assert_eq '#33E68C' "$(win_copied_by ctrl+shift+c)" "$tag: Ctrl+Shift+C in HTML"
    win_keys alt+o h v
    sleep 0.3
    e2e_assert_eq '&H8CE633' "$(win_copied_by ctrl+shift+c)" "$tag: Ctrl+Shift+C in Visual Basic"

    win_focus "$win"
    win_keys alt+f x
    e2e_wait_exit "$pid" 15 || e2e_fail "$tag: File > Exit did not end the program"
}

run_at 10
run_at 15
main_assert_no_reports
echo "e2e_copy_as: passed"
