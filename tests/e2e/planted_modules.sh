#!/usr/bin/env bash
# A copy of the program in a folder others can write to, on a Wayland
# session (where a pick goes through the portal module): a module another
# user planted beside the copy, or in the libexec folder next to the copy's
# folder, is never loaded, a FIFO in its place does not stop the window,
# and the user is told why no pick can be made. As root the program runs
# as root with the files planted by another user, then as that user with
# files planted by a third; as an ordinary user, with files of its own in a
# folder everyone can write to. The same for a Qt plugin in a plugin folder
# beside the copy, which is loaded only from a folder the user names in
# QT_PLUGIN_PATH.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

[[ -r ${PLANTED_MODULE:-} ]] || e2e_fail "no planted module at '${PLANTED_MODULE:-}'"
[[ -r ${PLANTED_QT_PLUGIN:-} ]] || e2e_fail "no planted Qt plugin at '${PLANTED_QT_PLUGIN:-}'"
e2e_start_display
e2e_require setpriv mkfifo

# A user id nobody on this machine has, and the one after it.
free_uid()
{
    local id=$1
    while getent passwd "$id" >/dev/null || getent group "$id" >/dev/null; do
        id=$((id + 1))
    done
    echo "$id"
}

if (($(id -u) == 0)); then
    other=$(free_uid 61000)
    third=$(free_uid $((other + 1)))
else
    other=$(id -u)
    third=$other
fi

# as <uid> <command...>: runs a command as that user (as this one when it is us).
as()
{
    local uid=$1
    shift
    if ((uid == $(id -u))); then
        "$@"
    else
        setpriv --reuid="$uid" --regid="$uid" --clear-groups "$@"
    fi
}

# Traversable for the other users; the shared folder is /tmp's kind.
chmod 0711 "$E2E_TMP"
shared=$E2E_TMP/shared
mkdir -m 1777 "$shared"
MARKER=$shared/planted-ran
WIN=
export PLANTED_MARKER=$MARKER

# The home, runtime folder and display cookie of a user.
user_env()
{
    local uid=$1 home=$E2E_TMP/home-$1
    if [[ ! -d $home ]]; then
        mkdir -m 0700 "$home" "$home/runtime"
        cp "$XAUTHORITY" "$home/.Xauthority"
        (($(id -u) == 0)) && chown -R "$uid:$uid" "$home"
    fi
    USER_ENV=(env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 HOME="$home" DISPLAY="$DISPLAY"
        XAUTHORITY="$home/.Xauthority" XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home"
        XDG_SESSION_TYPE=wayland DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_TMP/no-bus" NO_AT_BRIDGE=1
        PLANTED_MARKER="$MARKER")
}

# start <uid> <program> [NAME=value...]: starts the program as that user
# and waits for its window, left in WIN.
start()
{
    local uid=$1 program=$2
    shift 2
    user_env "$uid"
    : >"$E2E_OUT_DIR/round.log"
    (cd / && as "$uid" "${USER_ENV[@]}" "$@" "$program") >>"$E2E_OUT_DIR/round.log" 2>&1 </dev/null &
    APP_PID=$!
    _e2e_track "$APP_PID"
    WIN=$(e2e_wait_window Tintora 20)
}

# stop <what>: File > Exit.
stop()
{
    win_focus "$WIN"
    win_keys alt+f x
    e2e_wait_exit "$APP_PID" 10 || e2e_fail "$1: the window did not end on File > Exit"
    cat "$E2E_OUT_DIR/round.log" >>"$E2E_OUT_DIR/app.log"
}

# round <uid> <program> <what> <shot> <words>: starts the program as that
# user, asks for a pick, and checks that nothing planted ran and that the
# window answers with a message that has these words.
round()
{
    local uid=$1 program=$2 what=$3 words=$5 i
    start "$uid" "$program"
    win_focus "$WIN"
    timeout 10 xdotool key ctrl+shift+p >>"$E2E_OUT_DIR/tools.log" 2>&1
    for ((i = 0; i < 100; i++)); do
        (($(timeout 5 xdotool search --all --onlyvisible --name '^Tintora$' 2>/dev/null | wc -l) >= 2)) && break
        sleep 0.1
    done
    [[ -s $MARKER ]] && e2e_fail "$what: $(head -n1 "$MARKER")"
    (($(timeout 5 xdotool search --all --onlyvisible --name '^Tintora$' 2>/dev/null | wc -l) >= 2)) ||
        e2e_fail "$what: no message box within 10 s after the pick"
    grep -qF "$words" "$E2E_OUT_DIR/round.log" ||
        e2e_fail "$what: the message does not say why: $(tr '\n' ' ' <"$E2E_OUT_DIR/round.log")"
    e2e_screenshot "refused-$4.png" >/dev/null
    timeout 10 xdotool key Return >>"$E2E_OUT_DIR/tools.log" 2>&1
    sleep 0.3
    stop "$what"
}

# --- A copy in a folder of its own inside the shared one: the libexec
#     folder beside that folder belongs to another user ---
mkdir -m 0755 "$shared/x"
cp "$TINTORA_BIN" "$shared/x/tintora"
as "$other" mkdir -p "$shared/libexec/tintora"
as "$other" cp "$PLANTED_MODULE" "$shared/libexec/tintora/tintora-portal.so"
round "$(id -u)" "$shared/x/tintora" "a module in ../libexec/tintora planted by uid $other" libexec \
    "tintora: Tintora's desktop portal module (tintora-portal.so) is not installed"

# --- A copy right in the shared folder, a FIFO planted beside it ---
cp "$TINTORA_BIN" "$shared/tintora"
chmod 0755 "$shared/tintora"
as "$other" mkfifo -m 0644 "$shared/tintora-portal.so"
round "$(id -u)" "$shared/tintora" "a FIFO planted by uid $other" fifo \
    "$shared/tintora-portal.so is not loaded: the folder $shared can be written by other users"

# --- The same copy run by that other user, a module planted by a third ---
rm -f "$shared/tintora-portal.so"
as "$third" cp "$PLANTED_MODULE" "$shared/tintora-portal.so"
round "$other" "$shared/tintora" "a module planted by uid $third, run as uid $other" other-user \
    "$shared/tintora-portal.so is not loaded: the folder $shared can be written by other users"

# --- A FIFO beside a copy in a folder that is the user's alone ---
mkdir -m 0755 "$E2E_TMP/own"
cp "$TINTORA_BIN" "$E2E_TMP/own/tintora"
mkfifo -m 0644 "$E2E_TMP/own/tintora-portal.so"
round "$(id -u)" "$E2E_TMP/own/tintora" "a FIFO in the user's own folder" own-fifo \
    "$E2E_TMP/own/tintora-portal.so is not loaded: it is not a regular file"
# --- A Qt plugin planted beside the copy, for an input method Qt's own
#     folder lacks ---
rm -f "$shared/tintora-portal.so"
as "$other" mkdir -p "$shared/platforminputcontexts"
as "$other" cp "$PLANTED_QT_PLUGIN" "$shared/platforminputcontexts/libplanted.so"
start "$(id -u)" "$shared/tintora" QT_IM_MODULE=tintora-planted
sleep 1
[[ -s $MARKER ]] && e2e_fail "a Qt plugin planted by uid $other: $(head -n1 "$MARKER")"
e2e_screenshot qt-plugin-refused.png >/dev/null
stop "a Qt plugin planted beside the copy"

# --- The same plugin in a folder the user names: loaded, as asked ---
mkdir -p "$E2E_TMP/user-plugins/platforminputcontexts"
cp "$PLANTED_QT_PLUGIN" "$E2E_TMP/user-plugins/platforminputcontexts/libplanted.so"
start "$(id -u)" "$shared/tintora" QT_IM_MODULE=tintora-planted QT_PLUGIN_PATH="$E2E_TMP/user-plugins"
for ((i = 0; i < 50; i++)); do
    [[ -s $MARKER ]] && break
    sleep 0.1
done
grep -q "^planted module ran as uid=$(id -u)\$" "$MARKER" ||
    e2e_fail "a plugin in the folder QT_PLUGIN_PATH names was not loaded"
stop "a plugin in QT_PLUGIN_PATH"
echo "e2e_planted_modules: passed"
