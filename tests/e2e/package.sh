#!/usr/bin/env bash
# The Debian package as a user gets it: built from a Release build of its own,
# lintian finds no error or warning, its files unpack where the desktop looks
# for them and validate there, the manual page renders without a warning and
# documents every option the completion offers, the completion completes, and
# the unpacked program, run by an ordinary user from a folder that user
# cannot write, opens its window and keeps its settings in ~/.config/tintora/.
E2E_TIMEOUT=${E2E_TIMEOUT:-540}
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"

src=${TINTORA_SOURCE_DIR:-$(cd "$E2E_DIR/../.." && pwd)}
build=${PACKAGE_BUILD:?PACKAGE_BUILD names the package build folder}
version=${TINTORA_VERSION:?TINTORA_VERSION is the project version}
app_id=org.tintora.Tintora

e2e_require cmake cpack dpkg dpkg-deb dpkg-buildflags dpkg-shlibdeps lintian desktop-file-validate \
    appstreamcli groff man gzip zcat setpriv identify readelf nm awk

# --- Build ---
_e2e_log "building the package in $build"
JOBS=8 "$src/scripts/build-deb" "$build" >"$E2E_OUT_DIR/build.log" 2>&1 ||
    e2e_fail "scripts/build-deb failed: $(tail -n 20 "$E2E_OUT_DIR/build.log")"
deb=$(tail -n 1 "$E2E_OUT_DIR/build.log")
arch=$(dpkg --print-architecture)
e2e_assert_eq "tintora_${version}_${arch}.deb" "$(basename "$deb")" "package file name"
[[ -f $deb ]] || e2e_fail "no package at $deb"
cp "$deb" "$E2E_OUT_DIR/"

# --- Control fields ---
field() { dpkg-deb --field "$deb" "$1" 2>>"$E2E_OUT_DIR/tools.log"; }
e2e_assert_eq tintora "$(field Package)" "Package"
e2e_assert_eq "$version" "$(field Version)" "Version"
e2e_assert_eq "$arch" "$(field Architecture)" "Architecture"
e2e_assert_eq graphics "$(field Section)" "Section"
e2e_assert_eq optional "$(field Priority)" "Priority"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || e2e_fail "Maintainer is not 'Name <address>': '$(field Maintainer)'"
description=$(field Description)
(($(wc -l <<<"$description") >= 3)) || e2e_fail "the description has no long part: '$description'"
# dpkg-shlibdeps names the libraries the binary links, with versions.
depends=$(field Depends)
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
    [[ ", $depends" == *", $lib (>= "[0-9]* ]] || e2e_fail "Depends lacks a versioned $lib: '$depends'"
done
# What picking on a Wayland desktop needs, and the window without X.
e2e_assert_eq "xdg-desktop-portal, xdg-desktop-portal-gtk | xdg-desktop-portal-gnome | xdg-desktop-portal-kde, qt6-wayland" \
    "$(field Recommends)" "Recommends"
e2e_assert_eq "xdg-desktop-portal-wlr, grim, slurp" "$(field Suggests)" "Suggests"

# --- lintian ---
# As root it warns that it runs as root; that line is no finding.
lintian --fail-on error,warning --display-info --pedantic "$deb" >"$E2E_OUT_DIR/lintian.txt" 2>&1
lintian_status=$?
grep -v '^running with root privileges' "$E2E_OUT_DIR/lintian.txt" >&2
((lintian_status == 0)) || e2e_fail "lintian found errors or warnings (status $lintian_status): $(grep -E '^[EW]:' "$E2E_OUT_DIR/lintian.txt" | tr '\n' ' ')"
grep -qE '^[EW]:' "$E2E_OUT_DIR/lintian.txt" && e2e_fail "lintian: $(grep -E '^[EW]:' "$E2E_OUT_DIR/lintian.txt")"

# --- Unpacked files ---
# The test's folder opens to traversal only, so that the ordinary user can
# reach the unpacked program and a home of its own below it.
chmod 0711 "$E2E_TMP"
root=$E2E_TMP/root
mkdir -m 0755 "$root"
dpkg -x "$deb" "$root" || e2e_fail "dpkg -x $deb failed"
dpkg-deb --contents "$deb" >"$E2E_OUT_DIR/contents.txt"
for file in usr/bin/tintora \
    usr/libexec/tintora/tintora-portal.so \
    usr/share/applications/$app_id.desktop \
    usr/share/metainfo/$app_id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$app_id.png \
    usr/share/man/man1/tintora.1.gz \
    usr/share/bash-completion/completions/tintora \
    usr/share/doc/tintora/copyright \
    usr/share/doc/tintora/changelog.gz; do
    [[ -f $root/$file ]] || e2e_fail "the package has no /$file"
done
for png in "$root"/usr/share/icons/hicolor/*x*/apps/"$app_id".png; do
    size=${png#"$root"/usr/share/icons/hicolor/}
    size=${size%%/*}
    read -r w h < <(identify -format '%w %h\n' "$png" 2>>"$E2E_OUT_DIR/tools.log")
    e2e_assert_eq "$size" "${w}x${h}" "the size of $png"
done
head -n 1 "$root/usr/share/doc/tintora/copyright" |
    grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    e2e_fail "the copyright file is not in the machine-readable format"
# The licence's terms, line by line, as the file's indented License text.
while IFS= read -r line; do
    [[ -z $line ]] || grep -qxF " $line" "$root/usr/share/doc/tintora/copyright" ||
        e2e_fail "the copyright file lacks the licence's line '$line'"
done < <(sed -n '/^Permission is hereby granted/,$p' "$src/LICENSE")
grep -qx 'License: Expat' "$root/usr/share/doc/tintora/copyright" || e2e_fail "the copyright file names no Expat licence"

# Built hardened and stripped, as Debian's own binaries are. (Each tool's
# output is read whole: grep -q ending a pipe early would fail it.)
bin=$root/usr/bin/tintora
if ! { segments=$(readelf -lW "$bin") && dynamic=$(readelf -dW "$bin") && sections=$(readelf -SW "$bin") &&
    symbols=$(nm -D "$bin"); }; then
    e2e_fail "readelf or nm cannot read $bin"
fi
grep -q GNU_RELRO <<<"$segments" || e2e_fail "the program has no read-only relocations (-z relro)"
grep -qE 'FLAGS.*BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic" || e2e_fail "the program binds lazily (no -z now)"
grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || e2e_fail "the program is no position-independent executable"
grep -q ' U __stack_chk_fail' <<<"$symbols" || e2e_fail "the program has no stack protector"
grep -qE ' U __[a-z]+_chk@' <<<"$symbols" || e2e_fail "the program calls no fortified functions (_FORTIFY_SOURCE)"
unstripped=$(grep -E ' \.(symtab|debug_info|comment) ' <<<"$sections")
[[ -z $unstripped ]] || e2e_fail "the program is not stripped: $unstripped"

# --- Desktop entry and metainfo, where the desktop finds them ---
desktop=$root/usr/share/applications/$app_id.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || e2e_fail "desktop-file-validate: $out"
[[ -z $out ]] || e2e_fail "desktop-file-validate: $out"
# Every command the entry starts, its actions' too.
exec_cmd=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop" | sort -u)
[[ -x $root/usr/bin/$exec_cmd ]] || e2e_fail "the desktop entry starts '$exec_cmd', which the package has not in /usr/bin"
# The launcher's menu offers a pick of its own, made by the program itself.
e2e_assert_eq "pick-color;" "$(sed -n 's/^Actions=//p' "$desktop")" "the desktop entry's actions"
e2e_assert_eq "Pick Color|tintora --pick" \
    "$(sed -n '/^\[Desktop Action pick-color\]$/,/^\[/{s/^Name=//p;s/^Exec=//p}' "$desktop" | paste -sd'|')" \
    "the desktop entry's Pick Color action"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ -f $root/usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || e2e_fail "the desktop entry's icon '$icon' is not in the package"
out=$(appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" 2>&1) ||
    e2e_fail "appstreamcli validate: $out"
# The tree as a whole: the metainfo's desktop entry and icon are there.
out=$(appstreamcli validate-tree --no-net "$root" 2>&1) || e2e_fail "appstreamcli validate-tree: $out"

# --- Manual page ---
man_page=$E2E_TMP/tintora.1
zcat "$root/usr/share/man/man1/tintora.1.gz" >"$man_page" || e2e_fail "the manual page is not gzip"
out=$(groff -ww -z -man "$man_page" 2>&1) || e2e_fail "groff: $out"
[[ -z $out ]] || e2e_fail "groff warns: $out"
man_text=$E2E_TMP/tintora.txt
out=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$man_page" 2>&1 >"$man_text") || e2e_fail "man: $out"
[[ -z $out ]] || e2e_fail "man warns: $out"
cp "$man_text" "$E2E_OUT_DIR/"
grep -q "Tintora $version" "$man_text" || e2e_fail "the manual page does not name version $version"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT EXAMPLES 'SEE ALSO'; do
    grep -qx "$section" "$man_text" || e2e_fail "the manual page has no $section section"
done
# man_section <name>: the lines of one section of the rendered page.
man_section() { awk -v s="$1" '/^[A-Z]/ { in_s = ($0 == s); next } in_s' "$man_text"; }
# shellcheck disable=SC2088 # the page's own text, not a path here
grep -qF '~/.config/tintora/tintora.INI' <<<"$(man_section FILES)" || e2e_fail "FILES does not say where the settings live"
for variable in QT_QPA_PLATFORM QT_SCALE_FACTOR XDG_CONFIG_HOME; do
    grep -qx " *$variable" <<<"$(man_section ENVIRONMENT)" || e2e_fail "ENVIRONMENT does not explain $variable"
done

# --- Completion ---
completion=$root/usr/share/bash-completion/completions/tintora
bash -n "$completion" || e2e_fail "the completion script is no valid bash"
# The options it offers, from its own list.
mapfile -t options < <(bash -c '. "$1" && COMP_WORDS=(tintora --) COMP_CWORD=1 && _tintora tintora -- tintora &&
    printf "%s\n" "${COMPREPLY[@]}"' _ "$completion")
((${#options[@]} >= 4)) || e2e_fail "the completion offers too few options: ${options[*]}"
for option in --print --list-formats --contrast --nearest --pick --format --recent --help --version; do
    grep -qxF -- "$option" <<<"$(printf '%s\n' "${options[@]}")" || e2e_fail "the completion does not offer $option"
done
# Every option it offers has its paragraph in OPTIONS and an example.
for option in "${options[@]}"; do
    grep -qE -- "^ {7}$option( |$)" <<<"$(man_section OPTIONS)" || e2e_fail "OPTIONS does not document $option"
    grep -qE -- "^ {7}tintora .*$option( |$)" <<<"$(man_section EXAMPLES)" || e2e_fail "EXAMPLES has none of $option"
done
# Format and set names come from the program at completion time: a stand-in
# program lists formats as --list-formats does, name first, and the sets as
# --help does, on the line below their heading.
lister=$E2E_TMP/lister
cat >"$lister" <<'EOF'
#!/bin/sh
if [ "$1" = --help ]; then
    printf 'Usage: tintora [COLOR]\n\nColor sets for --nearest:\n  css, xterm, rgb565.\n\nExit status: 0\n'
    exit 0
fi
[ "$1" = --list-formats ] || exit 2
printf 'html      #3A7BD5\nvb        &HD57B3A\n\ncss-hex   #3a7bd5\ncss-rgb   rgb(58 123 213)\n'
EOF
chmod 0755 "$lister"
# complete_words <words...>: what completing the last word offers, sorted, on one line.
complete_words()
{
    bash -c '. "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        _tintora "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' _ "$completion" "$@"
}
e2e_assert_eq "css-hex css-rgb " "$(complete_words "$lister" --print css)" "completing '--print css'"
e2e_assert_eq "css-hex css-rgb html vb " "$(complete_words "$lister" --print '')" "completing '--print '"
e2e_assert_eq "html " "$(complete_words "$lister" --print = h)" "completing '--print=h'"
e2e_assert_eq "--help " "$(complete_words "$lister" --h)" "completing '--h'"
e2e_assert_eq " " "$(complete_words "$lister" --print html '')" "completing a colour after '--print html'"
e2e_assert_eq "css-hex css-rgb " "$(complete_words "$lister" --pick --format css)" "completing '--pick --format css'"
e2e_assert_eq "css rgb565 xterm " "$(complete_words "$lister" --nearest '')" "completing '--nearest '"
e2e_assert_eq "rgb565 " "$(complete_words "$lister" --nearest = r)" "completing '--nearest=r'"
e2e_assert_eq "--pick --print " "$(complete_words "$lister" --p)" "completing '--p'"
registered=$(bash -c '. "$1" && complete -p tintora' _ "$completion") || e2e_fail "the completion registers nothing for tintora"
[[ $registered == *"-F _tintora"* ]] || e2e_fail "tintora completes through '$registered'"

# --- The unpacked program, run by an ordinary user ---
e2e_start_display
if (($(id -u) == 0)); then
    # A user id nobody on this machine has.
    user=61000
    while getent passwd "$user" >/dev/null || getent group "$user" >/dev/null; do
        user=$((user + 1))
    done
    as_user=(setpriv --reuid="$user" --regid="$user" --clear-groups)
else
    user=$(id -u)
    as_user=()
    # Unpacked by this user, the folder is its own: make it as a system's is,
    # and writable again before the test's folder is removed.
    chmod 0555 "$root/usr/bin"
    trap 'status=$?; chmod -R u+w "$root"; (exit $status); _e2e_cleanup' EXIT
fi
user_home=$E2E_TMP/user-home
user_runtime=$E2E_TMP/user-runtime
mkdir -m 0700 "$user_home" "$user_runtime"
cp "$XAUTHORITY" "$user_home/.Xauthority"
if (($(id -u) == 0)); then
    chown -R "$user:$user" "$user_home" "$user_runtime" || e2e_fail "cannot give the user's folders to uid $user"
fi
as_user_env=("${as_user[@]}" env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 HOME="$user_home"
    DISPLAY="$DISPLAY" XAUTHORITY="$user_home/.Xauthority" XDG_RUNTIME_DIR="$user_runtime"
    TMPDIR="$user_home" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" NO_AT_BRIDGE=1)
"${as_user_env[@]}" test -w "$root/usr/bin" && e2e_fail "uid $user can write $root/usr/bin"
"${as_user_env[@]}" test -x "$root/usr/bin/tintora" || e2e_fail "uid $user cannot run $root/usr/bin/tintora"

(cd "$user_home" && exec "${as_user_env[@]}" "$root/usr/bin/tintora") >>"$E2E_OUT_DIR/app.log" 2>&1 </dev/null &
pid=$!
_e2e_track "$pid"
_e2e_log "started the unpacked tintora as uid $user, process $pid"
win=$(e2e_wait_window Tintora 20)
e2e_assert_eq "$pid" "$(xdotool getwindowpid "$win" 2>>"$E2E_OUT_DIR/tools.log")" "the process of the window"
e2e_assert_eq "$user" "$(stat -c %u "/proc/$pid")" "the uid the program runs as"
sleep 0.5
e2e_screenshot installed.png >/dev/null
timeout 10 xdotool windowactivate --sync "$win" >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "cannot activate window $win"
timeout 10 xdotool key alt+F4 >>"$E2E_OUT_DIR/tools.log" 2>&1 || e2e_fail "cannot press Alt+F4"
e2e_wait_exit "$pid" 15 || e2e_fail "Alt+F4 did not end the program"
e2e_assert_eq 0 "$E2E_EXIT_STATUS" "exit status after Alt+F4"

ini=$user_home/.config/tintora/tintora.INI
[[ -f $ini ]] || e2e_fail "no settings at $ini; the user's home holds: $(cd "$user_home" && find . | tr '\n' ' ')"
cp "$ini" "$E2E_OUT_DIR/"
e2e_assert_eq "$user" "$(stat -c %u "$ini")" "the owner of $ini"
grep -q '^\[Options\]' "$ini" || e2e_fail "$ini has no [Options]: $(tr '\n' '|' <"$ini")"
grep -q '^WinMain=' "$ini" || e2e_fail "$ini has no window record: $(tr '\n' '|' <"$ini")"
[[ -e $root/usr/bin/tintora.INI ]] && e2e_fail "settings were written beside the installed program"
grep -q 'Err Number' "$E2E_OUT_DIR/app.log" && e2e_fail "the program reported a failure: $(cat "$E2E_OUT_DIR/app.log")"
echo "e2e_package: passed"
