# shellcheck shell=bash
# Window geometry, window-manager state and screen checks shared by the
# feature tests; source it after lib.sh.
#
# Positions are pixels. A "client" position is the program's own X window
# (the main window's includes its menu bar); a "frame" position is the
# window manager's frame around it, which is what a window record stores.

# The main window's client area below the menu bar: 4695 x 3495 twips.
# shellcheck disable=SC2034
MAIN_CLIENT_W=313
MAIN_CLIENT_H=233

# win_client <win>: "x y w h" of the window, absolute.
win_client()
{
    local info x y w h
    info=$(timeout 10 xwininfo -id "$1" 2>>"$E2E_OUT_DIR/tools.log") || e2e_fail "xwininfo cannot see window $1"
    x=$(sed -n 's/^ *Absolute upper-left X: *\(-\{0,1\}[0-9]*\)$/\1/p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *\(-\{0,1\}[0-9]*\)$/\1/p' <<<"$info")
    w=$(sed -n 's/^ *Width: *\([0-9]*\)$/\1/p' <<<"$info")
    h=$(sed -n 's/^ *Height: *\([0-9]*\)$/\1/p' <<<"$info")
    [[ -n $x && -n $y && -n $w && -n $h ]] || e2e_fail "cannot read the geometry of window $1"
    printf '%s %s %s %s\n' "$x" "$y" "$w" "$h"
}

# win_extents <win>: "left right top bottom" of the frame.
win_extents()
{
    local line
    line=$(timeout 10 xprop -id "$1" _NET_FRAME_EXTENTS 2>>"$E2E_OUT_DIR/tools.log")
    [[ $line =~ =\ *([0-9]+),\ *([0-9]+),\ *([0-9]+),\ *([0-9]+) ]] ||
        e2e_fail "window $1 has no frame extents: '$line'"
    printf '%s %s %s %s\n' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "${BASH_REMATCH[3]}" "${BASH_REMATCH[4]}"
}

# win_frame <win>: "x y w h" of the window with its frame, absolute.
win_frame()
{
    local x y w h l r t b
    read -r x y w h <<<"$(win_client "$1")"
    read -r l r t b <<<"$(win_extents "$1")"
    printf '%s %s %s %s\n' $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}

# win_center <win>: "x y", the middle of the framed window.
win_center()
{
    local x y w h
    read -r x y w h <<<"$(win_frame "$1")"
    printf '%s %s\n' $((x + w / 2)) $((y + h / 2))
}

# win_off_centre <dialog> <owner> <tolerance>: prints how the dialog's middle
# misses the owner's and returns 1 when it is further off than the tolerance.
win_off_centre()
{
    local dx dy ox oy
    read -r dx dy <<<"$(win_center "$1")"
    read -r ox oy <<<"$(win_center "$2")"
    if ((dx - ox > $3 || ox - dx > $3 || dy - oy > $3 || oy - dy > $3)); then
        printf 'its middle is at %s,%s, the main window'"'"'s at %s,%s\n' "$dx" "$dy" "$ox" "$oy"
        return 1
    fi
}

# win_menubar <win> [scale]: the main window's menu bar height, the part of
# its X window above the fixed client area.
win_menubar()
{
    local x y w h scale=${2:-1} mb
    read -r x y w h <<<"$(win_client "$1")"
    mb=$((h - MAIN_CLIENT_H * scale))
    ((mb > 0 && mb < 80 * scale)) || e2e_fail "the main window is $w x $h: no plausible menu bar above a client area of height $((MAIN_CLIENT_H * scale))"
    printf '%s\n' "$mb"
}

# win_move <win> <x> <y>: moves the framed window there and waits until the
# window manager has done it.
win_move()
{
    local i fx fy
    timeout 10 xdotool windowmove --sync "$1" "$2" "$3" >>"$E2E_OUT_DIR/tools.log" 2>&1
    for ((i = 0; i < 50; i++)); do
        read -r fx fy _ _ <<<"$(win_frame "$1")"
        ((fx >= $2 - 2 && fx <= $2 + 2 && fy >= $3 - 2 && fy <= $3 + 2)) && return 0
        sleep 0.1
    done
    e2e_fail "window $1 did not move to $2,$3: its frame is at $fx,$fy"
}

win_state() { timeout 10 xprop -id "$1" _NET_WM_STATE 2>>"$E2E_OUT_DIR/tools.log"; }

# win_wait_state <win> <state> yes|no [secs]: waits until the window's
# _NET_WM_STATE holds (yes) or lacks (no) the state, e.g. _NET_WM_STATE_HIDDEN.
win_wait_state()
{
    local want=$3 secs=${4:-10} i state=
    for ((i = 0; i < secs * 10; i++)); do
        state=$(win_state "$1")
        if [[ $state == *"$2"* ]]; then
            [[ $want == yes ]] && return 0
        else
            [[ $want == no ]] && return 0
        fi
        sleep 0.1
    done
    e2e_fail "window $1: expected $2 '$want', _NET_WM_STATE reads '$state'"
}

# win_wait_above <win> yes|no [secs]: waits until the window manager has the
# window in (yes) or out of (no) the always-on-top band.
win_wait_above() { win_wait_state "$1" _NET_WM_STATE_ABOVE "$2" "${3:-10}"; }

# win_minimize <win>: minimises the window and waits until it is hidden.
win_minimize()
{
    timeout 10 xdotool windowminimize --sync "$1" >>"$E2E_OUT_DIR/tools.log" 2>&1 ||
        e2e_fail "cannot minimise window $1"
    win_wait_state "$1" _NET_WM_STATE_HIDDEN yes
}

# win_active: the id of the active window.
win_active()
{
    timeout 10 xdotool getactivewindow 2>>"$E2E_OUT_DIR/tools.log" || e2e_fail "no active window"
}

# win_count <title>: how many visible windows have exactly that title.
win_count()
{
    timeout 5 xdotool search --onlyvisible --name "^$(_e2e_regex_escape "$1")\$" 2>>"$E2E_OUT_DIR/tools.log" |
        wc -l
}

# win_assert_viewable <win> <what>
win_assert_viewable()
{
    timeout 10 xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' || e2e_fail "$2 is not mapped"
}

# win_click <win> <x> <y> [button]: a real mouse click at a point of the
# window, relative to its X window.
win_click()
{
    timeout 10 xdotool mousemove --window "$1" "$2" "$3" >>"$E2E_OUT_DIR/tools.log" 2>&1 ||
        e2e_fail "cannot move the mouse to $2,$3 of window $1"
    sleep 0.2
    timeout 10 xdotool click "${4:-1}" >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "cannot click at $2,$3 of window $1"
}

# screen_click <x> <y>: a real mouse click at a point of the screen, e.g. on
# a window manager's frame.
screen_click()
{
    timeout 10 xdotool mousemove "$1" "$2" click 1 >>"$E2E_OUT_DIR/tools.log" 2>&1 ||
        e2e_fail "cannot click the screen at $1,$2"
}

# win_type <text>: types into the focused window, key by key.
win_type()
{
    timeout 30 xdotool type --delay 50 "$1" >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "cannot type '$1'"
}

# win_keys <key>...: keys with time for menus to open between them.
win_keys() { timeout 30 xdotool key --delay 100 "$@" >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "xdotool key $*"; }

# win_focus <win>: activates the window and waits for the focus.
win_focus()
{
    timeout 10 xdotool windowactivate --sync "$1" >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "cannot activate window $1"
}

# win_watch_start: from now on records every window the window manager takes
# on (each change of the root's _NET_CLIENT_LIST); win_watch_stop ends that
# and prints the ids, one a line as 0x..., of the windows that joined the
# list meanwhile, however briefly they stayed.
win_watch_start()
{
    local i
    WIN_WATCH_LOG=$E2E_OUT_DIR/clients.log
    : >"$WIN_WATCH_LOG"
    e2e_spawn clients xprop -root -spy _NET_CLIENT_LIST
    WIN_WATCH_PID=$E2E_LAST_PID
    # xprop prints the list once as it starts: from then on it watches.
    for ((i = 0; i < 100; i++)); do
        [[ -s $WIN_WATCH_LOG ]] && return 0
        sleep 0.05
    done
    e2e_fail "xprop did not start watching the window list"
}

win_watch_stop()
{
    local first
    # Time for the window manager's last change to reach the watcher.
    timeout 5 xprop -root _NET_CLIENT_LIST >/dev/null 2>&1
    sleep 0.2
    _e2e_stop "$WIN_WATCH_PID"
    _e2e_untrack "$WIN_WATCH_PID"
    first=$(head -n1 "$WIN_WATCH_LOG" | grep -oE '0x[0-9a-f]+' | sort -u)
    grep -oE '0x[0-9a-f]+' "$WIN_WATCH_LOG" | sort -u | comm -13 <(printf '%s\n' "$first") -
}

# win_wait_gone <title> [secs]: waits until no visible window has the title.
win_wait_gone()
{
    local secs=${2:-10} i pattern
    pattern="^$(_e2e_regex_escape "$1")\$"
    for ((i = 0; i < secs * 10; i++)); do
        timeout 5 xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    e2e_fail "the window '$1' is still open after $secs s"
}

# win_region_count <png> <x> <y> <w> <h> <#RRGGBB>: pixels of that colour
# inside the rectangle.
win_region_count()
{
    local part=$E2E_TMP/region.$RANDOM.png
    convert "$1" -crop "$4x$5+$2+$3" +repage "$part" 2>>"$E2E_OUT_DIR/tools.log" ||
        e2e_fail "cannot cut $4x$5+$2+$3 out of $1"
    e2e_count_color "$part" "$6"
    rm -f "$part"
}

# main_launch_at <scale>: starts the program with Qt's scale factor at
# <scale> (unset at 1) and waits for its main window, whose id goes to `win`.
main_launch_at()
{
    if (($1 == 1)); then
        unset QT_SCALE_FACTOR
    else
        export QT_SCALE_FACTOR=$1
    fi
    e2e_launch
    win=$(e2e_wait_window Tintora 20)
}

# main_swatch_rect <win> selected|nearest [scale]: "x y w h" on the screen of
# a swatch's drawing area, inside its 2-pixel border.
main_swatch_rect()
{
    local x y w h mb scale=${3:-1} left
    read -r x y w h <<<"$(win_client "$1")"
    mb=$(win_menubar "$1" "$scale")
    case $2 in
    selected) left=16 ;;
    nearest) left=168 ;;
    *) e2e_fail "main_swatch_rect: no swatch '$2'" ;;
    esac
    printf '%s %s %s %s\n' $((x + (left + 2) * scale)) $((y + mb + 146 * scale)) $((125 * scale)) $((37 * scale))
}

# main_wait_swatch <win> selected|nearest <#RRGGBB> <shot name> [scale]:
# waits until every pixel of the swatch's drawing area has the colour;
# prints the screenshot's path. Scaled up, the outermost device pixel of the
# area is left to the border's drawing: its lines need not fall on whole
# logical pixels there.
main_wait_swatch()
{
    local win=$1 which=$2 color=$3 name=$4 scale=${5:-1} rx ry rw rh i n=0 shot inset
    read -r rx ry rw rh <<<"$(main_swatch_rect "$win" "$which" "$scale")"
    inset=$((scale - 1))
    rx=$((rx + inset)) ry=$((ry + inset)) rw=$((rw - 2 * inset)) rh=$((rh - 2 * inset))
    for ((i = 0; i < 20; i++)); do
        shot=$(e2e_screenshot "$name")
        n=$(win_region_count "$shot" "$rx" "$ry" "$rw" "$rh" "$color")
        ((n == rw * rh)) && {
            printf '%s\n' "$shot"
            return 0
        }
        sleep 0.25
    done
    e2e_fail "the $which swatch at $rx,$ry is not all $color: $n of $((rw * rh)) pixels (see $shot)"
}

# main_label_point <win> <label> [scale]: the middle of a value label,
# relative to the main window's X window. Labels: sel-hex sel-rgb near-hex
# near-rgb.
main_label_point()
{
    local mb scale=${3:-1} left top
    mb=$(win_menubar "$1" "$scale")
    case $2 in
    sel-hex) left=16 top=192 ;;
    sel-rgb) left=16 top=208 ;;
    near-hex) left=168 top=192 ;;
    near-rgb) left=168 top=208 ;;
    *) e2e_fail "main_label_point: no label '$2'" ;;
    esac
    # Left of the middle, on the caption's text: 129 x 17 pixels each.
    printf '%s %s\n' $(((left + 40) * scale)) $((mb + (top + 8) * scale))
}

# main_click_label <win> <label> [scale]
main_click_label()
{
    local px py
    read -r px py <<<"$(main_label_point "$1" "$2" "${3:-1}")"
    win_click "$1" "$px" "$py"
}

# main_click_swatch <win> selected|nearest [scale]
main_click_swatch()
{
    local mb scale=${3:-1} left
    mb=$(win_menubar "$1" "$scale")
    case $2 in
    selected) left=16 ;;
    nearest) left=168 ;;
    esac
    win_click "$1" $(((left + 64) * scale)) $((mb + (144 + 20) * scale))
}

# main_assert_blocked <win> <dialog> <scale> <what>: while the modal dialog
# is open the main window takes no input: a click on its RGB label, where the
# dialog leaves it uncovered, copies nothing.
main_assert_blocked()
{
    local win=$1 dlg=$2 scale=$3 px py ax ay fx fy fw fh text
    read -r px py <<<"$(main_label_point "$win" sel-rgb "$scale")"
    read -r ax ay _ _ <<<"$(win_client "$win")"
    read -r fx fy fw fh <<<"$(win_frame "$dlg")"
    if ((ax + px >= fx && ax + px < fx + fw && ay + py >= fy && ay + py < fy + fh)); then
        _e2e_log "$4 covers the main window's RGB label; no click through it"
        return 0
    fi
    text="while the dialog $dlg is open"
    e2e_clip_set_text "$text"
    main_click_label "$win" sel-rgb "$scale"
    sleep 0.5
    e2e_assert_clip_text "$text"
    timeout 5 xwininfo -id "$dlg" 2>/dev/null | grep -q 'Map State: IsViewable' ||
        e2e_fail "$4 closed on a click into the main window"
}

# main_type_hex <win> <digits>: types a value into the hex entry box, which
# seven tabs from the red scroll bar reach, and confirms it with Enter.
# Expects the focus on the red scroll bar, as it is when the window opens.
main_type_hex()
{
    win_focus "$1"
    timeout 30 xdotool key --delay 60 Tab Tab Tab Tab Tab Tab Tab >>"$E2E_OUT_DIR/tools.log" 2>&1 ||
        e2e_fail "cannot tab to the hex box"
    timeout 30 xdotool type --delay 60 "$2" >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "cannot type $2"
    timeout 10 xdotool key Return >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "cannot press Enter"
}

# main_reports: the failure reports the program wrote to its log (each one is
# written to stderr as its box opens), one a line; nothing when there were
# none. Reports from ErrHandler and from its fallback box alike.
main_reports()
{
    grep -aE 'Err Number: |^Error Handler Error: ' "$E2E_OUT_DIR/app.log" 2>/dev/null | tr -d '\r'
}

# main_assert_no_reports: fails when the program reported a failure.
main_assert_no_reports()
{
    local reports
    reports=$(main_reports)
    [[ -z $reports ]] || e2e_fail "the program reported a failure: $(head -n1 <<<"$reports")"
}

# win_client_shot <win> <name>: a screenshot cut to the window's client area.
win_client_shot()
{
    local x y w h shot
    read -r x y w h <<<"$(win_client "$1")"
    shot=$(e2e_screenshot "$2")
    convert "$shot" -crop "${w}x$h+$x+$y" +repage "$shot" || e2e_fail "cannot cut the window out of $shot"
    printf '%s\n' "$shot"
}

# win_copied_by <keys...>: what the keys copy in the main window ($win),
# after another program's text.
win_copied_by()
{
    e2e_clip_set_text "foreign"
    win_focus "$win"
    win_keys "$@"
    e2e_wait_clip_target UTF8_STRING
    local i
    for ((i = 0; i < 50; i++)); do
        [[ $(e2e_clip_text) != foreign ]] && break
        sleep 0.1
    done
    e2e_clip_text
}
