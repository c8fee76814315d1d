#!/usr/bin/env bash
# A second start neither reads nor writes settings: traced from its first to
# its last system call, it names no settings file at all, neither the one
# beside the program nor one in the user's configuration folder, nor the
# system folder "/etc/" that an empty settings path reaches. (Qt's own
# qtlogging.ini lookups are not ours.)
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"

e2e_require strace
e2e_start_display
e2e_install_app "$TINTORA_BIN"
ini="$APP_DIR/$(basename "$APP_BIN").INI"

e2e_launch
first=$APP_PID
e2e_wait_window Tintora 20 >/dev/null
printf '[Options]\r\nSaveSettings=1\r\nColorRed=10\r\n' >"$ini"
before=$(md5sum <"$ini")

trace=$E2E_OUT_DIR/second.strace
status=0
# LeakSanitizer cannot work under ptrace; the other tests watch for leaks.
(cd "$HOME" && ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    exec timeout 30 strace -f -qq -e trace=%file -o "$trace" "$APP_BIN") \
    >>"$E2E_OUT_DIR/app.log" 2>&1 </dev/null || status=$?
e2e_assert_eq 0 "$status" "exit status of the traced second start"
grep -q 'execve(' "$trace" || e2e_fail "strace recorded nothing"
grep -q 'openat(' "$trace" || e2e_fail "strace recorded no file opened at all"
if touched=$(grep -E '\.INI"|/tintora/|"/etc/"' "$trace"); then
    e2e_fail "the second start touched settings files: $(head -n5 <<<"$touched")"
fi
e2e_assert_eq "$before" "$(md5sum <"$ini")" "the settings file after the second start"
_e2e_alive "$first" || e2e_fail "the first instance ended"
echo "e2e_second_start: passed"
