#!/usr/bin/env bash
# The exit save under SIGKILL: the real program is started, changes its
# colour, notation and always-on-top, is closed by File > Exit and is killed
# at a random moment of its exit save, round after round. Every file left
# must hold the old settings or the new, entirely: never a mix of old and new
# keys, never a torn file. A temporary file a kill left behind must be gone
# once the next start's window is up, when it is older than a few seconds.
#
# KILL_LOOP_ROUNDS (default 30) sets the number of rounds; make endurance
# runs 500 through bench/settings-kill-loop.
#
# The kills aim at the save: the program's File > Exit is timed once without
# a kill, and each later kill falls between the latest one that still found
# the old file and the earliest one that found the new. A large comment in
# the file makes every write of it take long enough to be cut short.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

rounds=${KILL_LOOP_ROUNDS:-30}
[[ $rounds =~ ^[0-9]+$ ]] && ((rounds >= 2)) || e2e_fail "KILL_LOOP_ROUNDS must be a number of at least 2"
e2e_require python3
e2e_start_display
e2e_install_app "$TINTORA_BIN"
ini=$APP_DIR/$(basename "$APP_BIN").INI

# The settings this file holds, as "red green blue notation top", and the
# digest of every other byte of it; "torn" when it cannot be read as ours.
ini_state()
{
    python3 - "$1" <<'PY'
import hashlib, re, sys
try:
    data = open(sys.argv[1], 'rb').read()
except OSError:
    print('torn no file'); sys.exit()
keys = {}
rest = hashlib.sha256()
section = None
for line in re.split(rb'\r\n|\r|\n', data):
    m = re.match(rb'^\[(.*)\]$', line)
    if m:
        section = m.group(1)
    if section == b'Recent' and line:
        # The recent colours change as a colour is typed, before the exit
        # save: whole entries only, but not part of the rest.
        if not m and not re.match(rb'^Color([1-9]|1[0-6])=(#[0-9A-F]{6})?$', line):
            print('torn recent', line.decode('latin-1')); sys.exit()
        continue
    m = re.match(rb'^(ColorRed|ColorGreen|ColorBlue|HexNotation|AlwaysOnTop|WinMain)=(.*)$', line)
    if m and section == (b'Settings' if m.group(1) == b'WinMain' else b'Options'):
        if m.group(1) in keys:
            print('torn', m.group(1).decode(), 'twice'); sys.exit()
        keys[m.group(1)] = m.group(2).decode('latin-1')
    else:
        rest.update(line + b'\n')
wanted = ['ColorRed', 'ColorGreen', 'ColorBlue', 'HexNotation', 'AlwaysOnTop', 'WinMain']
missing = [k for k in wanted if k.encode() not in keys]
if missing:
    print('torn missing', ','.join(missing)); sys.exit()
if not re.match(r'^-?\d+, -?\d+, \d+, \d+$', keys[b'WinMain']):
    print('torn WinMain', keys[b'WinMain']); sys.exit()
print(' '.join(keys[k.encode()] or '-' for k in wanted[:5]), rest.hexdigest())
PY
}

# Files beside the program that are neither the program nor its settings.
extras() { find "$APP_DIR" -mindepth 1 -maxdepth 1 ! -name "$(basename "$APP_BIN")" ! -name "$(basename "$ini")" -printf '%f\n'; }

# A settings file with the keys and a long comment at its end.
{
    printf '[Options]\r\nColorRed=0\r\nColorGreen=0\r\nColorBlue=0\r\nHexNotation=\r\nAlwaysOnTop=0\r\n'
    printf '[Settings]\r\nWinMain=3000, 2250, 4695, 3495\r\n[Notes]\r\n'
    for ((i = 0; i < 2000; i++)); do
        printf '; %04d %s\r\n' "$i" "padding that makes every write of the file take a while, padding padding padding padding padding padding padding padding padding padding padding padding padding padding padding padding padding padding padding padding padding padding padding padding padding padding"
    done
} >"$ini"
initial=$(ini_state "$ini")
[[ $initial == "0 0 0 - 0 "* ]] || e2e_fail "the first settings file reads as '$initial'"
digest=${initial##* }

now_ms() { local t=${EPOCHREALTIME/./}; printf '%s\n' $((t / 1000)); }

# start_round: starts the program and checks that stale temporaries went.
start_round()
{
    local launched stale=() f m
    launched=$(date +%s)
    for f in $(extras); do
        m=$(stat -c %Y "$APP_DIR/$f") || continue
        ((m < launched - 6)) && stale+=("$f")
    done
    e2e_launch
    win=$(e2e_wait_window Tintora 30)
    for f in "${stale[@]}"; do
        [[ -e $APP_DIR/$f ]] && e2e_fail "round $round: the start left the stale temporary $f ($(stat -c '%y' "$APP_DIR/$f"))"
    done
}

# change_settings <r> <g> <b> <notation key> <toggle top> <notation now>
change_settings()
{
    local hex
    # The hex box reads its text in the notation it shows.
    if [[ $6 == VB ]]; then
        hex=$(printf '%02X%02X%02X' "$3" "$2" "$1")
    else
        hex=$(printf '%02X%02X%02X' "$1" "$2" "$3")
    fi
    win_focus "$win"
    timeout 30 xdotool key --delay 25 Tab Tab Tab Tab Tab Tab Tab >>"$E2E_OUT_DIR/tools.log" 2>&1 ||
        e2e_fail "cannot tab to the hex box"
    timeout 30 xdotool type --delay 25 "$hex" >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "cannot type $hex"
    timeout 30 xdotool key Return >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "cannot press Enter"
    # Enter stores the colour among the recent ones, a write of this large
    # file: the menu keys wait for it, lest they reach the window before the
    # menu opens.
    local stored i
    stored=$(printf 'Color1=#%02X%02X%02X' "$1" "$2" "$3")
    for ((i = 0; i < 100; i++)); do
        tr -d '\r' <"$ini" | grep -qxF "$stored" && break
        sleep 0.05
    done
    tr -d '\r' <"$ini" | grep -qxF "$stored" || e2e_fail "Enter did not put $stored among the recent colours"
    timeout 30 xdotool key --delay 40 alt+o h "$4" >>"$E2E_OUT_DIR/tools.log" 2>&1 ||
        e2e_fail "cannot choose a notation"
    if (($5)); then
        timeout 30 xdotool key --delay 40 alt+o t >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "cannot toggle Always on Top"
    fi
}

declare -A outcomes=([old]=0 [new]=0 [mix]=0 [torn]=0)
old_state=${initial% *}
latest_old=-1 earliest_new=-1 exit_ms=0
notations=(h v n)
notation_values=(HTML VB -)
for ((round = 0; round <= rounds; round++)); do
    read -r r0 g0 b0 n0 t0 <<<"$old_state"
    # Every key differs from the one in the file.
    r=$(((r0 + 1 + RANDOM % 255) % 256)) g=$(((g0 + 1 + RANDOM % 255) % 256)) b=$(((b0 + 1 + RANDOM % 255) % 256))
    for i in 0 1 2; do [[ ${notation_values[i]} == "$n0" ]] && break; done
    i=$(((i + 1 + RANDOM % 2) % 3))
    [[ $n0 != HTML && $n0 != VB && $n0 != - ]] && i=$((RANDOM % 3))
    t=$((t0 == 0 ? 1 : 0))
    new_state="$r $g $b ${notation_values[i]} $t"

    start_round
    change_settings "$r" "$g" "$b" "${notations[i]}" $((t != t0)) "$n0"
    win_focus "$win"
    if ((round == 0)); then
        # The first round times File > Exit to its end, without a kill.
        start=$(now_ms)
        timeout 10 xdotool key --delay 10 alt+f x >>"$E2E_OUT_DIR/tools.log" 2>&1
        e2e_wait_exit "$APP_PID" 20 || e2e_fail "File > Exit did not end the program"
        exit_ms=$(($(now_ms) - start))
        e2e_assert_eq 0 "$E2E_EXIT_STATUS" "exit status after File > Exit"
        earliest_new=$exit_ms
        kind=timed
    else
        lo=$latest_old hi=$earliest_new
        ((lo > hi)) && { lo=$earliest_new hi=$latest_old; }
        lo=$((lo - 30)) hi=$((hi + 30))
        ((lo < 0)) && lo=0
        delay=$((lo + RANDOM % (hi - lo + 1)))
        # Timed from the keys' start, so that a kill may come before they
        # arrive as well as after the save.
        start=$(now_ms)
        timeout 10 xdotool key --delay 10 alt+f x >>"$E2E_OUT_DIR/tools.log" 2>&1 &
        keys=$!
        while (($(now_ms) - start < delay)); do :; done
        kill -KILL "$APP_PID" 2>/dev/null
        wait "$keys"
        e2e_wait_exit "$APP_PID" 20 || e2e_fail "the program outlived SIGKILL"
        kind=killed
    fi

    state=$(ini_state "$ini")
    if [[ $state == torn* ]]; then
        outcome=torn
    elif [[ ${state##* } != "$digest" ]]; then
        outcome=torn state="$state (the rest of the file changed)"
    elif [[ ${state% *} == "$new_state" ]]; then
        outcome=new
    elif [[ ${state% *} == "$old_state" ]]; then
        outcome=old
    else
        outcome=mix
    fi
    ((round == 0)) && [[ $outcome != new ]] && e2e_fail "a clean File > Exit left '$state', not '$new_state'"
    if ((round > 0)); then
        ((outcomes[$outcome]++))
        [[ $outcome == old ]] && ((delay > latest_old)) && latest_old=$delay
        [[ $outcome == new ]] && ((delay < earliest_new)) && earliest_new=$delay
    fi
    printf 'round %d: %s after %s ms (%s): was "%s", meant "%s", holds "%s"; left: %s\n' "$round" "$outcome" \
        "${delay:-$exit_ms}" "$kind" "$old_state" "$new_state" "${state% *}" "$(extras | tr '\n' ' ')" \
        >>"$E2E_OUT_DIR/rounds.txt"
    if [[ $outcome == torn ]]; then
        cp "$ini" "$E2E_OUT_DIR/torn-$round.INI" 2>/dev/null
        e2e_fail "round $round: the settings file is torn: $state"
    fi
    old_state=${state% *}
    delay=
done

# Once more, after the temporaries have aged: none may be left.
sleep 6
start_round
leftover=$(extras | tr '\n' ' ')
[[ -z $leftover ]] || e2e_fail "temporaries left after the last start: $leftover"
win_focus "$win"
win_keys alt+f x
e2e_wait_exit "$APP_PID" 20 || e2e_fail "File > Exit did not end the program"

summary="old ${outcomes[old]}, new ${outcomes[new]}, mix ${outcomes[mix]}, torn ${outcomes[torn]} of $rounds kills (exit takes $exit_ms ms; kills aimed at $latest_old..$earliest_new ms)"
printf '%s\n' "$summary" | tee -a "$E2E_OUT_DIR/rounds.txt"
((outcomes[mix] == 0)) || e2e_fail "$((outcomes[mix])) kills left a mix of old and new settings: $summary (see rounds.txt)"
# Kills that all came too early or too late would prove nothing.
((outcomes[old] > 0 && outcomes[new] > 0)) || e2e_fail "the kills never fell into the save: $summary"
main_assert_no_reports
echo "e2e_settings_kill: passed"
