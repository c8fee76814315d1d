#!/usr/bin/env bash
# Peers that vanish before their answer: one that hangs up right after its
# request, and a second start that gave up on a stopped instance. Neither
# ends the instance, which afterwards still answers and still saves.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/instance_lib.sh"

[[ -x ${INSTANCE_PEER:-} ]] || e2e_fail "INSTANCE_PEER is not set"
e2e_start_display
e2e_install_app "$TINTORA_BIN"
ini="$APP_DIR/$(basename "$APP_BIN").INI"
e2e_launch
first=$APP_PID
win=$(e2e_wait_window Tintora 20)
sock=$(instance_socket)

sent=0
for _ in $(seq 20); do
    "$INSTANCE_PEER" hangup "$sock" 2>>"$E2E_OUT_DIR/peer.log" || break
    sent=$((sent + 1))
    sleep 0.05
done
sleep 1
_e2e_alive "$first" || { e2e_wait_exit "$first" 1; e2e_fail "peers that hung up ended the instance after $sent (status $E2E_EXIT_STATUS)"; }
instance_answers "$first" "$win" "after peers that hung up"

# A second start gives up on a stopped instance; once the instance goes on,
# its answer finds nobody.
kill -STOP "$first"
e2e_launch
e2e_wait_exit "$APP_PID" 5 || e2e_fail "the second start hangs on a stopped instance"
kill -CONT "$first"
sleep 1
_e2e_alive "$first" || { e2e_wait_exit "$first" 1; e2e_fail "a second start that gave up ended the instance (status $E2E_EXIT_STATUS)"; }
instance_answers "$first" "$win" "after a second start that gave up"
instance_saves_on TERM "$first" "$ini" "after peers that vanished"
echo "e2e_instance_hangup: passed"
