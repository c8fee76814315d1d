#!/usr/bin/env bash
# The command line in shell pipes, with no display: --print reads colours
# from standard input one a line and writes each as soon as it is read (a
# slow pipe gets every answer before the next line is sent); a line with no
# colour is one line on standard error naming it and status 2 after the
# rest; several formats are separated by tabs; a user format of the settings
# file beside the program is found by its name; --json writes one object a
# line; --contrast --require gates the status; a write error on standard
# output (a full disk, a closed pipe) is one line on standard error and
# status 1; piped output carries no terminal colours.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"

e2e_require timeout mkfifo
e2e_install_app "$TINTORA_BIN"
ini="$APP_DIR/$(basename "$APP_BIN").INI"
OUT=$E2E_TMP/out
ERR=$E2E_TMP/err

# run <arguments...> [< input]: the program with no display; STATUS, OUT, ERR.
run()
{
    STATUS=0
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$APP_BIN" "$@" >"$OUT" 2>"$ERR" || STATUS=$?
}

# A slow pipe: each line's answer is there before the next line is written.
fifo=$E2E_TMP/colours
mkfifo "$fifo"
env -u DISPLAY timeout 30 "$APP_BIN" --print html,css-rgb <"$fifo" >"$OUT" 2>"$ERR" &
reader=$!
exec 7>"$fifo"
wait_lines()
{
    local i
    for ((i = 0; i < 100; i++)); do
        (($(wc -l <"$OUT") >= $1)) && return 0
        sleep 0.1
    done
    e2e_fail "after line $1 was sent, the output holds: $(cat "$OUT")"
}
printf 'red\n' >&7
wait_lines 1
printf '\n#3a7bd5\n' >&7
wait_lines 2
printf 'no colour here\n' >&7
printf 'background: #fff;\n' >&7
wait_lines 3
exec 7>&-
STATUS=0
wait "$reader" || STATUS=$?
e2e_assert_eq 2 "$STATUS" "status after a line with no colour"
e2e_assert_eq $'#FF0000\trgb(255 0 0)\n#3A7BD5\trgb(58 123 213)\n#FFFFFF\trgb(255 255 255)' "$(cat "$OUT")" \
    "what the slow pipe got"
e2e_assert_eq 1 "$(wc -l <"$ERR")" "lines on standard error ($(cat "$ERR"))"
[[ $(cat "$ERR") == "tintora: line 4: "* ]] || e2e_fail "the warning names no line 4: $(cat "$ERR")"

# '-' reads standard input too; blank input is nothing, status 0.
run --print vb - </dev/null
e2e_assert_eq 0 "$STATUS" "status of --print vb - with no input"
[[ -s $OUT || -s $ERR ]] && e2e_fail "--print vb - with no input wrote something"

# Several formats, and a user format by its name.
printf '[UserFormats]\r\nName1=WinForms\r\nTemplate1="Color.FromArgb({r}, {g}, {b})"\r\n' >"$ini"
run --print css-hex,WinForms '#33E68C'
e2e_assert_eq 0 "$STATUS" "status with a user format"
e2e_assert_eq $'#33e68c\tColor.FromArgb(51, 230, 140)' "$(cat "$OUT")" "a built-in and a user format"
printf '[Recent]\r\nColor1=#33E68C\r\n' >>"$ini"
run --recent --format WinForms
e2e_assert_eq 'Color.FromArgb(51, 230, 140)' "$(cat "$OUT")" "--recent in a user format"

# JSON Lines: one object a colour, nothing else on the line.
run --print css-oklch --json red '#3a7bd5'
e2e_assert_eq 0 "$STATUS" "status of --json"
e2e_assert_eq 2 "$(grep -c '^{.*}$' "$OUT")" "JSON objects for two colours ($(cat "$OUT"))"
grep -q '"css-oklch":"oklch(0.628 0.258 29.2)"' "$OUT" || e2e_fail "no css-oklch text in: $(cat "$OUT")"

# --require: 0 when the pair meets the level, 1 when not.
run --contrast '#777777' white --require AA-large
e2e_assert_eq 0 "$STATUS" "#777 on white meets AA-large"
run --contrast '#777777' white --require AA
e2e_assert_eq 1 "$STATUS" "#777 on white misses AA"
grep -q '^Contrast: 4.47:1$' "$OUT" || e2e_fail "--require still prints the report: $(cat "$OUT")"

# Piped: no terminal colours, whatever NO_COLOR says.
run --print html red
grep -q $'\e' "$OUT" && e2e_fail "escape sequences in piped output"

# Write errors: a full disk and a closed pipe.
STATUS=0
env -u DISPLAY timeout 20 "$APP_BIN" --print html red >/dev/full 2>"$ERR" || STATUS=$?
e2e_assert_eq 1 "$STATUS" "status of a write to /dev/full"
e2e_assert_eq 1 "$(wc -l <"$ERR")" "lines on standard error for /dev/full ($(cat "$ERR"))"
grep -q 'cannot write to standard output' "$ERR" || e2e_fail "no write error named: $(cat "$ERR")"
STATUS=0
{ sleep 0.5; printf 'red\nblue\n'; } | env -u DISPLAY timeout 20 "$APP_BIN" --print html 2>"$ERR" | true
STATUS=${PIPESTATUS[1]}
e2e_assert_eq 1 "$STATUS" "status of a write to a closed pipe"
grep -q 'cannot write to standard output' "$ERR" || e2e_fail "no write error for the closed pipe: $(cat "$ERR")"

echo "e2e_cli_pipes: passed"
