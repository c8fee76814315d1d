#!/usr/bin/env bash
# What others leave or take cannot keep Tintora from running as one
# instance: a stale lock whose process id now belongs to another program
# called tintora, and the temporary folder's name taken by another user when
# there is no runtime folder.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/instance_lib.sh"

e2e_require setpriv
e2e_start_display
e2e_install_app "$TINTORA_BIN"

# A crash leaves lock and socket; the lock then names a live process of the
# same program name.
e2e_launch
crashed=$APP_PID
e2e_wait_window Tintora 20 >/dev/null
kill -KILL "$crashed"
e2e_wait_exit "$crashed" 5 || e2e_fail "the first instance did not die"
lock=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'tintora*.lock' | head -n1)
[[ -n $lock ]] || e2e_fail "the crash left no lock file"
mkdir -p "$E2E_TMP/other"
cp "$(command -v sleep)" "$E2E_TMP/other/tintora"
e2e_spawn other "$E2E_TMP/other/tintora" 300
other=$E2E_LAST_PID
printf '%s\ntintora\n%s\n' "$other" "$(hostname)" >"$lock"
e2e_launch
taker=$APP_PID
win=$(e2e_wait_window Tintora 20)
sleep 0.5
_e2e_alive "$taker" || e2e_fail "a stale lock naming another live tintora kept the start from running"
instance_answers "$taker" "$win" "after taking over a stale lock"
kill -TERM "$taker"
e2e_wait_exit "$taker" 10 || e2e_fail "the instance did not end"

# No runtime folder, and another user holds the temporary folder's name.
squatter=nobody
[[ $(id -u) == 0 ]] || e2e_fail "squatting as another user ($squatter) takes root"
id "$squatter" >/dev/null 2>&1 || e2e_fail "no user $squatter to squat with"
chmod 0711 "$E2E_TMP"
shared=$E2E_TMP/shared-tmp
mkdir -m 1777 "$shared"
setpriv --reuid="$squatter" --regid="$(id -g "$squatter")" --clear-groups \
    mkdir -m 0777 "$shared/tintora-$(id -u)" || e2e_fail "$squatter could not squat the folder"
unset XDG_RUNTIME_DIR
export TMPDIR=$shared
e2e_launch
first=$APP_PID
win=$(e2e_wait_window Tintora 20)
sock=$(instance_socket "$HOME/.cache")
[[ $(stat -c %U "$sock") == "$(id -un)" ]] || e2e_fail "the socket belongs to someone else"
[[ $(stat -c %a "$(dirname "$sock")") == 700 ]] || e2e_fail "the socket's folder is open to others"
instance_answers "$first" "$win" "with the temporary folder squatted"
e2e_assert_eq 1 "$(xdotool search --onlyvisible --name '^Tintora$' | wc -l)" "visible Tintora windows"
echo "e2e_instance_takeover: passed"
