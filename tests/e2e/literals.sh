#!/usr/bin/env bash
# Colour literals through the real clipboard and the real menu: Edit > Paste
# Color (and Ctrl+Shift+V) takes another program's literal, read back through
# the existing copy commands; a literal pasted into the hex box with the
# middle button is taken with Enter; Edit > Copy As copies each format,
# the user's own from the settings file among them; a clipboard with no
# colour gets a warning box, a literal's alpha only a note. At the normal
# scale and at twice it; the menu's screenshots stay for a look by eye.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_start_display
e2e_install_app "$TINTORA_BIN"
ini="$APP_DIR/$(basename "$APP_BIN").INI"

# paste <text> <keys...>: puts the text on the clipboard and pastes it.
paste()
{
    local text=$1
    shift
    e2e_clip_set_text "$text"
    win_focus "$win"
    win_keys "$@"
}

run_at()
{
    local scale=$1 pid mb
    printf '[Options]\r\nHexNotation=HTML\r\n[UserFormats]\r\nName1=WinForms\r\nTemplate1="Color.FromArgb({r}, {g}, {b})"\r\n' >"$ini"
    main_launch_at "$scale"
    pid=$APP_PID
    main_wait_swatch "$win" selected '#000000' "x$scale-start.png" "$scale" >/dev/null

    # Ctrl+Shift+V with a CSS literal, read back as hex and RGB.
    paste 'rgb(51 230 140)' ctrl+shift+v
    main_wait_swatch "$win" selected '#33E68C' "x$scale-css.png" "$scale" >/dev/null
    e2e_assert_eq '#33E68C' "$(win_copied_by alt+e c s h)" "x$scale: hex after pasting rgb()"
    e2e_assert_eq '51, 230, 140' "$(win_copied_by alt+e c s r)" "x$scale: RGB after pasting rgb()"

    # Edit > Paste Color with code, quoted and with a semicolon.
    paste '"Color(0xFF336699)";' alt+e p
    main_wait_swatch "$win" selected '#336699' "x$scale-compose.png" "$scale" >/dev/null
    e2e_assert_eq 1 "$(win_count Tintora)" "x$scale: windows titled Tintora after an opaque paste"

    # Copy As, every item by its access key; the caption's "&" is one "&".
    e2e_assert_eq 'QColor(51, 102, 153)' "$(win_copied_by alt+e a q)" "x$scale: Copy As > Qt"
    e2e_assert_eq '&H996633' "$(win_copied_by alt+e a v)" "x$scale: Copy As > Visual Basic"
    e2e_assert_eq 'rgb(51 102 153)' "$(win_copied_by alt+e a r)" "x$scale: Copy As > CSS rgb()"
    e2e_assert_eq 'RGB(51, 102, 153)' "$(win_copied_by alt+e a 3)" "x$scale: Copy As > Win32"
    e2e_assert_eq 'Color.FromArgb(51, 102, 153)' "$(win_copied_by alt+e a i)" "x$scale: Copy As > WinForms"
    win_focus "$win"
    win_keys alt+e a
    sleep 0.7
    e2e_screenshot "x$scale-copy-as.png" >/dev/null
    win_keys Escape Escape Escape
    sleep 0.3

    # A literal pasted into the hex box with the middle button, then Enter.
    mb=$(win_menubar "$win" "$scale")
    win_click "$win" $(((224 + 36) * scale)) $((mb + (96 + 9) * scale))
    win_keys BackSpace
    printf '%s' 'QColor(255, 128, 0)' | timeout 10 xclip -selection primary -i 2>>"$E2E_OUT_DIR/tools.log" ||
        e2e_fail "xclip cannot set the primary selection"
    sleep 0.3
    win_click "$win" $(((224 + 36) * scale)) $((mb + (96 + 9) * scale)) 2
    sleep 0.3
    win_keys Return
    main_wait_swatch "$win" selected '#FF8000' "x$scale-hexbox.png" "$scale" >/dev/null
    e2e_assert_eq '#FF8000' "$(win_copied_by alt+e c s h)" "x$scale: hex after a literal in the hex box"

    # No colour on the clipboard: a warning box says so; the colour stays.
    paste 'not a colour at all' ctrl+shift+v
    local i
    for ((i = 0; i < 50; i++)); do
        [[ $(win_count Tintora) == 2 ]] && break
        sleep 0.1
    done
    e2e_assert_eq 2 "$(win_count Tintora)" "x$scale: windows titled Tintora with the warning up"
    e2e_screenshot "x$scale-warning.png" >/dev/null
    win_keys Return
    for ((i = 0; i < 50; i++)); do
        [[ $(win_count Tintora) == 1 ]] && break
        sleep 0.1
    done
    e2e_assert_eq 1 "$(win_count Tintora)" "x$scale: windows titled Tintora after the warning"
    main_wait_swatch "$win" selected '#FF8000' "x$scale-kept.png" "$scale" >/dev/null

    # An alpha is dropped with a note, never a box.
    paste '#0000FF80' ctrl+shift+v
    main_wait_swatch "$win" selected '#0000FF' "x$scale-alpha.png" "$scale" >/dev/null
    sleep 0.3
    e2e_screenshot "x$scale-alpha-note.png" >/dev/null
    e2e_assert_eq 1 "$(win_count Tintora)" "x$scale: windows titled Tintora after a paste with alpha"

    win_focus "$win"
    win_keys alt+f x
    e2e_wait_exit "$pid" 15 || e2e_fail "x$scale: File > Exit did not end the program"
}

run_at 1
run_at 2
main_assert_no_reports
echo "e2e_literals: passed"
