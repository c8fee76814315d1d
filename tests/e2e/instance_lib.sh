# shellcheck shell=bash
# Checks on a running instance shared by the single-instance tests; source it
# after lib.sh.

# instance_socket [folder]: the running instance's socket in that folder
# (the runtime folder by default) or below it.
instance_socket()
{
    local folder=${1:-$XDG_RUNTIME_DIR} sock
    sock=$(find "$folder" -maxdepth 3 -name 'tintora*.socket' -type s 2>/dev/null | head -n1)
    [[ -n $sock ]] || e2e_fail "no instance socket in $folder"
    printf '%s\n' "$sock"
}

# instance_cpu_ticks <pid>: user and system time the process used so far.
instance_cpu_ticks()
{
    local stat
    stat=$(sed -E 's/^.*\) //' "/proc/$1/stat" 2>/dev/null) || e2e_fail "process $1 has gone"
    read -r -a fields <<<"$stat"
    printf '%s\n' $((fields[11] + fields[12]))
}

# instance_idles <pid> <what>: the process uses less than a tenth of a CPU
# over two seconds.
instance_idles()
{
    local before after hz
    hz=$(getconf CLK_TCK)
    before=$(instance_cpu_ticks "$1")
    sleep 2
    after=$(instance_cpu_ticks "$1")
    ((after - before < hz / 5)) || e2e_fail "$2: the instance used $((after - before)) ticks of CPU in 2 s"
}

# instance_answers <pid> <win> <what>: the instance is alive, and a second
# start brings its minimised window back and ends, within 2 s.
instance_answers()
{
    local pid=$1 win=$2 what=$3 start elapsed i
    _e2e_alive "$pid" || e2e_fail "$what: the instance ended"
    xdotool windowminimize --sync "$win"
    start=$(date +%s%N)
    e2e_launch
    e2e_wait_exit "$APP_PID" 10 || e2e_fail "$what: the second start did not end"
    elapsed=$((($(date +%s%N) - start) / 1000000))
    e2e_assert_eq 0 "$E2E_EXIT_STATUS" "$what: exit status of the second start"
    ((elapsed < 2000)) || e2e_fail "$what: the second start took $elapsed ms"
    for ((i = 0; i < 30; i++)); do
        xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN || break
        sleep 0.1
    done
    xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN &&
        e2e_fail "$what: the second start did not reach the instance"
    _e2e_alive "$pid" || e2e_fail "$what: the instance ended"
}

# instance_saves_on <signal> <pid> <ini> <what>: the signal ends the instance
# with status 0 and the settings saved.
instance_saves_on()
{
    local signal=$1 pid=$2 ini=$3 what=$4
    rm -f "$ini"
    kill -"$signal" "$pid" || e2e_fail "$what: cannot signal $pid"
    e2e_wait_exit "$pid" 10 || e2e_fail "$what: SIG$signal did not end the instance"
    e2e_assert_eq 0 "$E2E_EXIT_STATUS" "$what: exit status after SIG$signal"
    grep -q '^WinMain=' "$ini" 2>/dev/null || e2e_fail "$what: SIG$signal saved no settings"
}
