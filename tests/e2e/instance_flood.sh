#!/usr/bin/env bash
# Connections that never speak: a thousand at the usual descriptor limit of
# 1,024, then a few hundred with the instance's own descriptors nearly used
# up. The instance neither spins nor stops answering, and a SIGTERM while
# the flood still holds its connections saves.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/instance_lib.sh"

[[ -x ${INSTANCE_PEER:-} ]] || e2e_fail "INSTANCE_PEER is not set"
e2e_require prlimit getconf
e2e_start_display
e2e_install_app "$TINTORA_BIN"
ini="$APP_DIR/$(basename "$APP_BIN").INI"
e2e_launch
first=$APP_PID
win=$(e2e_wait_window Tintora 20)
sock=$(instance_socket)

# limit <n>: the instance's descriptor limit.
limit() { prlimit --pid "$first" --nofile="$1:$1" || e2e_fail "prlimit failed"; }

# flood <n> <what>: n silent connections, held for 10 s; while they connect
# and for two seconds after, the instance uses less than a fifth of a CPU.
# Leaves the flood's id in flooder.
flood()
{
    local n=$1 what=$2 log i made start ticks elapsed hz
    hz=$(getconf CLK_TCK)
    log=flood-$n
    start=$(date +%s%N)
    ticks=$(instance_cpu_ticks "$first")
    e2e_spawn "$log" "$INSTANCE_PEER" flood "$sock" "$n" 10000
    flooder=$E2E_LAST_PID
    for ((i = 0; i < 300; i++)); do
        made=$(head -n1 "$E2E_OUT_DIR/$log.log" 2>/dev/null)
        [[ $made =~ ^[0-9]+$ ]] && break
        made=
        sleep 0.1
    done
    [[ -n $made ]] || e2e_fail "$what: the flood did not finish connecting"
    sleep 2
    ticks=$(($(instance_cpu_ticks "$first") - ticks))
    elapsed=$((($(date +%s%N) - start) / 1000000))
    _e2e_log "$what: $made of $n connected; the instance used $ticks ticks in $elapsed ms"
    ((ticks * 1000 * 5 < elapsed * hz)) ||
        e2e_fail "$what: the instance used $ticks ticks of CPU in $elapsed ms"
}

limit 1024
flood 1100 "a thousand silent connections"
instance_answers "$first" "$win" "a thousand silent connections"
e2e_wait_exit "$flooder" 20 || e2e_fail "the flood did not end"

# Leave the instance three free descriptors: the lowest limit below which
# three numbers are unused.
free=0 unused=0
while read -r fd; do
    while ((free < fd && unused < 3)); do
        free=$((free + 1)) unused=$((unused + 1))
    done
    ((unused == 3)) && break
    free=$((fd + 1))
done < <(find "/proc/$first/fd" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort -n)
free=$((free + 3 - unused))
limit "$free"
flood 200 "silent connections at the descriptor limit"
instance_answers "$first" "$win" "silent connections at the descriptor limit"
_e2e_alive "$flooder" || e2e_fail "the flood ended before the instance was stopped"
instance_saves_on TERM "$first" "$ini" "during a flood at the descriptor limit"
echo "e2e_instance_flood: passed"
