#!/usr/bin/env bash
# The environment the program chooses for Qt is its own: the display panel it
# starts (Display Properties, Modify...) gets the environment the program was
# given, and a QT_XCB_GL_INTEGRATION the user set reaches it unchanged while
# the program runs as usual.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"

# A stand-in for the desktop's display panel that writes down its environment.
panel_dir=$E2E_TMP/panel
mkdir -p "$panel_dir"
cat >"$panel_dir/gnome-control-center" <<SCRIPT
#!/bin/sh
env > "$E2E_TMP/panel-env.part" && mv "$E2E_TMP/panel-env.part" "$E2E_TMP/panel-env"
SCRIPT
chmod +x "$panel_dir/gnome-control-center"
export PATH="$panel_dir:$PATH" XDG_CURRENT_DESKTOP=GNOME

# run_panel <what>: starts the program, opens the panel from Display
# Properties and leaves the panel's environment in panel-env.
run_panel()
{
    local win i
    rm -f "$E2E_TMP/panel-env"
    e2e_launch
    win=$(e2e_wait_window Tintora 20)
    main_wait_swatch "$win" selected '#000000' "$1-start.png" >/dev/null
    win_focus "$win"
    win_keys alt+v d
    dlg=$(e2e_wait_window 'Display Properties' 10)
    win_focus "$dlg"
    win_keys alt+m
    for ((i = 0; i < 100; i++)); do
        [[ -s $E2E_TMP/panel-env ]] && break
        sleep 0.1
    done
    [[ -s $E2E_TMP/panel-env ]] || e2e_fail "$1: the display panel was not started"
    cp "$E2E_TMP/panel-env" "$E2E_OUT_DIR/$1-panel-env.txt"
    win_focus "$dlg"
    win_keys Escape
    win_wait_gone 'Display Properties' 10
    win_focus "$win"
    win_keys alt+f x
    e2e_wait_exit "$APP_PID" 10 || e2e_fail "$1: the program did not end"
    e2e_assert_eq 0 "$E2E_EXIT_STATUS" "$1: exit status"
}

unset QT_XCB_GL_INTEGRATION
run_panel chosen
grep -q '^QT_XCB_GL_INTEGRATION=' "$E2E_TMP/panel-env" &&
    e2e_fail "the program's own choice reached the panel: $(grep '^QT_XCB_GL_INTEGRATION=' "$E2E_TMP/panel-env")"

export QT_XCB_GL_INTEGRATION=xcb_glx
run_panel users
e2e_assert_eq "QT_XCB_GL_INTEGRATION=xcb_glx" "$(grep '^QT_XCB_GL_INTEGRATION=' "$E2E_TMP/panel-env")" \
    "the user's QT_XCB_GL_INTEGRATION as the panel got it"
main_assert_no_reports
