#!/usr/bin/env bash
# own-home gives a test program a fresh home and none of the caller's
# desktop, whatever the caller has set.
set -u
here=$(cd "$(dirname "$0")" && pwd)
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
top=$(mktemp -d) || fail "no temporary folder"
trap 'rm -rf "$top"' EXIT
dir=$top/run
mkdir -p "$dir/home/.config"
echo left >"$dir/home/.config/left-over"

out=$(HOME=/root DISPLAY=:0 WAYLAND_DISPLAY=wayland-0 XDG_CONFIG_HOME=/etc/xdg \
    DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/0/bus XDG_RUNTIME_DIR=/run/user/0 \
    XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3 SESSION_MANAGER=local/x:@/tmp/.ICE-unix/1 \
    "$here/own-home" "$dir" sh -c '
    echo "home=$HOME"; echo "config=$XDG_CONFIG_HOME"; echo "data=$XDG_DATA_HOME"
    echo "cache=$XDG_CACHE_HOME"; echo "runtime=$XDG_RUNTIME_DIR"; echo "bus=$DBUS_SESSION_BUS_ADDRESS"
    echo "at=${NO_AT_BRIDGE:-}"
    echo "display=${DISPLAY-unset} wayland=${WAYLAND_DISPLAY-unset} desktop=${XDG_CURRENT_DESKTOP-unset}"
    echo "theme=${QT_QPA_PLATFORMTHEME-unset} session=${SESSION_MANAGER-unset}"
    echo "mode=$(stat -c %a "$XDG_RUNTIME_DIR") $(stat -c %a "$HOME")"
    echo "args=$(printf "[%s]" "$@")"; exit 7' sh one 'two words')
status=$?
[[ $status == 7 ]] || fail "the program's exit status came back as $status, not 7"
expect() { grep -qxF -- "$1" <<<"$out" || fail "expected '$1' in: $out"; }
expect "home=$dir/home"
expect "config=$dir/home/.config"
expect "data=$dir/home/.local/share"
expect "cache=$dir/home/.cache"
expect "runtime=$dir/runtime"
expect "bus=unix:path=$dir/no-session-bus"
expect "at=1"
expect "display=unset wayland=unset desktop=unset"
expect "theme=unset session=unset"
expect "mode=700 700"
expect "args=[one][two words]"
[[ -e $dir/home/.config/left-over ]] && fail "what an earlier run left in the home is still there"
[[ -d $dir/home/.local/state ]] || fail "no state folder"
"$here/own-home" 2>/dev/null && fail "own-home without a program succeeded"
echo "own_home_selftest: passed"
