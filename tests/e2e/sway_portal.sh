#!/usr/bin/env bash
# On a real Wayland desktop: sway headless with XWayland, the real desktop
# portal with its wlroots and GTK back-ends and PipeWire on a bus of the
# test's own, and a stand-in slurp first on the portal's PATH that answers a
# fixed point of the background (or exits 1, as a cancel does). sway will not
# run as root, so everything on the desktop runs as nobody, in mount and
# network namespaces of the test's own with a private /tmp: XWayland's
# display number and its sockets collide with nothing on the machine.
#
# Through XWayland and natively: `tintora --pick --format css-rgb`, handed to
# the running window, prints exactly the background's pixel and exits 0.
# Through XWayland wl-paste then gives the same text. Natively the compositor
# takes no copy before an input event has reached the window: the pick says
# so on standard error, and after a key press the copy is there. Natively
# the window is 313x251 in sway's tree and a second start hands over to the
# first. A cancel in the portal's overlay, and a pick with the portal stopped,
# end with 1 and one line (that one naming what to install) and leave no
# box. Either way Always on Top and the stored place say once that they do
# nothing here, and the stored place stays as it was. grim takes the
# screenshots.
if [[ ${SWAY_E2E_NAMESPACE:-} != 1 ]]; then
    command -v unshare >/dev/null 2>&1 || {
        echo "FAIL: missing tools: unshare (install them with scripts/install-deps: util-linux)" >&2
        exit 1
    }
    exec env SWAY_E2E_NAMESPACE=1 unshare --mount --net --propagation private -- bash "$0" "$@"
fi
mount -t tmpfs -o mode=1777 tintora-e2e /tmp || {
    echo "FAIL: cannot mount a private /tmp in the test's namespace" >&2
    exit 1
}
export TMPDIR=/tmp
E2E_NAME=sway_portal
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"

e2e_require sway Xwayland swaybg swaymsg grim wl-paste wtype pipewire setpriv dbus-daemon dbus-send pgrep python3
for program in /usr/libexec/xdg-desktop-portal /usr/libexec/xdg-desktop-portal-wlr \
    /usr/libexec/xdg-desktop-portal-gtk /usr/libexec/xdg-permission-store; do
    [[ -x $program ]] || e2e_fail "missing $program (scripts/install-deps installs the desktop portal)"
done
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    e2e_fail "missing Qt's Wayland platform plugin (scripts/install-deps installs qt6-wayland)"
[[ -r ${PORTAL_MODULE:-} ]] || e2e_fail "missing the portal module (PORTAL_MODULE)"

# The desktop's user.
user=nobody
RUN=(setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups)
e2e_install_app "$TINTORA_BIN"
cp "$PORTAL_MODULE" "$APP_DIR/" || e2e_fail "cannot install the portal module beside the program"
INI=$APP_DIR/$(basename "$APP_BIN").INI
# A stored place at 100,100, which sway does not honour: it centres the window.
stored='1500, 1500, 4695, 3765'
printf '%s\r\n' '[Options]' SaveWindowPosition=1 AlwaysOnTop=1 HexNotation=HTML '[Settings]' "WinMain=$stored" >"$INI"
chown -R "$user" "$E2E_TMP" || e2e_fail "cannot hand the test's folder to $user"
chmod 0755 "$E2E_TMP"

# The background and the point the stand-in slurp answers.
background='#336699' expected='rgb(51 102 153)'
point='17,23'

# --- sway ---
cat >"$HOME/sway.conf" <<CONF
output HEADLESS-1 resolution 1280x800 position 0 0 bg $background solid_color
xwayland enable
CONF
export WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 WLR_HEADLESS_OUTPUTS=1
e2e_spawn sway "${RUN[@]}" sway -c "$HOME/sway.conf"
sway_pid=$E2E_LAST_PID
for ((i = 0; i < 200; i++)); do
    [[ -S $XDG_RUNTIME_DIR/wayland-1 && -S /tmp/.X11-unix/X0 ]] && compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" \
        >/dev/null && break
    _e2e_alive "$sway_pid" || e2e_fail "sway ended at start-up: $(tail -n5 "$E2E_OUT_DIR/sway.log")"
    sleep 0.1
done
[[ -S $XDG_RUNTIME_DIR/wayland-1 ]] || e2e_fail "sway opened no Wayland socket within 20 s"
[[ -S /tmp/.X11-unix/X0 ]] || e2e_fail "sway opened no XWayland display within 20 s"
SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" | head -n1)
export WAYLAND_DISPLAY=wayland-1 XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway SWAYSOCK
unset WLR_BACKENDS WLR_RENDERER WLR_LIBINPUT_NO_DEVICES WLR_HEADLESS_OUTPUTS
_e2e_log "sway $sway_pid on $WAYLAND_DISPLAY, XWayland :0"

# shot <name>: what the compositor shows, through grim.
shot() { timeout 20 "${RUN[@]}" grim "$E2E_TMP/$1.png" >>"$E2E_OUT_DIR/tools.log" 2>&1 &&
    cp "$E2E_TMP/$1.png" "$E2E_OUT_DIR/"; }
# fail <message>: with the compositor's screen in failure-sway.png.
fail()
{
    shot failure-sway
    e2e_fail "$@"
}
tree() { timeout 10 "${RUN[@]}" swaymsg -t get_tree 2>>"$E2E_OUT_DIR/tools.log"; }

# --- PipeWire, the portal and its back-ends, started on demand by the bus ---
standin=$E2E_TMP/standin
mkdir -p "$standin" "$E2E_TMP/services"
answer=$E2E_TMP/slurp-answer
printf '%s\n' "$point 1x1" >"$answer"
cat >"$standin/slurp" <<SLURP
#!/bin/sh
# The portal asks "slurp -p" for a point; an empty answer is a cancel.
read -r answer <"$answer" && [ -n "\$answer" ] && printf '%s\n' "\$answer" && exit 0
exit 1
SLURP
chmod 0755 "$standin/slurp"
service()
{
    printf '[D-BUS Service]\nName=%s\nExec=%s\n' "$1" "$2" >"$E2E_TMP/services/$1.service"
}
service org.freedesktop.portal.Desktop /usr/libexec/xdg-desktop-portal
service org.freedesktop.impl.portal.desktop.wlr "/usr/libexec/xdg-desktop-portal-wlr -l DEBUG"
service org.freedesktop.impl.portal.desktop.gtk /usr/libexec/xdg-desktop-portal-gtk
service org.freedesktop.impl.portal.PermissionStore /usr/libexec/xdg-permission-store
chown -R "$user" "$standin" "$E2E_TMP/services"

e2e_spawn pipewire "${RUN[@]}" pipewire
pipewire_pid=$E2E_LAST_PID
# The wlroots back-end connects to PipeWire as it starts.
for ((i = 0; i < 200; i++)); do
    [[ -S $XDG_RUNTIME_DIR/pipewire-0 ]] && break
    _e2e_alive "$pipewire_pid" || fail "PipeWire ended at start-up: $(tail -n5 "$E2E_OUT_DIR/pipewire.log")"
    sleep 0.1
done
[[ -S $XDG_RUNTIME_DIR/pipewire-0 ]] || fail "PipeWire opened no socket within 20 s"
# What the bus gives the services it starts.
PATH=$standin:$PATH GSETTINGS_BACKEND=memory GIO_USE_VFS=local GDK_BACKEND=wayland GTK_USE_PORTAL=0 \
    e2e_start_bus --as "$user" --services "$E2E_TMP/services" org.freedesktop.portal.* \
    org.freedesktop.impl.portal.* org.gtk.*
bus_pid=$E2E_LAST_PID
# The portal starts its back-ends before it answers; on a busy machine that
# takes longer than a pick waits, so the test waits for it first. Now and
# then the portal itself hangs as it starts (the bus gives up on it after
# 25 s): it is ended and started again, at most three times.
started=$SECONDS
for ((attempt = 1; attempt <= 3; attempt++)); do
    timeout 40 "${RUN[@]}" dbus-send --session --print-reply --reply-timeout=35000 \
        --dest=org.freedesktop.portal.Desktop /org/freedesktop/portal/desktop org.freedesktop.DBus.Properties.Get \
        string:org.freedesktop.portal.Screenshot string:version >>"$E2E_OUT_DIR/tools.log" 2>&1 && break
    _e2e_log "the desktop portal did not start (attempt $attempt)"
    for pid in $(pgrep -P "$bus_pid"); do
        [[ $(cat "/proc/$pid/comm" 2>/dev/null) == xdg-desktop-po* ]] && kill -KILL "$pid"
    done
done
((attempt <= 3)) || fail "the desktop portal did not start in three attempts: $(tail -n5 "$E2E_OUT_DIR/bus.log")"
_e2e_log "the portal answered after $((SECONDS - started)) s"

# --- the program ---
# launch [env...]: the window, as the desktop's user; left in APP_PID.
launch()
{
    (cd "$HOME" && exec env "$@" "${RUN[@]}" "$APP_BIN") >>"$E2E_OUT_DIR/app.log" 2>&1 </dev/null &
    APP_PID=$!
    _e2e_track "$APP_PID"
}

# views <pid>: the program's windows in sway's tree, one "width height name"
# a line.
views()
{
    tree | python3 -c '
import json, sys
pid = int(sys.argv[1])
def walk(node):
    if node.get("pid") == pid and node.get("type") in ("con", "floating_con"):
        r = node["window_rect"]
        print(r["width"], r["height"], node.get("name"))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$1"
}

wait_view()
{
    local i
    for ((i = 0; i < 200; i++)); do
        [[ -n $(views "$APP_PID") ]] && return 0
        _e2e_alive "$APP_PID" || fail "$1: the program ended: $(tail -n5 "$E2E_OUT_DIR/app.log")"
        sleep 0.1
    done
    fail "$1: no window of the program in sway's tree within 20 s"
}

# pick <what> [env...]: a command-line pick handed to the running window;
# leaves its output in pick_out, pick_err and pick_status.
pick()
{
    local what=$1
    shift
    pick_status=0
    timeout 60 env "$@" "${RUN[@]}" "$APP_BIN" --pick --format css-rgb >"$E2E_TMP/pick.out" \
        2>"$E2E_TMP/pick.err" </dev/null || pick_status=$?
    pick_out=$(cat "$E2E_TMP/pick.out") pick_err=$(cat "$E2E_TMP/pick.err")
    _e2e_log "$what: exit $pick_status, out '$pick_out', err '$pick_err'"
}

stop()
{
    kill -TERM "$APP_PID" 2>/dev/null
    e2e_wait_exit "$APP_PID" 10 || fail "the program $1 did not end"
    # The place the desktop chose is not the user's: the stored one stays.
    grep -q "^WinMain=$stored" <(tr -d '\r' <"$INI") ||
        fail "the stored place did not stay $1: $(tr '\r\n' '  ' <"$INI")"
    cat "$E2E_OUT_DIR/app.log" >>"$E2E_OUT_DIR/app-$1.log"
    : >"$E2E_OUT_DIR/app.log"
}
on_top_note="This desktop does not keep windows on top"
place_note="This desktop places windows itself"
# said_once <what>: each note on standard error exactly once.
said_once()
{
    local note
    for note in "$on_top_note" "$place_note"; do
        [[ $(grep -c "^tintora: $note" "$E2E_OUT_DIR/app.log") == 1 ]] ||
            fail "$1 '$note' was not said once: $(cat "$E2E_OUT_DIR/app.log")"
    done
}

paste() { timeout 10 "${RUN[@]}" wl-paste --no-newline 2>>"$E2E_OUT_DIR/tools.log"; }

# --- through XWayland ---
launch DISPLAY=:0
wait_view "through XWayland"
sleep 1
shot xwayland-start
pick "the pick through XWayland" DISPLAY=:0
shot xwayland-picked
[[ $pick_status == 0 && $pick_out == "$expected" ]] ||
    fail "the pick through XWayland: exit $pick_status, '$pick_out' instead of '$expected' ($pick_err)"
clip=$(paste)
[[ $clip == "$expected" ]] || fail "the clipboard after the pick through XWayland: '$clip'"
# Escape in the portal's overlay: slurp ends with 1, and the portal answers
# response 2 without a colour. That is a cancel: exit 1, one line, no box.
: >"$answer"
pick "the cancelled pick through XWayland" DISPLAY=:0
printf '%s\n' "$point 1x1" >"$answer"
[[ $pick_status == 1 && -z $pick_out && $(wc -l <"$E2E_TMP/pick.err") == 1 ]] ||
    fail "the cancelled pick: exit $pick_status, out '$pick_out', err '$pick_err'"
sleep 0.5
[[ $(views "$APP_PID" | wc -l) == 1 ]] || fail "the cancelled pick left a window: $(views "$APP_PID")"
# sway's X window manager keeps nothing on top, and says so in
# _NET_SUPPORTED; it centres the window wherever it was put.
said_once "through XWayland"
stop "through XWayland"

# --- natively ---
# A pick with no window running picks on its own and ends. It has no window
# that an input event could have reached, so it says the copy is not there.
uncopied="tintora: the color was not copied: this Wayland desktop takes a copy only after a click or a key press \
in Tintora's window"
pick "the lone native pick" -u DISPLAY
[[ $pick_status == 0 && $pick_out == "$expected" && $pick_err == "$uncopied" ]] ||
    fail "the lone native pick: exit $pick_status, '$pick_out' ($pick_err)"
printf '%s\r\n' '[Options]' SaveWindowPosition=1 AlwaysOnTop=1 HexNotation=HTML '[Settings]' "WinMain=$stored" >"$INI"
launch -u DISPLAY
wait_view "natively"
sleep 1
shot native-start
read -r width height _ <<<"$(views "$APP_PID" | head -n1)"
[[ ${width}x${height} == 313x251 ]] || fail "the native window is ${width}x${height} in sway's tree, not 313x251"
said_once "natively"
# A second start hands over to the first: no second window.
status=0
timeout 20 env -u DISPLAY "${RUN[@]}" "$APP_BIN" >>"$E2E_OUT_DIR/second.log" 2>&1 </dev/null || status=$?
[[ $status == 0 ]] || fail "the native second start ended with $status: $(cat "$E2E_OUT_DIR/second.log")"
sleep 0.5
[[ $(views "$APP_PID" | wc -l) == 1 ]] || fail "after a native second start: $(views "$APP_PID")"
# No input has reached the window yet, so the compositor takes no copy
# from it: the colour is printed and standard error says why it is not on
# the clipboard.
pick "the native pick before any input" -u DISPLAY
shot native-picked
[[ $pick_status == 0 && $pick_out == "$expected" ]] ||
    fail "the native pick: exit $pick_status, '$pick_out' instead of '$expected' ($pick_err)"
[[ $pick_err == "$uncopied" ]] || fail "the native pick before any input said '$pick_err' on standard error"
clip=$(paste)
[[ $clip != "$expected" ]] || fail "the native pick said the colour was not copied, but the clipboard holds it"
# After a key press in the window (Shift: it changes nothing) the copy
# goes with that press's serial.
timeout 10 "${RUN[@]}" wtype -s 800 -k Shift_L >>"$E2E_OUT_DIR/tools.log" 2>&1 || fail "wtype could not press Shift"
sleep 0.5
pick "the native pick after a key press" -u DISPLAY
[[ $pick_status == 0 && $pick_out == "$expected" && -z $pick_err ]] ||
    fail "the native pick after a key press: exit $pick_status, '$pick_out' ($pick_err)"
clip=$(paste)
[[ $clip == "$expected" ]] || fail "the clipboard after the native pick after a key press: '$clip'"

# With the portal stopped and nothing to start it: one line that names what
# to install on sway, exit 1, no box.
rm -f "$E2E_TMP/services/org.freedesktop.portal.Desktop.service"
timeout 10 "${RUN[@]}" dbus-send --session --type=method_call --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.ReloadConfig >>"$E2E_OUT_DIR/tools.log" 2>&1
portal_pid=$(timeout 10 "${RUN[@]}" dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.portal.Desktop 2>>"$E2E_OUT_DIR/tools.log" |
    awk '/uint32/ { print $2 }')
[[ -n $portal_pid ]] || fail "the portal was not running before it was to be stopped"
kill -TERM "$portal_pid"
owned=true
for ((i = 0; i < 100; i++)); do
    owned=$(timeout 10 "${RUN[@]}" dbus-send --session --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.freedesktop.portal.Desktop 2>&1 |
        awk '/boolean/ { print $2 }')
    [[ $owned == false ]] && ! _e2e_alive "$portal_pid" && break
    sleep 0.1
done
[[ $owned == false ]] || fail "the portal ($portal_pid) did not stop"
pick "the native pick without a portal" -u DISPLAY
[[ $pick_status == 1 && -z $pick_out && $(wc -l <"$E2E_TMP/pick.err") == 1 ]] ||
    fail "the pick without a portal: exit $pick_status, out '$pick_out', err '$pick_err'"
for package in xdg-desktop-portal-wlr grim slurp pipewire xdg-desktop-portal-gtk; do
    [[ $pick_err == *"$package"* ]] || fail "the pick without a portal does not name $package: '$pick_err'"
done
sleep 0.5
[[ $(views "$APP_PID" | wc -l) == 1 ]] || fail "the pick without a portal left a window: $(views "$APP_PID")"
stop natively
echo "e2e_sway_portal: passed"
