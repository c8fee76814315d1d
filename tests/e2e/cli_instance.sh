#!/usr/bin/env bash
# The command line's requests to the window. `tintora COLOUR` with no
# instance opens the window with that colour; while one runs, it selects the
# colour there, brings the window back from the task bar and starts no
# second window. `tintora --pick` asks the running window to pick and waits,
# however long the user takes: Enter takes the pixel (status 0, the colour
# printed and copied in the format asked for), Escape changes nothing
# (status 1), and an instance that goes away ends the wait (status 1).
# (Without an instance, --pick picks on its own: see pick_alone.sh.)
# Peers that send junk, a near miss or an oversized request are dropped
# unanswered, and the instance goes on answering.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"
. "$E2E_DIR/pick_lib.sh"

[[ -x ${INSTANCE_PEER:-} ]] || e2e_fail "INSTANCE_PEER is not set"
e2e_start_display
pick_show_pattern
e2e_install_app "$TINTORA_BIN"
INI=$APP_DIR/$(basename "$APP_BIN").INI
# Centred, clear of the pixels picked below; hex texts as #RRGGBB.
printf '[Options]\r\nSaveWindowPosition=0\r\nSaveSettings=0\r\nHexNotation=HTML\r\n' >"$INI"
OUT=$E2E_TMP/out
ERR=$E2E_TMP/err

# ask <arguments...>: a start beside the running instance, to its end; its
# status in STATUS, its output in OUT and ERR.
ask()
{
    STATUS=0
    (cd "$HOME" && exec timeout 20 "$APP_BIN" "$@") >"$OUT" 2>"$ERR" </dev/null || STATUS=$?
    {
        printf '$ tintora'
        printf ' %q' "$@"
        printf ' (status %s)\n' "$STATUS"
        cat "$OUT" "$ERR"
    } >>"$E2E_OUT_DIR/asks.log"
}

# ask_in_background <arguments...>: the same, not waited for; its id in ASKER.
ask_in_background()
{
    (cd "$HOME" && exec "$APP_BIN" "$@") >"$OUT" 2>"$ERR" </dev/null &
    ASKER=$!
    _e2e_track "$ASKER"
}

# --- No instance: the window opens with the colour ---
e2e_launch 'rgb(58 123 213)'
first=$APP_PID
win=$(e2e_wait_window Tintora 20)
sleep 0.3
pick_assert_shows "$win" "58, 123, 213" "the first start's colour"

# --- An instance runs: the colour is selected there ---
win_minimize "$win"
win_watch_start
ask 'hsl(9 100% 64%)'
shown=$(win_watch_stop)
e2e_assert_eq 0 "$STATUS" "status of a colour sent to the instance ($(cat "$ERR"))"
[[ -s $OUT || -s $ERR ]] && e2e_fail "a colour sent to the instance printed: $(cat "$OUT" "$ERR")"
[[ -z $shown ]] || e2e_fail "the start that sent a colour showed a window: $(tr '\n' ' ' <<<"$shown")"
win_wait_state "$win" _NET_WM_STATE_HIDDEN no 3
e2e_assert_eq 1 "$(win_count Tintora)" "visible Tintora windows"
_e2e_alive "$first" || e2e_fail "the instance ended"
pick_assert_shows "$win" "255, 99, 71" "a colour sent to the instance"
# The hex label shows it too, in the instance's notation.
e2e_clip_set_text "before the hex copy"
win_focus "$win"
win_keys alt+e c s h
e2e_wait_clip_text "#FF6347"

ask 'rgb(1 2 3 / 25%)'
e2e_assert_eq 0 "$STATUS" "status of a colour with alpha"
e2e_assert_eq "tintora: rgb(1 2 3 / 25%): alpha 0.25 dropped; Tintora's colors are opaque" "$(cat "$ERR")" \
    "the note on a dropped alpha"
pick_assert_shows "$win" "1, 2, 3" "a colour with alpha sent to the instance"

# A colour the parser refuses goes nowhere.
ask 'rgb(255, 0%, 0)'
e2e_assert_eq 2 "$STATUS" "status of a refused colour"
e2e_assert_eq "tintora: rgb(255, 0%, 0): the comma form cannot mix numbers and percentages" "$(cat "$ERR")" \
    "a refused colour's message"
pick_assert_shows "$win" "1, 2, 3" "the colour after a refused one"

# --- Peers that are no start of ours ---
sock=$XDG_RUNTIME_DIR/tintora-x11-${DISPLAY#:}.socket
[[ -S $sock ]] || e2e_fail "no instance socket at $sock"
# peer <bytes> <expected reply> <what>
peer()
{
    local got status=0
    got=$("$INSTANCE_PEER" send "$sock" "$1" 2>>"$E2E_OUT_DIR/tools.log") || status=$?
    e2e_assert_eq 0 "$status" "$3: the peer's status (the instance kept it waiting)"
    e2e_assert_eq "$2" "$got" "$3: the instance's reply"
}
peer $'hello\n' closed "a junk line"
peer $'tintora/1 color #zzzzzz\n' closed "a colour that is none"
peer $'tintora/2 color #102030\n' closed "a later version"
peer "$(head -c 5000 /dev/zero | tr '\0' x)" closed "an oversized request"
peer "$(printf 'tintora/1 color #10203%s\n' "$(head -c 1100 /dev/zero | tr '\0' 0)")" closed "an oversized colour"
peer "$(printf 'tintora/1 color #10203%s\n' "$(head -c 200 /dev/zero | tr '\0' 0)")" closed "a long colour"
# "{q}", and "{r}" with a line break: no templates.
peer $'tintora/1 pick-template e3F9\n' closed "a template that is not valid"
peer $'tintora/1 pick-template e3J9Cg==\n' closed "a template with a line break"
pick_assert_shows "$win" "1, 2, 3" "the colour after the junk"
# The protocol as written, by hand.
peer $'tintora/1 color #102030\n' ok "a colour by hand"
pick_assert_shows "$win" "16, 32, 48" "a colour sent by hand"
peer $'activate\n' ok "the old activation"
ask '#3A7BD5'
e2e_assert_eq 0 "$STATUS" "status of a colour after the junk"
pick_assert_shows "$win" "58, 123, 213" "a colour after the junk"

# --- --pick against the running instance ---
# Enter, after longer than any time limit of the socket: the wait is the user's.
ask_in_background --pick --format css-rgb
pick_wait_loupe "--pick in css-rgb"
pick_move 100 200
sleep 3
_e2e_alive "$ASKER" || e2e_fail "--pick ended while the user was still picking: $(cat "$ERR")"
pick_keys Return
e2e_wait_exit "$ASKER" 10 || e2e_fail "--pick did not end once the pixel was taken"
e2e_assert_eq 0 "$E2E_EXIT_STATUS" "status of --pick taken by Enter ($(cat "$ERR"))"
read -r r g b <<<"$(pattern_rgb 100 200 | tr -d ,)"
e2e_assert_eq "rgb($r $g $b)" "$(cat "$OUT")" "what --pick --format css-rgb printed"
pick_wait_done
e2e_assert_clip_text "rgb($r $g $b)"
pick_assert_shows "$win" "$(pattern_rgb 100 200)" "the window after --pick"

# Without a format, the hex copy text in the window's notation.
ask_in_background --pick
pick_wait_loupe "--pick"
pick_move 1201 903
pick_keys Return
e2e_wait_exit "$ASKER" 10 || e2e_fail "--pick did not end"
e2e_assert_eq 0 "$E2E_EXIT_STATUS" "status of --pick ($(cat "$ERR"))"
e2e_assert_eq "$(pattern_html 1201 903)" "$(cat "$OUT")" "what --pick printed"
pick_wait_done
e2e_assert_clip_text "$(pattern_html 1201 903)"

# Escape changes nothing.
e2e_clip_set_text "kept through Escape"
ini_before=$(md5sum <"$INI")
ask_in_background --pick --format html
pick_wait_loupe "--pick cancelled"
pick_move 300 300
pick_keys Escape
e2e_wait_exit "$ASKER" 10 || e2e_fail "--pick did not end on Escape"
e2e_assert_eq 1 "$E2E_EXIT_STATUS" "status of --pick cancelled"
[[ -s $OUT ]] && e2e_fail "a cancelled --pick printed: $(cat "$OUT")"
pick_wait_done
e2e_assert_clip_text "kept through Escape"
e2e_assert_eq "$ini_before" "$(md5sum <"$INI")" "the settings file after a cancelled --pick"
pick_assert_shows "$win" "$(pattern_rgb 1201 903)" "the window after a cancelled --pick"

# One pick at a time: a second --pick while one runs is told so.
ask_in_background --pick
first_asker=$ASKER
pick_wait_loupe "the first of two --pick"
ask --pick
e2e_assert_eq 1 "$STATUS" "status of a --pick while one runs"
e2e_assert_eq "tintora: the running Tintora is busy: a pick or a dialog is under way" "$(cat "$ERR")" \
    "a --pick while one runs"
_e2e_alive "$first_asker" || e2e_fail "the first --pick ended when a second came"
# The instance goes away while its pick runs: the wait ends.
kill -KILL "$first"
e2e_wait_exit "$first_asker" 5 || e2e_fail "--pick still waits for an instance that has gone"
e2e_assert_eq 1 "$E2E_EXIT_STATUS" "status of --pick whose instance went away"
grep -q 'did not answer the pick' "$ERR" || e2e_fail "--pick whose instance went away says: $(cat "$ERR")"
e2e_wait_exit "$first" 5 || e2e_fail "the killed instance still runs"
main_assert_no_reports
echo "e2e_cli_instance: passed"
