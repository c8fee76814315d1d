#!/usr/bin/env bash
# A burst of termination signals ends the instance exactly once and in
# order: status 0, settings saved; no signal handler ever blocks.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/instance_lib.sh"

[[ -x ${INSTANCE_PEER:-} ]] || e2e_fail "INSTANCE_PEER is not set"
e2e_start_display
e2e_install_app "$TINTORA_BIN"
ini="$APP_DIR/$(basename "$APP_BIN").INI"

for signal in TERM INT HUP; do
    rm -f "$ini"
    e2e_launch
    pid=$APP_PID
    e2e_wait_window Tintora 20 >/dev/null
    sleep 0.5
    sent=$("$INSTANCE_PEER" signals "$pid" "$(kill -l "$signal")" 3000)
    e2e_wait_exit "$pid" 10 || e2e_fail "a burst of $sent SIG$signal left the instance hanging"
    e2e_assert_eq 0 "$E2E_EXIT_STATUS" "exit status after a burst of $sent SIG$signal"
    grep -q '^WinMain=' "$ini" 2>/dev/null || e2e_fail "a burst of $sent SIG$signal saved no settings"
    _e2e_log "a burst of $sent SIG$signal: one orderly exit"
done
echo "e2e_instance_signals: passed"
