#!/usr/bin/env bash
# Checks the end-to-end library on its own, without Tintora: a private
# display with a window manager, a known window found by its title, its
# colour counted in a screenshot, and the clipboard written and read back.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"

# The test's environment is its own.
[[ $HOME == "$E2E_TMP"/* ]] || e2e_fail "HOME is not private: $HOME"
[[ $XDG_CONFIG_HOME == "$HOME"/* ]] || e2e_fail "XDG_CONFIG_HOME is not private: $XDG_CONFIG_HOME"
e2e_assert_eq 700 "$(stat -c %a "$XDG_RUNTIME_DIR")" "XDG_RUNTIME_DIR mode"

e2e_start_display
[[ $DISPLAY =~ ^:[0-9]+$ ]] || e2e_fail "DISPLAY is '$DISPLAY'"
# Only the test's own cookie opens the display.
XAUTHORITY=/dev/null timeout 5 xprop -root >/dev/null 2>&1 && e2e_fail "the display accepts clients without the cookie"
geometry=$(xwininfo -root | awk '/-geometry/ { print $2 }')
e2e_assert_eq 1280x1024+0+0 "$geometry" "screen geometry"
wm_name=$(xprop -id "$(xprop -root _NET_SUPPORTING_WM_CHECK | awk '{ print $NF }')" _NET_WM_NAME)
[[ $wm_name == *'"Openbox"'* ]] || e2e_fail "the window manager is not openbox: $wm_name"

# The program under test is copied beside a settings file of the test's own.
e2e_install_app "$TINTORA_BIN"
[[ -x $APP_BIN && $APP_BIN == "$E2E_TMP"/* ]] || e2e_fail "APP_BIN is '$APP_BIN'"
cmp -s "$TINTORA_BIN" "$APP_BIN" || e2e_fail "APP_BIN is not a copy of $TINTORA_BIN"

# A window of a known colour, found by its title.
probe_color='#3C78B5'
convert -size 200x100 "xc:$probe_color" "$E2E_TMP/probe.png" || e2e_fail "convert cannot make a picture"
e2e_spawn display display -title e2e-probe -geometry +100+100 "$E2E_TMP/probe.png"
display_pid=$E2E_LAST_PID
win=$(e2e_wait_window e2e-probe 20)
[[ $win =~ ^[0-9]+$ ]] || e2e_fail "window id is '$win'"
xprop -id "$win" WM_NAME | grep -q '"e2e-probe"' || e2e_fail "window $win is not the probe"
e2e_wait_color_count probe.png "$probe_color" 20000
shot=$(e2e_screenshot probe.png)
[[ -s $shot ]] || e2e_fail "no screenshot in $shot"
e2e_assert_eq 20000 "$(e2e_count_color "$shot" "$probe_color")" "probe pixels on screen"
e2e_assert_eq 0 "$(e2e_count_color "$shot" '#3C78B4')" "pixels of a neighbouring colour"
e2e_assert_eq "$probe_color" "$(e2e_pixel_color "$shot" 200 150)" "colour inside the probe"

# A title is matched whole, not as a part.
e2e_spawn display2 display -title e2e-probe-two -geometry +500+100 "$E2E_TMP/probe.png"
win2=$(e2e_wait_window e2e-probe-two 20)
[[ $win2 != "$win" ]] || e2e_fail "e2e-probe-two was found as the first window"
e2e_assert_eq "$win" "$(e2e_wait_window e2e-probe 5)" "window found for the exact title"
e2e_wait_color_count two-probes.png "$probe_color" 40000

# Text on the clipboard reads back byte for byte, ampersand and all.
e2e_clip_set_text '&H0080FF'
e2e_assert_clip_text '&H0080FF'
e2e_assert_eq '&H0080FF' "$(e2e_clip_text)" "clipboard text"
e2e_clip_targets | grep -qx UTF8_STRING || e2e_fail "the clipboard offers no UTF8_STRING"
e2e_assert_targets_exclude '^image/'

# A picture replaces it, and reads back as the same picture.
e2e_clip_set image/png "$E2E_TMP/probe.png"
e2e_clip_png "$E2E_OUT_DIR/clip.png"
e2e_assert_eq 20000 "$(e2e_count_color "$E2E_OUT_DIR/clip.png" "$probe_color")" "probe pixels on the clipboard"
e2e_assert_targets_exclude '^(UTF8_STRING|STRING|TEXT|text/plain.*)$'

# A process that ends is seen to end, with its status; one that runs is not.
e2e_spawn sleeper sleep 30
sleeper=$E2E_LAST_PID
e2e_wait_exit "$sleeper" 1 && e2e_fail "e2e_wait_exit saw a running process end"
e2e_spawn short sh -c 'exit 3'
e2e_wait_exit "$E2E_LAST_PID" 5 || e2e_fail "a process that exits at once was not seen to end"
e2e_assert_eq 3 "$E2E_EXIT_STATUS" "exit status"

# A click into a window reaches the program, not only the window manager:
# the viewer opens its command window.
e2e_click "$win" 50 50
e2e_wait_window Commands 20 >/dev/null

# A bus of the test's own: nothing of the machine's answers or starts on it.
# Only the names given may be owned, and only the test's own service folder
# starts anything.
e2e_require dbus-send
services=$E2E_TMP/services
mkdir -p "$services"
printf '[D-BUS Service]\nName=org.tintora.Started\nExec=/bin/sh -c "echo started >%s"\n' \
    "$E2E_TMP/started" >"$services/org.tintora.Started.service"
e2e_start_bus --services "$services" org.tintora.Mine 'org.tintora.Below.*'
[[ $DBUS_SESSION_BUS_ADDRESS == "unix:path=$E2E_TMP/"* ]] ||
    e2e_fail "the bus is not in the test's folder: $DBUS_SESSION_BUS_ADDRESS"
# bus_call <method> <args...>: a call to the bus itself; its reply or error.
bus_call()
{
    timeout 10 dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        "org.freedesktop.DBus.$1" "${@:2}" 2>&1
}
# What the machine's own session configuration would start for these names
# (the desktop portal, the accessibility bus) is unknown here, and their
# owners are never asked for.
for name in org.freedesktop.portal.Desktop org.a11y.Bus org.freedesktop.Notifications; do
    got=$(bus_call StartServiceByName "string:$name" uint32:0)
    [[ $got == *org.freedesktop.DBus.Error.ServiceUnknown* ]] ||
        e2e_fail "the test's bus knows a service $name: $got"
done
got=$(bus_call ListActivatableNames)
[[ $got == *'"org.tintora.Started"'* ]] || e2e_fail "the test's own service is not activatable: $got"
[[ $(grep -c '^ *string ' <<<"$got") == 2 ]] ||
    e2e_fail "activatable names other than org.freedesktop.DBus and the test's own: $got"
bus_call StartServiceByName string:org.tintora.Started uint32:0 >/dev/null
for ((i = 0; i < 50; i++)); do
    [[ -s $E2E_TMP/started ]] && break
    sleep 0.1
done
[[ -s $E2E_TMP/started ]] || e2e_fail "the test's own service was not started"
for name in org.tintora.Mine org.tintora.Below org.tintora.Below.Deeper; do
    got=$(bus_call RequestName "string:$name" uint32:0)
    [[ $got == *'uint32 1'* ]] || e2e_fail "the test's own name $name cannot be owned: $got"
done
for name in org.freedesktop.portal.Desktop org.tintora.Other org.tintora.Belowground; do
    got=$(bus_call RequestName "string:$name" uint32:0)
    [[ $got == *org.freedesktop.DBus.Error.AccessDenied* ]] || e2e_fail "a name not the test's, $name, was owned: $got"
done

# The probe ends when asked.
xdotool windowactivate --sync "$win" key --clearmodifiers ctrl+q ||
    e2e_fail "cannot send keys to the probe"
e2e_wait_exit "$display_pid" 10 || e2e_fail "the probe did not end after Ctrl+Q"
