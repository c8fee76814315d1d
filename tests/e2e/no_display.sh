#!/usr/bin/env bash
# Where no window can open, the start says in one line what is missing and
# ends with status 1 at once: no display set, one that is not there, one
# that is garbage, Wayland asked for without a compositor, and an 8-bit
# screen that Qt cannot paint on. A 16-bit screen still works, and so does a
# platform the user chose that needs no display.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/instance_lib.sh"

e2e_require Xvfb xauth xdotool timeout
e2e_install_app "$TINTORA_BIN"

# refuses <what> <expected text> <env arguments...>: the start ends within a
# second with status 1 and exactly one line on standard error.
refuses()
{
    local what=$1 expected=$2 out=$E2E_TMP/refusal start status=0 elapsed
    shift 2
    start=$(date +%s%N)
    (cd "$HOME" && exec env "$@" timeout 20 "$APP_BIN") >"$out.stdout" 2>"$out" </dev/null || status=$?
    elapsed=$((($(date +%s%N) - start) / 1000000))
    cat "$out" >>"$E2E_OUT_DIR/app.log"
    e2e_assert_eq 1 "$status" "$what: exit status"
    ((elapsed < 1000)) || e2e_fail "$what: the start took $elapsed ms to give up"
    e2e_assert_eq 1 "$(wc -l <"$out")" "$what: lines on standard error ($(head -c 300 "$out"))"
    e2e_assert_eq "tintora: $expected" "$(cat "$out")" "$what: the message"
    [[ -s $out.stdout ]] && e2e_fail "$what: output on standard output: $(head -c 200 "$out.stdout")"
    find "$HOME" "$APP_DIR" -maxdepth 1 -name 'core*' | grep -q . && e2e_fail "$what: a core file was left"
    _e2e_log "$what: $(cat "$out") ($elapsed ms)"
}

free=$(for n in $(seq 50 99); do [[ -e /tmp/.X11-unix/X$n ]] || { echo "$n"; break; }; done)
ulimit -c unlimited 2>/dev/null || true
refuses "DISPLAY unset" "no X display: DISPLAY is not set" -u DISPLAY -u QT_QPA_PLATFORM
refuses "DISPLAY empty" "no X display: DISPLAY is not set" -u QT_QPA_PLATFORM DISPLAY=
refuses "DISPLAY pointing nowhere" "cannot open display :$free" DISPLAY=":$free"
refuses "DISPLAY garbage" "cannot open display garbage" DISPLAY=garbage
refuses "xcb chosen, DISPLAY unset" "no X display: DISPLAY is not set" -u DISPLAY QT_QPA_PLATFORM=xcb
refuses "Wayland without a compositor" \
    "no Wayland compositor: cannot connect to $XDG_RUNTIME_DIR/wayland-0" -u DISPLAY -u WAYLAND_DISPLAY \
    QT_QPA_PLATFORM=wayland

# The user's own choice of platform is not second-guessed.
e2e_spawn offscreen env -u DISPLAY QT_QPA_PLATFORM=offscreen "$APP_BIN"
offscreen=$E2E_LAST_PID
sleep 1.5
_e2e_alive "$offscreen" || e2e_fail "the start on the offscreen platform the user chose ended"
kill -TERM "$offscreen"
e2e_wait_exit "$offscreen" 10 || e2e_fail "the offscreen instance did not end"
e2e_assert_eq 0 "$E2E_EXIT_STATUS" "exit status on the offscreen platform"

instance_plain_display 8
refuses "an 8-bit screen" "cannot draw on display $PLAIN_DISPLAY: it offers no TrueColor or DirectColor visual of 15 bits or more (its screen is 8 bits deep)" \
    DISPLAY="$PLAIN_DISPLAY" XAUTHORITY="$PLAIN_AUTH"

instance_plain_display 16
export DISPLAY=$PLAIN_DISPLAY XAUTHORITY=$PLAIN_AUTH
e2e_launch
pid=$APP_PID
e2e_wait_window Tintora 20 >/dev/null
sleep 0.5
_e2e_alive "$pid" || e2e_fail "the start on a 16-bit screen ended"
kill -TERM "$pid"
e2e_wait_exit "$pid" 10 || e2e_fail "the instance on the 16-bit screen did not end"
e2e_assert_eq 0 "$E2E_EXIT_STATUS" "exit status on a 16-bit screen"
echo "e2e_no_display: passed"
