# shellcheck shell=bash
# Picking from the screen, shared by its end-to-end tests; source it after
# lib.sh and window_lib.sh. Needs PICK_PATTERN_BIN and PICK_GRABBER_BIN.
#
# The screen shows pick_pattern's picture, in which every device pixel has
# a colour of its own (see pick_pattern.cpp): a picked colour tells exactly
# which pixel was taken.

LOUPE_TITLE='Tintora Loupe'

# pattern_rgb <x> <y>: the pattern's colour there, as the RGB copy text.
pattern_rgb()
{
    local x=$1 y=$2
    printf '%d, %d, %d\n' $((x & 255)) $((y & 255)) $(((((x + y) & 1) << 7) | (((x >> 8) & 15) << 3) | ((y >> 8) & 7)))
}

# pattern_html <x> <y>: the same as #RRGGBB.
pattern_html()
{
    local r g b
    IFS=', ' read -r r g b <<<"$(pattern_rgb "$1" "$2")"
    printf '#%02X%02X%02X\n' "$r" "$g" "$b"
}

# pick_show_pattern: the pattern on the root window, behind every window.
pick_show_pattern()
{
    local i
    e2e_spawn pattern "$PICK_PATTERN_BIN"
    for ((i = 0; i < 100; i++)); do
        grep -q '^ready' "$E2E_OUT_DIR/pattern.log" 2>/dev/null && return 0
        sleep 0.1
    done
    e2e_fail "the test pattern did not show: $(tail -n3 "$E2E_OUT_DIR/pattern.log")"
}

# pick_loupe: the loupe's window id, empty when none shows.
pick_loupe() { timeout 5 xdotool search --onlyvisible --name "^$LOUPE_TITLE\$" 2>/dev/null | head -n1; }

# pick_wait_loupe <what> [pid]: until the loupe shows, which it does once the
# grab holds; its id in LOUPE. With a pid, fails as soon as that process has
# ended, with what it wrote to $ERR when the script keeps it there.
pick_wait_loupe()
{
    local i
    for ((i = 0; i < 100; i++)); do
        LOUPE=$(pick_loupe)
        [[ -n $LOUPE ]] && return 0
        if [[ -n ${2:-} ]] && ! _e2e_alive "$2"; then
            e2e_fail "$1: the program ended at its start${ERR:+: $(cat "$ERR" 2>/dev/null)}"
        fi
        sleep 0.05
    done
    e2e_fail "$1: no loupe within 5 s"
}

# pick_start_cli <arguments...>: `tintora --pick <arguments>` in the
# background, from $HOME, its output in $OUT and $ERR; its id in PICKER.
pick_start_cli()
{
    (cd "$HOME" && exec "$APP_BIN" --pick "$@") >"$OUT" 2>"$ERR" </dev/null &
    PICKER=$!
    _e2e_track "$PICKER"
}

# pick_ends_with <status> <what>: the --pick process PICKER ends, with that
# status.
pick_ends_with()
{
    e2e_wait_exit "$PICKER" 30 || e2e_fail "$2: the --pick process still runs"
    e2e_assert_eq "$1" "$E2E_EXIT_STATUS" "$2: exit status ($(cat "$ERR"))"
}

# pick_begin <win>: starts a pick with the shortcut and waits for the loupe,
# which shows once the grab is held; leaves its id in LOUPE.
pick_begin()
{
    local i
    win_focus "$1"
    timeout 10 xdotool key ctrl+shift+p >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "cannot press Ctrl+Shift+P"
    for ((i = 0; i < 100; i++)); do
        LOUPE=$(pick_loupe)
        [[ -n $LOUPE ]] && return 0
        sleep 0.05
    done
    e2e_fail "no loupe within 5 s of Ctrl+Shift+P"
}

# pick_move <x> <y>: the pointer there, and the loupe showing it.
pick_move()
{
    timeout 10 xdotool mousemove "$1" "$2" >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "cannot move the pointer to $1,$2"
    sleep 0.15
}

# pick_pointer: "x y" of the pointer as the X server has it.
pick_pointer()
{
    local loc
    loc=$(timeout 5 xdotool getmouselocation 2>>"$E2E_OUT_DIR/tools.log") || e2e_fail "xdotool getmouselocation"
    [[ $loc =~ x:(-?[0-9]+)\ y:(-?[0-9]+) ]] || e2e_fail "cannot read the pointer: $loc"
    printf '%s %s\n' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
}

# pick_keys <key>...: keys while the grab holds the keyboard.
pick_keys() { timeout 20 xdotool key --delay 40 "$@" >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "xdotool key $*"; }

# pick_wait_done: the loupe gone and nobody left holding a grab.
pick_wait_done()
{
    local i
    for ((i = 0; i < 100; i++)); do
        [[ -z $(pick_loupe) ]] && break
        sleep 0.05
    done
    [[ -z $(pick_loupe) ]] || e2e_fail "the loupe still shows after the pick"
    pick_assert_no_grab
}

# pick_open_edit_menu <win> <pid>: opens the Edit menu with a click on its
# title; leaves the menu's "x y w h" in MENU_GEOMETRY.
pick_open_edit_menu()
{
    local win=$1 pid=$2 mb popup i
    mb=$(win_menubar "$win")
    win_click "$win" 48 $((mb / 2))
    for ((i = 0; i < 30; i++)); do
        popup=$(timeout 5 xdotool search --all --onlyvisible --pid "$pid" --name '^$' 2>/dev/null | tail -n1)
        [[ -n $popup ]] && break
        popup=$(timeout 5 xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$win" | tail -n1)
        [[ -n $popup ]] && break
        sleep 0.1
    done
    [[ -n $popup ]] || e2e_fail "the Edit menu did not open on a click"
    MENU_GEOMETRY=$(win_client "$popup")
}

# pick_from_menu_by_mouse: Edit > Pick from Screen with two clicks: the
# Edit menu's title, then the menu's last item ($win, $APP_PID).
pick_from_menu_by_mouse()
{
    local px py ph
    pick_open_edit_menu "$win" "$APP_PID"
    read -r px py _ ph <<<"$MENU_GEOMETRY"
    timeout 10 xdotool mousemove $((px + 30)) $((py + ph - 10)) click 1 >>"$E2E_OUT_DIR/tools.log" 2>&1
}

# pick_assert_no_grab: another program can take the pointer and the keyboard.
pick_assert_no_grab()
{
    local got
    got=$("$PICK_GRABBER_BIN" probe 2>>"$E2E_OUT_DIR/tools.log")
    [[ $got == free ]] || e2e_fail "a grab is left behind after the pick"
}

# pick_cursor: the serial of the cursor the screen shows now.
pick_cursor() { "$PICK_GRABBER_BIN" cursor 2>>"$E2E_OUT_DIR/tools.log" || e2e_fail "cannot read the cursor"; }

# pick_assert_shows <win> <R, G, B> <what>: the main window's selected colour,
# read through Edit > Copy > Selected Color > RGB Values.
pick_assert_shows()
{
    win_focus "$1"
    e2e_clip_set_text "before reading $3"
    win_keys alt+e c s r
    local i got=
    for ((i = 0; i < 50; i++)); do
        got=$(e2e_clip_text 2>/dev/null)
        [[ $got != "before reading $3" ]] && break
        sleep 0.1
    done
    [[ $got == "$2" ]] || e2e_fail "$3: the window shows '$got', expected '$2'"
}

# pick_loupe_shot <name>: a screenshot with the loupe, and the loupe cut out
# of it as <name>.png. Not for $(...): leaves the screenshot's path in
# LOUPE_SHOT and the loupe's "x y w h" in LOUPE_GEOMETRY.
pick_loupe_shot()
{
    local x y w h
    LOUPE_GEOMETRY=$(win_client "$LOUPE")
    read -r x y w h <<<"$LOUPE_GEOMETRY"
    LOUPE_SHOT=$(e2e_screenshot "$1-screen.png")
    convert "$LOUPE_SHOT" -crop "${w}x$h+$x+$y" +repage "$E2E_OUT_DIR/$1.png" 2>>"$E2E_OUT_DIR/tools.log" ||
        e2e_fail "cannot cut the loupe out of $LOUPE_SHOT"
}

# pick_assert_loupe_pixels <screenshot> <scale> <pointer x> <pointer y>: on
# the screen, the loupe's centre cell is the pointer's pixel and the cells
# beside it are its neighbours', each a square of whole device pixels.
pick_assert_loupe_pixels()
{
    local shot=$1 scale=$2 px=$3 py=$4 lx ly area border cell origin cx cy got want dx dy
    read -r lx ly _ _ <<<"$LOUPE_GEOMETRY"
    read -r area border cell <<<"$(awk -v s="$scale" 'BEGIN {
        a = int(160 * s + 0.5); b = int(s + 0.5); if (b < 1) b = 1; c = int(10 * s + 0.5); print a, b, c }')"
    origin=$(((area - cell) / 2))
    cx=$((lx + border + origin))
    cy=$((ly + border + origin))
    for d in "0 0" "1 0" "-1 0" "0 1" "0 -1" "3 -2"; do
        read -r dx dy <<<"$d"
        want=$(pattern_html $((px + dx)) $((py + dy)))
        # First and last device pixel of the cell, and one in its middle.
        for corner in "0 0" "$((cell - 1)) $((cell - 1))" "$((cell / 2)) $((cell / 3))"; do
            read -r ox oy <<<"$corner"
            got=$(e2e_pixel_color "$shot" $((cx + dx * cell + ox)) $((cy + dy * cell + oy)))
            # The ring covers the centre cell's neighbours next to it.
            if ((dx != 0 || dy != 0)); then
                if ((ox < 2 * border && dx == 1 || ox >= cell - 2 * border && dx == -1 ||
                    oy < 2 * border && dy == 1 || oy >= cell - 2 * border && dy == -1)); then
                    continue
                fi
            fi
            [[ $got == "$want" ]] ||
                e2e_fail "loupe at ${scale}x: cell ($dx, $dy) pixel ($ox, $oy) is $got, expected $want (see $shot)"
        done
    done
}

# pick_assert_on <rect "x y w h"> <what>: the loupe lies inside the rectangle.
pick_assert_loupe_inside()
{
    local x y w h mx my mw mh
    read -r x y w h <<<"$(win_client "$LOUPE")"
    read -r mx my mw mh <<<"$1"
    ((x >= mx && y >= my && x + w <= mx + mw && y + h <= my + mh)) ||
        e2e_fail "$2: the loupe at ${x},${y} ${w}x$h is not inside ${mx},${my} ${mw}x$mh"
}

# pick_start_two_monitors: instead of e2e_start_display, an X server with
# two monitors of their own (Xvfb has one CRTC and ignores RandR's
# user-defined monitors): the dummy driver's DUMMY0 at 1400x1050+0+0 and
# DUMMY1 at 1280x1024+1400+250, openbox on it; exports DISPLAY.
pick_start_two_monitors()
{
    e2e_require Xorg xrandr xauth openbox xdotool xclip xprop xwininfo import convert timeout
    [[ -r /usr/lib/xorg/modules/drivers/dummy_drv.so ]] ||
        e2e_fail "no dummy video driver (install xserver-xorg-video-dummy with scripts/install-deps)"
    local fdfile=$E2E_TMP/displayfd auth=$E2E_TMP/Xauthority cookie num="" i check
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    (umask 077 && : >"$auth")
    xauth -q -f "$auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie" || e2e_fail "xauth could not write $auth"
    mkdir -p "$E2E_TMP/xorg.conf.d"
    : >"$fdfile"
    # The server itself rather than Debian's wrapper, which lets only the
    # console's user start it; the dummy driver needs no rights of its own.
    local server=Xorg
    [[ -x /usr/lib/xorg/Xorg ]] && server=/usr/lib/xorg/Xorg
    e2e_spawn xorg "$server" -displayfd 3 -config "$E2E_DIR/pick-dummy.conf" -configdir "$E2E_TMP/xorg.conf.d" \
        -logfile "$E2E_OUT_DIR/Xorg.log" -nolisten tcp -noreset -auth "$auth" 3>"$fdfile"
    local xorg=$E2E_LAST_PID
    for ((i = 0; i < 200; i++)); do
        num=$(head -n1 "$fdfile" 2>/dev/null | tr -cd '0-9')
        [[ -n $num ]] && break
        _e2e_alive "$xorg" || e2e_fail "Xorg ended at start-up: $(tail -n5 "$E2E_OUT_DIR/xorg.log")"
        sleep 0.1
    done
    [[ -n $num ]] || e2e_fail "Xorg gave no display number within 20 s"
    xauth -q -f "$auth" add ":$num" MIT-MAGIC-COOKIE-1 "$cookie" || e2e_fail "xauth could not add :$num"
    export DISPLAY=:$num XAUTHORITY=$auth
    if ! timeout 10 xrandr --fb 2680x1274 --output DUMMY0 --mode 1400x1050 --pos 0x0 >>"$E2E_OUT_DIR/tools.log" 2>&1 ||
        ! timeout 10 xrandr --addmode DUMMY1 1280x1024 >>"$E2E_OUT_DIR/tools.log" 2>&1 ||
        ! timeout 10 xrandr --output DUMMY1 --mode 1280x1024 --pos 1400x250 >>"$E2E_OUT_DIR/tools.log" 2>&1; then
        e2e_fail "xrandr could not set up the two monitors"
    fi
    timeout 5 xrandr --listmonitors >"$E2E_OUT_DIR/monitors.txt" 2>&1
    grep -q 'DUMMY1 1280/[0-9]*x1024/[0-9]*+1400+250' "$E2E_OUT_DIR/monitors.txt" ||
        e2e_fail "the monitors are not as asked: $(tr '\n' ' ' <"$E2E_OUT_DIR/monitors.txt")"
    e2e_spawn openbox openbox --config-file "$E2E_DIR/openbox-rc.xml" --sm-disable
    for ((i = 0; i < 200; i++)); do
        check=$(timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)
        [[ $check == *"window id #"* ]] && break
        check=
        sleep 0.1
    done
    [[ -n $check ]] || e2e_fail "openbox did not become ready within 20 s"
    _e2e_log "display $DISPLAY ready with two monitors (Xorg $xorg)"
}
