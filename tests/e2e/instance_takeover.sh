#!/usr/bin/env bash
# What others take cannot keep Tintora from running as one instance: the
# temporary folder's name taken by another user when there is no runtime
# folder.
. "${E2E_DIR:-$(dirname "$0")}/lib.sh"
. "$E2E_DIR/instance_lib.sh"

e2e_require setpriv
e2e_start_display
e2e_install_app "$TINTORA_BIN"

# No runtime folder, and another user holds the temporary folder's name.
squatter=nobody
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
