#!/usr/bin/env bash
# A failure report reaches the run's log as its box opens, so the check that
# no failure was reported can fail: a damaged stored colour (ColorRed=abc)
# makes the start report a type mismatch in a critical box titled "Tintora",
# the log holds the report, and main_assert_no_reports, run on that log,
# fails. After OK the program goes on with red 0.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"
ini="$APP_DIR/$(basename "$APP_BIN").INI"
printf '[Options]\r\nColorRed=abc\r\nColorGreen=128\r\n' >"$ini"
e2e_launch

# The box comes up during the load, before the main window is shown.
box=$(e2e_wait_window Tintora 20)
for ((i = 0; i < 50; i++)); do
    [[ -n $(main_reports) ]] && break
    sleep 0.1
done
reports=$(main_reports)
[[ -n $reports ]] || e2e_fail "a report box is open, but the log holds no report: $(tr -d '\r' <"$E2E_OUT_DIR/app.log" | head -n5)"
log=$(tr -d '\r' <"$E2E_OUT_DIR/app.log")
for line in '"Type mismatch"' 'Module: INI' 'Procedure: IniPrivateReadInt' 'Err Number: 13  Err Line: 0'; do
    grep -qxF -- "$line" <<<"$log" || e2e_fail "the logged report has no line '$line': $log"
done
e2e_screenshot report-box.png >/dev/null

# The check itself, on this run's log, in a test of its own: it must fail.
child=${E2E_NAME}-check
E2E_OUT=$E2E_OUT E2E_NAME=$child bash -c '
    . "$E2E_DIR/lib.sh"
    . "$E2E_DIR/window_lib.sh"
    cp "$1" "$E2E_OUT_DIR/app.log"
    main_assert_no_reports' check "$E2E_OUT_DIR/app.log" >"$E2E_OUT_DIR/check.log" 2>&1
status=$?
e2e_assert_eq 1 "$status" "exit status of main_assert_no_reports on a log with a report"
grep -q 'the program reported a failure: .*Err Number: 13' "$E2E_OUT_DIR/check.log" ||
    e2e_fail "main_assert_no_reports did not name the report: $(cat "$E2E_OUT_DIR/check.log")"

# OK closes the box; the window opens with red 0 and the stored green.
win_focus "$box"
win_keys Return
win=$(e2e_wait_window Tintora 20)
for ((i = 0; i < 50; i++)); do
    [[ $win != "$box" ]] && break
    sleep 0.1
    win=$(e2e_wait_window Tintora 20)
done
[[ $win != "$box" ]] || e2e_fail "the report box is still the only window titled Tintora"
main_wait_swatch "$win" selected '#008000' swatch.png >/dev/null
e2e_assert_eq 1 "$(main_reports | wc -l)" "reports in the log"
echo "e2e_failure_report: passed"
