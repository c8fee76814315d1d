#!/usr/bin/env bash
# Every window as a screen reader sees it, through AT-SPI: the accessibility
# bus of at-spi-bus-launcher on the test's own session bus, the real program
# with Qt's accessibility on, and the tree walked with pyatspi. Each control
# has a name (and the main window's, the inspector's and the palettes' the
# ones written here); a scroll bar's value and a swatch's colour follow a
# paste, and the swatch's change of name reaches the bus as an event.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3
tree=$E2E_DIR/atspi_tree.py
[[ -x $launcher ]] || e2e_fail "no $launcher (install at-spi2-core with scripts/install-deps)"
$python -c 'import pyatspi' 2>/dev/null || e2e_fail "no pyatspi for $python (install python3-pyatspi with scripts/install-deps)"

e2e_start_display
e2e_start_bus org.a11y.Bus
e2e_spawn atspi "$launcher" --launch-immediately
for _ in $(seq 100); do
    timeout 5 gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
done
address=$(timeout 5 gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress 2>&1) || e2e_fail "the accessibility bus did not start: $address"
[[ $address == *"$XDG_RUNTIME_DIR"* ]] || e2e_fail "the accessibility bus is not the test's own: $address"

e2e_install_app "$TINTORA_BIN"
printf '[Options]\r\nHexNotation=HTML\r\nColorRed=119\r\nColorGreen=119\r\nColorBlue=119\r\n' \
    >"$APP_DIR/$(basename "$APP_BIN").INI"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_launch
win=$(e2e_wait_window Tintora 20)
main_wait_swatch "$win" selected '#777777' start.png >/dev/null

# atspi <command> <window> [args]: the walker, its output kept in the log.
atspi()
{
    timeout 60 "$python" "$tree" "$@" 2>>"$E2E_OUT_DIR/atspi-errors.log"
}
# seen <window> <what>: the expected lines on stdin all match, else fail.
seen()
{
    local name=$1 what=$2
    atspi dump "$name" >"$E2E_OUT_DIR/tree-${name// /_}.txt" || e2e_fail "cannot walk '$name': $(tail -n2 "$E2E_OUT_DIR/atspi-errors.log")"
    atspi expect "$name" || e2e_fail "$what: $(tail -n5 "$E2E_OUT_DIR/atspi-errors.log" | tr '\n' ' ')"
    atspi named "$name" || e2e_fail "'$name' has controls without a name: $(tail -n5 "$E2E_OUT_DIR/atspi-errors.log" | tr '\n' ' ')"
}
# wait_value <window> <scroll bar> <value>
wait_value()
{
    local v=
    for _ in $(seq 40); do
        v=$(atspi value "$1" "$2") && [[ $v == "$3" ]] && return 0
        sleep 0.25
    done
    e2e_fail "the scroll bar '$2' reads '$v' through AT-SPI, not $3"
}

seen Tintora "the main window's controls" <<'LINES'
scroll bar|Red|The red component, 0 to 255
scroll bar|Green|The green component, 0 to 255
scroll bar|Blue|The blue component, 0 to 255
scroll bar|Hex ramp|*
text|Red|The red component, 0 to 255
text|Green|*
text|Blue|*
text|Hex|*
label|Red:
label|Hex:
image|Selected Color: #777777|Click to copy the color swatch
image|Nearest Solid Color: #777777|*
label|Hex  = #777777|Click to copy
label|RGB = 119, 119, 119|Click to copy
menu item|Paste Color
LINES
wait_value Tintora Red 119

# A paste: the scroll bars' values and the swatch's name follow, and the
# name's change is an event on the bus.
events=$E2E_OUT_DIR/name-events.txt
: >"$events"
e2e_spawn listener timeout 30 "$python" "$tree" names-changed "$events" 20
for _ in $(seq 100); do
    grep -q '^ready$' "$events" && break
    sleep 0.1
done
grep -q '^ready$' "$events" || e2e_fail "the event listener did not start: $(tail -n3 "$E2E_OUT_DIR/listener.log")"
e2e_clip_set_text '#FF8000'
win_focus "$win"
win_keys ctrl+shift+v
main_wait_swatch "$win" selected '#FF8000' pasted.png >/dev/null
wait_value Tintora Red 255
wait_value Tintora Green 128
wait_value Tintora Blue 0
printf 'image|Selected Color: #FF8000\nlabel|Hex  = #FF8000\n' | atspi expect Tintora ||
    e2e_fail "the swatch's name did not follow the paste"
for _ in $(seq 40); do
    grep -q '^image|Selected Color: #FF8000$' "$events" && break
    sleep 0.25
done
grep -q '^image|Selected Color: #FF8000$' "$events" ||
    e2e_fail "no name-change event for the swatch on the bus: $(tr '\n' ' ' <"$events")"

# The inspector, for #777777 on white: each finding with its caption.
e2e_clip_set_text '#777777'
win_keys ctrl+shift+v
main_wait_swatch "$win" selected '#777777' back.png >/dev/null
win_keys alt+v i
e2e_wait_window Inspector 10 >/dev/null
sleep 0.5
seen Inspector "the inspector's controls" <<'LINES'
image|Sample|Normal and large text in #777777 on #FFFFFF
label|Contrast ratio: 4.47:1
label|AA normal text (4.5:1): fail
label|AA large text (3:1): pass
label|APCA (informational): Lc *
image|Text: #777777
image|Background: #FFFFFF
text|Background|Type or paste a color; Enter takes it
image|Nearest passing color (AA normal text): #767676
label|CSS Named Colors: gray (#808080)*
image|CSS Named Colors: #808080
push button|From Selected|Make the selected color the background
push button|Swap|*
push button|Paste|*
push button|Use|Select the nearest passing color
push button|Copy Report|*
spin button|Severity|*
label|Protanopia: #777777 on #FFFFFF
label|Achromatopsia: 4.47:1, AA normal text fail
LINES
win_focus "$win"
win_keys alt+v i
win_wait_gone Inspector 10

# The palettes: the cell under the keyboard's cursor, with its colour.
win_focus "$win"
win_keys alt+v p 4
dlg=$(e2e_wait_window '48 Color Palette' 10)
sleep 0.5
win_keys Right Right Right Right
seen '48 Color Palette' "the 48 palette" <<'LINES'
table|48 Color Palette|Column 4, row 1: #FFE0C0
push button|OK
push button|Cancel
LINES
win_keys space
sleep 0.3
printf 'table|48 Color Palette|Column 4, row 1: #FFE0C0, marked\n' | atspi expect '48 Color Palette' ||
    e2e_fail "the marked cell is not described"
win_keys Escape
win_wait_gone '48 Color Palette' 10
win_focus "$win"
win_keys alt+v p 1
e2e_wait_window '125 Color Palette' 10 >/dev/null
sleep 0.5
win_keys End
seen '125 Color Palette' "the 125 palette" <<'LINES'
table|125 Color Palette|Column 25, row 5: #000000
LINES
win_keys Escape
win_wait_gone '125 Color Palette' 10

# The dialogs: every control named.
win_focus "$win"
win_keys alt+h a
e2e_wait_window 'About Tintora' 10 >/dev/null
sleep 0.5
seen 'About Tintora' "the About box" <<'LINES'
push button|OK
LINES
win_keys Escape
win_wait_gone 'About Tintora' 10
win_focus "$win"
win_keys alt+v d
title=$(timeout 10 xdotool search --sync --onlyvisible --name 'Display' getwindowname 2>/dev/null | head -n1)
[[ -n $title ]] || e2e_fail "Display Properties did not open"
sleep 0.5
seen "$title" "the display properties" </dev/null
win_keys Escape

main_assert_no_reports
echo "e2e_accessibility: passed"
