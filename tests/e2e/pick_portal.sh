#!/usr/bin/env bash
# The desktop portal's PickColor, against a fake portal of the tests on a
# private session bus: every byte b comes back exactly from b/255 and from
# values a float's rounding moves away from it (through the program's own
# portal client). In the program on a Wayland session, a table of the
# portal's answers and failures, each met once from the menu and once by
# `tintora --pick` beside the running window: a colour is taken as if typed
# (and printed); a cancel (response 1, or 2 without a colour) changes
# nothing, shows no box and ends --pick with 1 and one line; a failure (an
# error reply, a missing interface, a malformed answer, an old portal, none)
# changes nothing, shows a box from the menu, and from --pick is one line on
# its standard error, status 1, no box. Nothing of D-Bus is touched before
# the first pick.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_require dbus-daemon dbus-send
for bin in "$FAKE_PORTAL_BIN" "$PORTAL_PROBE_BIN" "$PORTAL_MODULE"; do
    [[ -x $bin || -r $bin ]] || e2e_fail "missing $bin"
done

# A session bus of the test's own, on which only the fake may be the portal.
e2e_start_bus org.freedesktop.portal.Desktop

FAKE_PID=
# fake_portal <script lines> [options]: (re)starts the fake with a script.
fake_portal()
{
    local script=$E2E_TMP/portal-script.$RANDOM i
    printf '%s\n' "$1" >"$script"
    shift
    [[ -n $FAKE_PID ]] && { _e2e_stop "$FAKE_PID" && _e2e_untrack "$FAKE_PID"; }
    : >"$E2E_OUT_DIR/fake_portal.log"
    e2e_spawn fake_portal "$FAKE_PORTAL_BIN" --log "$E2E_OUT_DIR/portal-calls.log" "$@" "$script"
    FAKE_PID=$E2E_LAST_PID
    for ((i = 0; i < 100; i++)); do
        grep -q '^ready' "$E2E_OUT_DIR/fake_portal.log" && return 0
        _e2e_alive "$FAKE_PID" || break
        sleep 0.05
    done
    e2e_fail "the fake portal did not start: $(tail -n3 "$E2E_OUT_DIR/fake_portal.log")"
}
no_portal()
{
    [[ -n $FAKE_PID ]] && { _e2e_stop "$FAKE_PID" && _e2e_untrack "$FAKE_PID"; }
    FAKE_PID=
}

# probe <expectation lines>: the program's portal client, from a folder that
# holds it and the module, as an installation does.
PROBE_DIR=$E2E_TMP/probe
mkdir -p "$PROBE_DIR"
cp "$PORTAL_PROBE_BIN" "$PROBE_DIR/portal_probe" || e2e_fail "cannot copy the probe"
cp "$PORTAL_MODULE" "$PROBE_DIR/" || e2e_fail "cannot copy the portal module"
probe()
{
    local expect=$E2E_TMP/expect.$RANDOM
    printf '%s\n' "$1" >"$expect"
    QT_QPA_PLATFORM=offscreen "$PROBE_DIR/portal_probe" "$expect" >>"$E2E_OUT_DIR/probe.log" 2>&1 ||
        e2e_fail "$2: $(grep -v '^[0-9]* picks' "$E2E_OUT_DIR/probe.log" | tail -n5 | tr '\n' ' ')"
    _e2e_log "$2: $(tail -n1 "$E2E_OUT_DIR/probe.log")"
}

# --- the client against the fake, pick by pick ---
fake_portal 'sweep'
probe 'sweep' "every byte, 1792 picks"
fake_portal "$(printf '%s\n' 'color 1 0.5019607843137255 0' 'color 0x1.01010101p-1 0.50196 0.501960813999176' \
    'color -0.01 1.02 0.999' cancel other fail nocolor badcolor othercolor silent 'color 0 0 1')"
probe "$(printf '%s\n' 'rgb 255 128 0' 'rgb 128 128 128' 'rgb 0 255 255' cancelled cancelled failed failed \
    failed failed close 'rgb 0 0 255')" "answers, cancels and errors"
grep -q '^close /org/freedesktop/portal/desktop/request/' "$E2E_OUT_DIR/portal-calls.log" ||
    e2e_fail "an abandoned pick did not close its request"
grep -q '^pick tintora' "$E2E_OUT_DIR/portal-calls.log" || e2e_fail "the picks carry no handle token"
named=$(grep '^pick ' "$E2E_OUT_DIR/portal-calls.log" | grep -v '^pick tintora[0-9]* -$' | head -n1)
[[ -z $named ]] || e2e_fail "a pick without a window named a parent: $named"
fake_portal 'color 0 0 0' --version 1
probe 'tooold' "a version 1 portal"
fake_portal 'color 0 0 0' --no-screenshot
probe 'noportal' "a portal without the screenshot interface"
no_portal
probe 'noportal' "no portal at all"
DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_TMP/no-bus probe 'nobus' "no session bus"

# --- the program on a Wayland session ---
e2e_start_display
e2e_install_app "$TINTORA_BIN"
cp "$PORTAL_MODULE" "$APP_DIR/" || e2e_fail "cannot install the portal module beside the program"
INI=$APP_DIR/$(basename "$APP_BIN").INI
printf '[Options]\r\nSaveWindowPosition=0\r\nHexNotation=HTML\r\n' >"$INI"
export WAYLAND_DISPLAY=wayland-tintora-test XDG_SESSION_TYPE=wayland
fake_portal "$(printf '%s\n' 'color 0.50196 0.2 1')"
# Nothing of ours touches D-Bus at start: the portal is not asked and the
# portal module is not loaded. (Qt itself looks for the accessibility bus
# and a global menu on the session bus at every start, as a bare Qt window
# does; a portal pick later uses that same connection.)
: >"$E2E_OUT_DIR/portal-calls.log"
e2e_launch
win=$(e2e_wait_window Tintora 20)
sleep 1
[[ -s $E2E_OUT_DIR/portal-calls.log ]] &&
    e2e_fail "the portal was asked at start: $(head -n3 "$E2E_OUT_DIR/portal-calls.log" | tr '\n' ' ')"
grep -q 'tintora-portal.so' "/proc/$APP_PID/maps" && e2e_fail "the portal module is loaded before any pick"

# shows <R, G, B> <what>: through Edit > Copy > Selected Color > RGB Values.
shows()
{
    win_focus "$win"
    e2e_clip_set_text "before reading $2"
    win_keys alt+e c s r
    e2e_wait_clip_text "$1"
}

picks() { grep -c '^pick ' "$E2E_OUT_DIR/portal-calls.log"; }

# pick <what>: Ctrl+Shift+P and the fake's next answer.
pick()
{
    local before
    before=$(picks)
    win_focus "$win"
    timeout 10 xdotool key ctrl+shift+p >>"$E2E_OUT_DIR/tools.log" 2>&1
    for ((i = 0; i < 100; i++)); do
        (($(picks) > before)) && break
        sleep 0.05
    done
    (($(picks) > before)) || e2e_fail "$1: the portal was not asked"
    sleep 0.5
}

app_windows() { timeout 5 xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Tintora$' 2>/dev/null | wc -l; }

# message <words> <what> <shot> [log lines before]: a message box whose text
# (as the program also writes it to its log) has these words; closes it.
message()
{
    local since=${4:-0}
    for ((i = 0; i < 50; i++)); do
        (($(app_windows) >= 2)) && break
        sleep 0.1
    done
    (($(app_windows) >= 2)) || e2e_fail "$2: no message box"
    tail -n +$((since + 1)) "$E2E_OUT_DIR/app.log" | grep -q "tintora: .*$1" ||
        e2e_fail "$2: the message does not say '$1'"
    e2e_screenshot "message-$3.png" >/dev/null
    timeout 10 xdotool key Return >>"$E2E_OUT_DIR/tools.log" 2>&1
    for ((i = 0; i < 50; i++)); do
        (($(app_windows) == 1)) && break
        sleep 0.1
    done
    (($(app_windows) == 1)) || e2e_fail "$2: the message box did not close"
}

# no_box <what>: the window stays alone for a moment.
no_box()
{
    sleep 0.5
    (($(app_windows) == 1)) || e2e_fail "$1: a message box showed"
}

# portal <setup> <answer>: the fake with this answer for both picks of a
# row ("fake"), an old one ("old"), one without the screenshot interface
# ("bare") or none at all ("none").
portal()
{
    case $1 in
    fake) fake_portal "$(printf '%s\n' "$2" "$2")" ;;
    old) fake_portal "$(printf '%s\n' "$2" "$2")" --version 1 ;;
    bare) fake_portal "$(printf '%s\n' "$2" "$2")" --no-screenshot ;;
    none) no_portal ;;
    esac
}

# The table: setup | answer | from the menu: the colour then shown, or
# "cancel", or "box:<words>" | --pick: status | its standard output |
# words of its one line on standard error ("-": none).
ROWS=(
    "fake|color 0.50196 0.2 1|128, 51, 255|0|#8033FF|-"
    "fake|cancel|cancel|1|-|the pick was cancelled"
    "fake|other|cancel|1|-|the pick was cancelled"
    "fake|fail|box:could not pick a color.*refuses this call|1|-|could not pick a color.*refuses this call"
    "fake|nocolor|box:answered no color|1|-|answered no color"
    "fake|badcolor|box:not three numbers|1|-|not three numbers"
    "fake|othercolor|box:response 2|1|-|response 2"
    "fake|color nan 0 0|box:no number|1|-|no number"
    "old|color 0 0 0|box:too old to pick colors|1|-|too old to pick colors"
    "bare|color 0 0 0|box:needs the desktop portal|1|-|needs the desktop portal"
    "none|-|box:needs the desktop portal|1|-|needs the desktop portal"
)
OUT=$E2E_TMP/out
ERR=$E2E_TMP/err
shown="0, 0, 0"
row=0
for entry in "${ROWS[@]}"; do
    IFS='|' read -r setup answer menu status out words <<<"$entry"
    row=$((row + 1))
    what="row $row ($setup, $answer)"
    _e2e_log "$what"
    portal "$setup" "$answer"

    # From the menu's shortcut.
    ini_before=$(md5sum <"$INI")
    e2e_clip_set_text "kept through $what"
    before=$(picks)
    log_lines=$(wc -l <"$E2E_OUT_DIR/app.log")
    win_focus "$win"
    timeout 10 xdotool key ctrl+shift+p >>"$E2E_OUT_DIR/tools.log" 2>&1
    case $menu in
    box:*)
        message "${menu#box:}" "$what from the menu" "$row" "$log_lines"
        ;;
    cancel)
        for ((i = 0; i < 100; i++)); do
            (($(picks) > before)) && break
            sleep 0.05
        done
        (($(picks) > before)) || e2e_fail "$what: the portal was not asked"
        no_box "$what from the menu"
        ;;
    *)
        shows "$menu" "$what from the menu"
        shown=$menu
        ;;
    esac
    [[ $menu == "$shown" ]] || e2e_assert_clip_text "kept through $what"
    [[ $menu == "$shown" ]] || [[ $(md5sum <"$INI") == "$ini_before" ]] ||
        e2e_fail "$what: the settings file changed"
    shows "$shown" "$what, the window after the menu's pick"

    # From the command line, beside the running window.
    e2e_clip_set_text "kept through $what on the command line"
    got=0
    (cd "$HOME" && exec timeout 20 "$APP_BIN" --pick) >"$OUT" 2>"$ERR" </dev/null || got=$?
    e2e_assert_eq "$status" "$got" "$what: the status of --pick ($(cat "$ERR"))"
    if [[ $out == - ]]; then
        [[ -s $OUT ]] && e2e_fail "$what: --pick printed '$(cat "$OUT")'"
        e2e_assert_clip_text "kept through $what on the command line"
    else
        e2e_assert_eq "$out" "$(cat "$OUT")" "$what: what --pick printed"
        e2e_wait_clip_text "$out"
    fi
    if [[ $words == - ]]; then
        [[ -s $ERR ]] && e2e_fail "$what: --pick said '$(cat "$ERR")'"
    else
        e2e_assert_eq 1 "$(wc -l <"$ERR")" "$what: lines --pick wrote on standard error ($(cat "$ERR"))"
        grep -q "^tintora: .*$words" "$ERR" || e2e_fail "$what: --pick said '$(cat "$ERR")', not '$words'"
    fi
    no_box "$what on the command line"
done
# The portal's dialog belongs over the main window.
grep -q "^pick tintora[0-9]* x11:$(printf '%x' "$win")\$" "$E2E_OUT_DIR/portal-calls.log" ||
    e2e_fail "the pick did not name window $(printf '%x' "$win") as its parent: $(grep '^pick' \
        "$E2E_OUT_DIR/portal-calls.log" | tail -n1)"
grep -q '^get version' "$E2E_OUT_DIR/portal-calls.log" || e2e_fail "the portal's version was not asked"
grep -q 'tintora-portal.so' "/proc/$APP_PID/maps" || e2e_fail "the portal module is not loaded after a pick"

# Copy on Pick: the hex text at once.
fake_portal 'color 0.50196 0.50196 0.50196'
win_focus "$win"
win_keys alt+o c
e2e_clip_set_text "before the copying pick"
pick "the copying pick"
e2e_wait_clip_text "#808080"
shows "128, 128, 128" "after the copying pick"
main_assert_no_reports
echo "e2e_pick_portal: passed"
