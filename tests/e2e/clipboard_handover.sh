#!/usr/bin/env bash
# The clipboard outlives the program where a clipboard manager runs: at exit
# the copied hex text, and in another round the copied swatch picture, are
# handed to the manager, which still serves them once the program has gone.
# Without a manager the clipboard is empty after the exit, which shows the
# hand-over is what keeps it.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_require identify
[[ -n ${CLIPBOARD_MANAGER_BIN:-} ]] || e2e_fail "CLIPBOARD_MANAGER_BIN is not set"
[[ -x $CLIPBOARD_MANAGER_BIN ]] || e2e_fail "no clipboard manager at $CLIPBOARD_MANAGER_BIN"
e2e_start_display
e2e_install_app "$TINTORA_BIN"
ini="$APP_DIR/$(basename "$APP_BIN").INI"

manager_log=$E2E_OUT_DIR/manager.log

# saved_count: how many saves the manager has completed.
saved_count() { grep -c '^saved [0-9]* targets$' "$manager_log" 2>/dev/null || true; }

# wait_saved <count>: until the manager has completed that many saves.
wait_saved()
{
    local i
    for ((i = 0; i < 100; i++)); do
        (($(saved_count) >= $1)) && return 0
        sleep 0.1
    done
    e2e_fail "the manager completed $(saved_count) saves, expected $1: $(tr '\n' ' ' <"$manager_log")"
}

# start_orange <name>: starts the program afresh (the last exit saved its
# colour) and selects #FF8000; leaves the window in win.
start_orange()
{
    rm -f "$ini"
    e2e_launch
    win=$(e2e_wait_window Tintora 20)
    main_wait_swatch "$win" selected '#000000' "start-$1.png" >/dev/null
    main_type_hex "$win" ff8000
    main_wait_swatch "$win" selected '#FF8000' "orange-$1.png" >/dev/null
}

# exit_by_menu: File > Exit, and the process ends with 0.
exit_by_menu()
{
    local pid=$APP_PID
    win_focus "$win"
    win_keys alt+f x
    # Qt waits up to about 5 s for the manager; a generous limit beyond it.
    e2e_wait_exit "$pid" 30 || e2e_fail "File > Exit did not end the program ($1)"
    e2e_assert_eq 0 "$E2E_EXIT_STATUS" "exit status ($1)"
    _e2e_alive "$pid" && e2e_fail "the program still runs ($1)"
    main_assert_no_reports
}

# The control: no manager, so nothing keeps the clipboard after the exit.
start_orange control
win_focus "$win"
win_keys alt+e c s h
e2e_wait_clip_text 'FF8000'
exit_by_menu control
left=$(timeout 10 xclip -selection clipboard -o 2>/dev/null) && [[ -n $left ]] &&
    e2e_fail "without a manager the clipboard still holds '$left' after the exit"

# The manager.
e2e_spawn manager "$CLIPBOARD_MANAGER_BIN"
manager=$E2E_LAST_PID
for ((i = 0; i < 100; i++)); do
    grep -qx ready "$manager_log" 2>/dev/null && break
    _e2e_alive "$manager" || e2e_fail "the manager ended at start-up: $(tr '\n' ' ' <"$manager_log")"
    sleep 0.1
done
grep -qx ready "$manager_log" || e2e_fail "the manager was not ready within 10 s"
e2e_assert_eq 0 "$(saved_count)" "saves before any exit"

# Round one: the hex text.
start_orange text
win_focus "$win"
win_keys alt+e c s h
e2e_wait_clip_text 'FF8000'
e2e_assert_eq 0 "$(saved_count)" "saves while the program runs"
exit_by_menu text
wait_saved 1
e2e_wait_clip_text 'FF8000'
e2e_clip_targets >"$E2E_OUT_DIR/targets-text.txt"
grep -qxF UTF8_STRING "$E2E_OUT_DIR/targets-text.txt" || e2e_fail "the kept clipboard offers no UTF8_STRING"

# Round two: the swatch picture.
start_orange picture
win_focus "$win"
win_keys alt+e c s c
for ((i = 0; i < 100; i++)); do
    e2e_clip_targets 2>/dev/null | grep -qxF image/png && break
    sleep 0.1
done
e2e_clip_png "$E2E_OUT_DIR/before-exit.png"
e2e_assert_eq '125 37' "$(identify -format '%w %h' "$E2E_OUT_DIR/before-exit.png")" "size of the picture before the exit"
exit_by_menu picture
wait_saved 2
_e2e_alive "$manager" || e2e_fail "the manager ended: $(tr '\n' ' ' <"$manager_log")"
e2e_clip_targets >"$E2E_OUT_DIR/targets-picture.txt" || e2e_fail "nobody owns the clipboard after the exit"
grep -qxF image/png "$E2E_OUT_DIR/targets-picture.txt" || e2e_fail "the kept clipboard offers no image/png"
e2e_clip_png "$E2E_OUT_DIR/after-exit.png"
e2e_assert_eq '125 37' "$(identify -format '%w %h' "$E2E_OUT_DIR/after-exit.png")" "size of the kept picture"
e2e_assert_eq 4625 "$(e2e_count_color "$E2E_OUT_DIR/after-exit.png" '#FF8000')" "#FF8000 pixels in the kept picture"
# The picture replaced the text: no text is kept with it.
e2e_assert_targets_exclude '^UTF8_STRING$'
echo "e2e_clipboard_handover: passed"
