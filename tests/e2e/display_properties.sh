#!/usr/bin/env bash
# The display properties dialog on a real 1280 x 1024 display says
# "1280 x 1024" at every scale Qt is given, and the dots per inch the
# desktop sets (QT_FONT_DPI or the Xft.dpi resource), not the 96 logical
# ones Qt turns them into.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/window_lib.sh"

e2e_require xrdb
[[ -x ${DISPLAY_PROBE:-} ]] || e2e_fail "DISPLAY_PROBE is not set to the probe program"
e2e_start_display 1280x1024x24

# probe <what> <expected resolution> <expected dpi> [VAR=value...]
probe()
{
    local what=$1 res=$2 dpi=$3 out
    shift 3
    out=$(env "$@" timeout 20 "$DISPLAY_PROBE" 2>>"$E2E_OUT_DIR/probe.log") || e2e_fail "$what: the probe failed"
    printf '%s\n%s\n' "[$what]" "$out" >>"$E2E_OUT_DIR/probe.log"
    e2e_assert_eq "lblResolution=$res" "$(grep '^lblResolution=' <<<"$out")" "$what: resolution"
    e2e_assert_eq "lblColors=16,777,216" "$(grep '^lblColors=' <<<"$out")" "$what: colours"
    e2e_assert_eq "lblHorizontalDPI=$dpi" "$(grep '^lblHorizontalDPI=' <<<"$out")" "$what: horizontal DPI"
    e2e_assert_eq "lblVerticalDPI=$dpi" "$(grep '^lblVerticalDPI=' <<<"$out")" "$what: vertical DPI"
}

probe "scale 1" "1280 x 1024" 96
probe "scale 1.5" "1280 x 1024" 96 QT_SCALE_FACTOR=1.5
probe "scale 2" "1280 x 1024" 96 QT_SCALE_FACTOR=2
probe "scale 0.5" "1280 x 1024" 96 QT_SCALE_FACTOR=0.5
probe "scale 1.25" "1280 x 1024" 96 QT_SCALE_FACTOR=1.25
probe "QT_FONT_DPI 144" "1280 x 1024" 144 QT_FONT_DPI=144
probe "QT_FONT_DPI 120" "1280 x 1024" 120 QT_FONT_DPI=120

# The desktop's own setting, as xrdb puts it into the resource database.
printf 'Xft.dpi:\t144\n' | xrdb -merge || e2e_fail "xrdb could not set Xft.dpi"
probe "Xft.dpi 144" "1280 x 1024" 144
probe "Xft.dpi 144 and scale 1.5" "1280 x 1024" 144 QT_SCALE_FACTOR=1.5

# The real program's dialog at scale 1.5, for the eye.
printf 'Xft.dpi:\t96\n' | xrdb -merge
e2e_install_app "$TINTORA_BIN"
QT_SCALE_FACTOR=1.5 e2e_launch
win=$(e2e_wait_window Tintora 20)
win_focus "$win"
win_keys alt+v d
dlg=$(e2e_wait_window "Display Properties" 10)
sleep 0.5
e2e_screenshot display-properties-1.5.png >/dev/null
win_keys Escape
win_wait_gone "Display Properties"
main_assert_no_reports
