# shellcheck shell=bash
# Checks on a running instance shared by the single-instance tests; source it
# after lib.sh.

# PLAIN_DISPLAY and PLAIN_AUTH are for the sourcing test.
# shellcheck disable=SC2034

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

# instance_plain_display <depth>: a bare Xvfb of that colour depth, no window
# manager; leaves its name in PLAIN_DISPLAY and the authorisation file that
# lets clients in (shared by every such display) in PLAIN_AUTH.
instance_plain_display()
{
    local depth=$1 fdfile auth cookie num i
    fdfile=$(mktemp "$E2E_TMP/displayfd.XXXXXX")
    auth=$E2E_TMP/Xauthority-plain
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    [[ -f $auth ]] || (umask 077 && : >"$auth")
    xauth -q -f "$auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie" || e2e_fail "xauth could not write $auth"
    e2e_spawn "xvfb-$depth" Xvfb -displayfd 3 -screen 0 "1024x768x$depth" -nolisten tcp -noreset \
        -auth "$auth" 3>"$fdfile"
    local xvfb=$E2E_LAST_PID
    for ((i = 0; i < 200; i++)); do
        num=$(head -n1 "$fdfile" 2>/dev/null | tr -cd '0-9')
        [[ -n $num ]] && break
        _e2e_alive "$xvfb" || e2e_fail "Xvfb at $depth bits ended at start-up"
        sleep 0.1
    done
    [[ -n $num ]] || e2e_fail "Xvfb at $depth bits gave no display number within 20 s"
    xauth -q -f "$auth" add ":$num" MIT-MAGIC-COOKIE-1 "$cookie" || e2e_fail "xauth could not add :$num"
    XAUTHORITY=$auth timeout 10 xprop -display ":$num" -root >/dev/null 2>&1 ||
        e2e_fail "cannot connect to Xvfb on :$num"
    PLAIN_AUTH=$auth
    PLAIN_DISPLAY=:$num
}
