#!/usr/bin/env bash
# The clipboard export as other programs on an X11 display see it: a text
# copy offers only text, a swatch copy only the picture (as image/png and
# image/bmp), and each copy replaces everything the previous one offered.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"

[[ -n ${CLIPBOARD_PROBE:-} && -x $CLIPBOARD_PROBE ]] || e2e_fail "CLIPBOARD_PROBE is not a program: '${CLIPBOARD_PROBE:-}'"
e2e_require identify mkfifo
e2e_start_display

fifo=$E2E_TMP/commands
mkfifo "$fifo" || e2e_fail "cannot make $fifo"
QT_QPA_PLATFORM=xcb e2e_spawn probe "$CLIPBOARD_PROBE" "$fifo"
probe_pid=$E2E_LAST_PID
win=$(e2e_wait_window clipboard-probe 20)

# Hands the probe one command and clicks it into action.
sent=0
send()
{
    printf '%s\n' "$1" >"$fifo"
    sent=$((sent + 1))
    e2e_wait_window "clipboard-probe armed $sent" 10 >/dev/null
    e2e_click "$win" 40 30
    e2e_wait_window "clipboard-probe done $sent" 10 >/dev/null
}

text_targets='^(UTF8_STRING|STRING|TEXT|COMPOUND_TEXT|text/.*)$'
image_targets='^(image/.*|PIXMAP|BITMAP|application/x-qt-image)$'

# Another program's text is replaced by a swatch.
e2e_clip_set_text 'foreign text'
send 'swatch 0080FF'
e2e_wait_clip_target image/png
e2e_clip_targets >"$E2E_OUT_DIR/targets-swatch.txt"
grep -qxF image/bmp "$E2E_OUT_DIR/targets-swatch.txt" || e2e_fail "a swatch is not offered as image/bmp"
e2e_assert_targets_exclude "$text_targets"

# The bytes are what the names promise, not one encoding under two names.
e2e_clip_get image/png "$E2E_OUT_DIR/swatch.png"
e2e_clip_get image/bmp "$E2E_OUT_DIR/swatch.bmp"
e2e_assert_eq '89504e47' "$(head -c4 "$E2E_OUT_DIR/swatch.png" | od -An -tx1 | tr -d ' \n')" "PNG signature"
e2e_assert_eq BM "$(head -c2 "$E2E_OUT_DIR/swatch.bmp")" "BMP signature"
for format in png bmp; do
    e2e_assert_eq 125x37 "$(identify -format '%wx%h' "$E2E_OUT_DIR/swatch.$format")" "$format swatch size"
    e2e_assert_eq 4625 "$(e2e_count_color "$E2E_OUT_DIR/swatch.$format" '#FF8000')" "orange pixels in the $format swatch"
done

# A text after a picture leaves only the text, with one ampersand.
send 'text &&H0080FF'
e2e_wait_clip_target UTF8_STRING
e2e_clip_targets >"$E2E_OUT_DIR/targets-text.txt"
e2e_assert_targets_exclude "$image_targets"
e2e_assert_clip_text '&H0080FF'
e2e_assert_eq 1 "$(e2e_clip_text | tr -cd '&' | wc -c)" "ampersands on the clipboard"

# The same copy again gives the same text; other texts go out unchanged.
send 'text &&H0080FF'
sleep 0.3
e2e_assert_clip_text '&H0080FF'
send 'text 255, 128, 0'
e2e_wait_clip_text '255, 128, 0'

# A picture after a text leaves only the picture.
send 'swatch FF0000'
e2e_wait_clip_target image/png
e2e_wait_no_clip_target UTF8_STRING
e2e_assert_targets_exclude "$text_targets"
e2e_clip_png "$E2E_OUT_DIR/blue.png"
e2e_assert_eq 4625 "$(e2e_count_color "$E2E_OUT_DIR/blue.png" '#0000FF')" "blue pixels in the swatch"

# Another program taking the clipboard is no failure for the copier.
e2e_clip_set_text 'taken'
e2e_assert_clip_text 'taken'
send 'text #FF8000'
e2e_wait_clip_text '#FF8000'

printf 'quit\n' >"$fifo"
e2e_wait_exit "$probe_pid" 15 || e2e_fail "the probe did not end"
e2e_assert_eq 0 "$E2E_EXIT_STATUS" "probe exit status"
