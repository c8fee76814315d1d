# shellcheck shell=bash
# Shared shell for the end-to-end tests: source it first thing in a test.
#
#   . "$E2E_DIR/lib.sh"
#   e2e_start_display
#   e2e_install_app
#   e2e_launch
#   win=$(e2e_wait_window Tintora)
#   ...
#
# Every process started here is recorded by its id and ended when the script
# exits, however it exits; screenshots and logs stay in $E2E_OUT/<test name>/.
# A missing tool fails the test: nothing here ever skips.
#
# Functions that print a value (e2e_wait_window, e2e_count_color, ...) are
# meant for $(...); if they fail inside it, e2e_fail still ends the test.

# Variables such as APP_PID and E2E_EXIT_STATUS are for the sourcing test.
# shellcheck disable=SC2034
set -u
set -o pipefail

E2E_DIR=${E2E_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)}
E2E_NAME=${E2E_NAME:-$(basename "${BASH_SOURCE[1]:-$0}" .sh)}
E2E_OUT=${E2E_OUT:-${TMPDIR:-/tmp}/tintora-e2e-out}
E2E_OUT_DIR=$E2E_OUT/$E2E_NAME
# The whole test's budget; ctest's own limit is 300 s.
E2E_TIMEOUT=${E2E_TIMEOUT:-240}

E2E_MAIN_PID=$$
E2E_PIDS=()
E2E_TMP=
E2E_GUARD_PID=
E2E_FAILED=0
APP_PID=
APP_DIR=
APP_BIN=
E2E_LAST_PID=
E2E_EXIT_STATUS=
E2E_BUS_ADDRESS=
E2E_BUS_COUNT=0

_e2e_log() { printf '[%s %s] %s\n' "$E2E_NAME" "$(date +%H:%M:%S)" "$*" >&2; }

# Ends the test with a message, a screenshot when a display runs, and exit 1.
e2e_fail()
{
    local msg="FAIL: $*"
    printf '%s\n' "$msg" >&2
    [[ -n $E2E_OUT_DIR && -d $E2E_OUT_DIR ]] && printf '%s\n' "$msg" >>"$E2E_OUT_DIR/failure.txt"
    if [[ $BASHPID != "$E2E_MAIN_PID" ]]; then
        # Inside $(...): the main shell must fail too, not just this subshell.
        kill -USR1 "$E2E_MAIN_PID" 2>/dev/null
        exit 1
    fi
    if [[ $E2E_FAILED == 0 && -n ${DISPLAY:-} && -d $E2E_OUT_DIR ]]; then
        E2E_FAILED=1
        timeout 10 import -window root "$E2E_OUT_DIR/failure.png" >/dev/null 2>&1 || true
    fi
    E2E_FAILED=1
    exit 1
}

# e2e_assert_eq <expected> <actual> [what]
e2e_assert_eq()
{
    local expected=$1 actual=$2 what=${3:-value}
    [[ $expected == "$actual" ]] || e2e_fail "$what: expected '$expected', got '$actual'"
}

# Fails unless every named command is on PATH.
e2e_require()
{
    local missing=() tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    ((${#missing[@]} == 0)) ||
        e2e_fail "missing tools: ${missing[*]} (install them with scripts/install-deps:" \
            "xvfb xauth openbox xdotool xclip x11-utils imagemagick)"
}

_e2e_pid_file() { printf '%s/pids' "$E2E_TMP"; }

# Records a process to end at exit, newest first.
_e2e_track() { E2E_PIDS=("$1" "${E2E_PIDS[@]}") && printf '%s\n' "$1" >>"$(_e2e_pid_file)"; }

_e2e_untrack()
{
    local kept=() pid
    for pid in "${E2E_PIDS[@]}"; do
        [[ $pid == "$1" ]] || kept+=("$pid")
    done
    E2E_PIDS=("${kept[@]}")
}

# True while the process runs; a zombie awaiting its parent counts as ended.
_e2e_alive()
{
    local state
    [[ -r /proc/$1/stat ]] || return 1
    state=$(sed -E 's/^.*\) (.).*$/\1/' "/proc/$1/stat" 2>/dev/null) || return 1
    [[ -n $state && $state != Z && $state != X ]]
}

_e2e_stop()
{
    local pid=$1 i
    _e2e_alive "$pid" || {
        wait "$pid" 2>/dev/null
        return 0
    }
    kill -TERM "$pid" 2>/dev/null
    for ((i = 0; i < 30; i++)); do
        _e2e_alive "$pid" || break
        sleep 0.1
    done
    _e2e_alive "$pid" && kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

_e2e_cleanup()
{
    local status=$? pid
    trap - EXIT INT TERM USR1 HUP
    ((E2E_FAILED)) && status=1
    if [[ -n $E2E_GUARD_PID ]]; then
        kill -TERM "$E2E_GUARD_PID" 2>/dev/null
        wait "$E2E_GUARD_PID" 2>/dev/null
    fi
    for pid in "${E2E_PIDS[@]}"; do
        _e2e_stop "$pid"
    done
    if [[ -n $APP_DIR && -d $APP_DIR ]]; then
        # The settings file the program left, for inspection.
        find "$APP_DIR" -maxdepth 1 -type f -iname '*.ini' -exec cp {} "$E2E_OUT_DIR/" \; 2>/dev/null
    fi
    [[ -n $E2E_TMP && -d $E2E_TMP ]] && rm -rf "$E2E_TMP"
    if ((status == 0)); then
        _e2e_log "passed"
    else
        _e2e_log "failed (status $status); output kept in $E2E_OUT_DIR"
    fi
    exit "$status"
}

# Outlives a script killed without a chance to clean up (ctest's time limit):
# ends what the script recorded and removes its temporary folder. Also ends
# the script itself when its time budget is spent.
_e2e_start_guard()
{
    local main=$E2E_MAIN_PID tmp=$E2E_TMP budget=$E2E_TIMEOUT
    (
        trap 'exit 0' TERM
        for ((i = 0; i < budget * 2; i++)); do
            kill -0 "$main" 2>/dev/null || break
            sleep 0.5 &
            wait $!
        done
        if kill -0 "$main" 2>/dev/null; then
            printf 'FAIL: the test ran longer than %s s\n' "$budget" >&2
            kill -TERM "$main" 2>/dev/null
            exit 0
        fi
        if [[ -f $tmp/pids ]]; then
            while read -r pid; do
                kill -KILL "$pid" 2>/dev/null
            done <"$tmp/pids"
        fi
        rm -rf "$tmp"
    ) &
    E2E_GUARD_PID=$!
}

_e2e_init()
{
    mkdir -p "$E2E_OUT_DIR" || {
        echo "FAIL: cannot create $E2E_OUT_DIR" >&2
        exit 1
    }
    rm -f "$E2E_OUT_DIR"/* 2>/dev/null
    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tintora-e2e.XXXXXX") || {
        echo "FAIL: cannot create a temporary folder" >&2
        exit 1
    }
    chmod 0700 "$E2E_TMP"
    : >"$(_e2e_pid_file)"

    trap _e2e_cleanup EXIT
    trap 'e2e_fail "interrupted"' INT TERM HUP
    trap 'e2e_fail "a check in a subshell failed (see above)"' USR1

    # A home of the test's own: no user settings, caches or sockets leak in.
    export HOME=$E2E_TMP/home
    export XDG_CONFIG_HOME=$HOME/.config
    export XDG_DATA_HOME=$HOME/.local/share
    export XDG_CACHE_HOME=$HOME/.cache
    export XDG_STATE_HOME=$HOME/.local/state
    export XDG_RUNTIME_DIR=$E2E_TMP/runtime
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
    chmod 0700 "$HOME" "$XDG_RUNTIME_DIR"
    export TMPDIR=$E2E_TMP

    # The program must find X11 the way a user's session offers it, and
    # nothing of the caller's desktop: no Wayland, session manager or bus.
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
    unset QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_STYLE_OVERRIDE SESSION_MANAGER
    unset DISPLAY XAUTHORITY
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_TMP/no-session-bus
    export NO_AT_BRIDGE=1

    _e2e_start_guard
    _e2e_log "output in $E2E_OUT_DIR"
}

# e2e_spawn <log name> <command> [args...]: starts a command in the
# background, records it and leaves its id in E2E_LAST_PID.
e2e_spawn()
{
    local log=$1
    shift
    "$@" >>"$E2E_OUT_DIR/$log.log" 2>&1 </dev/null &
    E2E_LAST_PID=$!
    _e2e_track "$E2E_LAST_PID"
}

# e2e_start_display [WIDTHxHEIGHTxDEPTH]: starts a private Xvfb with openbox
# on it and exports DISPLAY. The screen is 1280x1024x24 unless given here or
# in E2E_SCREEN.
e2e_start_display()
{
    e2e_require Xvfb xauth openbox xdotool xclip xprop xwininfo import convert timeout
    local screen=${1:-${E2E_SCREEN:-1280x1024x24}}
    [[ $screen =~ ^[0-9]+x[0-9]+x[0-9]+$ ]] || e2e_fail "e2e_start_display: '$screen' is not WIDTHxHEIGHTxDEPTH"
    local fdfile=$E2E_TMP/displayfd auth=$E2E_TMP/Xauthority cookie num="" i
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    [[ ${#cookie} == 32 ]] || e2e_fail "cannot make an X authorisation cookie"
    # Xvfb reads every cookie in the file at start-up, whatever display the
    # entry names; the entry for the real number is added once it is known.
    (umask 077 && : >"$auth")
    xauth -q -f "$auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie" || e2e_fail "xauth could not write $auth"
    : >"$fdfile"
    e2e_spawn xvfb Xvfb -displayfd 3 -screen 0 "$screen" -dpi 96 -nolisten tcp -br -noreset \
        -auth "$auth" 3>"$fdfile"
    local xvfb=$E2E_LAST_PID
    for ((i = 0; i < 200; i++)); do
        num=$(head -n1 "$fdfile" 2>/dev/null | tr -cd '0-9')
        [[ -n $num && $(wc -l <"$fdfile") -ge 1 ]] && break
        _e2e_alive "$xvfb" || e2e_fail "Xvfb ended at start-up: $(tail -n5 "$E2E_OUT_DIR/xvfb.log")"
        num=
        sleep 0.1
    done
    [[ -n $num ]] || e2e_fail "Xvfb gave no display number within 20 s"
    xauth -q -f "$auth" add ":$num" MIT-MAGIC-COOKIE-1 "$cookie" || e2e_fail "xauth could not add :$num"
    export DISPLAY=:$num XAUTHORITY=$auth
    timeout 10 xprop -root >/dev/null 2>&1 || e2e_fail "cannot connect to Xvfb on $DISPLAY"

    e2e_spawn openbox openbox --config-file "$E2E_DIR/openbox-rc.xml" --sm-disable
    local wm=$E2E_LAST_PID check
    for ((i = 0; i < 200; i++)); do
        check=$(timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)
        [[ $check == *"window id #"* ]] && break
        _e2e_alive "$wm" || e2e_fail "openbox ended at start-up: $(tail -n5 "$E2E_OUT_DIR/openbox.log")"
        check=
        sleep 0.1
    done
    [[ -n $check ]] || e2e_fail "openbox did not become ready within 20 s"
    _e2e_log "display $DISPLAY ($screen) ready (Xvfb $xvfb, openbox $wm)"
}

# e2e_start_bus [--services <folder>] [<name>...]: a session bus of the
# test's own, exported as DBUS_SESSION_BUS_ADDRESS and left in
# E2E_BUS_ADDRESS. Its configuration is its own, never the machine's session
# one: that brings the standard service folders, and the first call to a
# well-known name would start whatever the machine has installed for it (the
# real desktop portal, for one) before the test's own service took the name.
# Only the names given may be owned (one ending in ".*" allows that name and
# every name below it); a service is started on demand only from the
# .service files in the folder given, which must lie in the test's folder.
# With --as <user> the daemon, and so every service it starts, runs as that
# user, for a test whose programs must not run as root.
e2e_start_bus()
{
    local services= names=() conf dir address i name runner=()
    while (($#)); do
        case $1 in
        --services)
            services=$(realpath -m "$2")
            shift 2
            ;;
        --as)
            e2e_require setpriv
            runner=(setpriv --reuid="$2" --regid="$(id -g "$2")" --clear-groups)
            shift 2
            ;;
        *)
            names+=("$1")
            shift
            ;;
        esac
    done
    e2e_require dbus-daemon
    [[ -z $services || $services == "$E2E_TMP"/* ]] ||
        e2e_fail "e2e_start_bus: the service folder $services is not the test's own"
    dir=$(mktemp -d "$E2E_TMP/bus.XXXXXX") || e2e_fail "cannot make a folder for the bus"
    conf=$dir/bus.conf
    {
        printf '%s\n' '<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"' \
            ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">' '<busconfig>' \
            '  <type>session</type>' "  <listen>unix:path=$dir/socket</listen>" '  <auth>EXTERNAL</auth>'
        [[ -n $services ]] && printf '  <servicedir>%s</servicedir>\n' "$services"
        printf '%s\n' '  <policy context="default">' '    <allow send_destination="*" eavesdrop="true"/>' \
            '    <allow eavesdrop="true"/>'
        for name in "${names[@]}"; do
            if [[ $name == *.\* ]]; then
                printf '    <allow own_prefix="%s"/>\n' "${name%.\*}"
            else
                printf '    <allow own="%s"/>\n' "$name"
            fi
        done
        printf '%s\n' '  </policy>' '</busconfig>'
    } >"$conf"
    ((${#runner[@]})) && { chown "${runner[1]#--reuid=}" "$dir" || e2e_fail "cannot hand $dir over"; }
    # One log each, so that a second bus's address is its own.
    E2E_BUS_COUNT=$((E2E_BUS_COUNT + 1))
    local log=bus
    ((E2E_BUS_COUNT > 1)) && log=bus-$E2E_BUS_COUNT
    cp "$conf" "$E2E_OUT_DIR/$log.conf"
    e2e_spawn "$log" "${runner[@]}" dbus-daemon --config-file="$conf" --nofork --nopidfile --print-address=1
    local bus=$E2E_LAST_PID
    for ((i = 0; i < 200; i++)); do
        address=$(grep -m1 '^unix:' "$E2E_OUT_DIR/$log.log" 2>/dev/null)
        [[ -n $address ]] && break
        _e2e_alive "$bus" || e2e_fail "dbus-daemon ended at start-up: $(tail -n3 "$E2E_OUT_DIR/$log.log")"
        sleep 0.05
    done
    [[ -n $address ]] || e2e_fail "dbus-daemon gave no address within 10 s: $(tail -n3 "$E2E_OUT_DIR/$log.log")"
    E2E_BUS_ADDRESS=$address
    export DBUS_SESSION_BUS_ADDRESS=$address
    _e2e_log "session bus $address (dbus-daemon $bus)"
}

# Copies the program into a folder of the test's own, so that the settings
# file beside the executable is the test's: sets APP_DIR and APP_BIN.
e2e_install_app()
{
    local bin=${1:-${TINTORA_BIN:-}}
    [[ -n $bin ]] || e2e_fail "TINTORA_BIN is not set"
    [[ -x $bin ]] || e2e_fail "no program at $bin"
    APP_DIR=$E2E_TMP/app
    mkdir -p "$APP_DIR"
    APP_BIN=$APP_DIR/$(basename "$bin")
    cp "$bin" "$APP_BIN" || e2e_fail "cannot copy $bin"
    chmod 0755 "$APP_BIN"
}

# Starts $APP_BIN in the background from a neutral working folder; its id is
# left in APP_PID, its output in app.log.
e2e_launch()
{
    [[ -n $APP_BIN ]] || e2e_fail "e2e_launch before e2e_install_app"
    [[ -n ${DISPLAY:-} ]] || e2e_fail "e2e_launch before e2e_start_display"
    (cd "$HOME" && exec "$APP_BIN" "$@") >>"$E2E_OUT_DIR/app.log" 2>&1 </dev/null &
    APP_PID=$!
    E2E_LAST_PID=$APP_PID
    _e2e_track "$APP_PID"
    _e2e_log "started $(basename "$APP_BIN") as $APP_PID"
}

_e2e_regex_escape() { printf '%s' "$1" | sed -e 's/[][\.*^$+?(){}|/]/\\&/g'; }

# e2e_wait_window <title> [secs]: prints the id of the first visible window
# with exactly that title.
e2e_wait_window()
{
    local title=$1 secs=${2:-20} ids='' pattern i
    pattern="^$(_e2e_regex_escape "$title")\$"
    # A search of our own rather than --sync: xdotool gives up on the X
    # error of a window that vanishes while it looks, as start-ups do.
    for ((i = 0; i < secs * 10; i++)); do
        ids=$(timeout 5 xdotool search --onlyvisible --name "$pattern" 2>>"$E2E_OUT_DIR/tools.log")
        [[ -n $ids ]] && break
        sleep 0.1
    done
    [[ -n $ids ]] || e2e_fail "no visible window titled '$title' within $secs s"
    printf '%s\n' "${ids%%$'\n'*}"
}

# e2e_click <window> <x> <y> [button]: a click at a point of the window's
# client area, as the user's mouse gives it.
e2e_click()
{
    timeout 10 xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}" >>"$E2E_OUT_DIR/tools.log" 2>&1 ||
        e2e_fail "cannot click window $1 at $2,$3"
}

# e2e_wait_exit <pid> <secs>: waits for the process to end and leaves its
# exit status in E2E_EXIT_STATUS. Returns 1 if it still runs after secs.
# Call it directly, not in $(...), so that the status reaches the caller.
e2e_wait_exit()
{
    local pid=$1 secs=${2:-10} i
    E2E_EXIT_STATUS=
    for ((i = 0; i < secs * 10; i++)); do
        _e2e_alive "$pid" || break
        sleep 0.1
    done
    _e2e_alive "$pid" && return 1
    if wait "$pid" 2>/dev/null; then
        E2E_EXIT_STATUS=0
    else
        E2E_EXIT_STATUS=$?
    fi
    _e2e_untrack "$pid"
    return 0
}

# e2e_screenshot <file>: the whole screen as PNG; a bare name goes into the
# test's output folder. Prints the path.
e2e_screenshot()
{
    local file=$1
    [[ $file == */* ]] || file=$E2E_OUT_DIR/$file
    timeout 20 import -window root "$file" >>"$E2E_OUT_DIR/tools.log" 2>&1 ||
        e2e_fail "screenshot into $file failed"
    printf '%s\n' "$file"
}

# e2e_count_color <png> <#RRGGBB>: how many pixels have exactly that colour.
e2e_count_color()
{
    local file=$1 color=${2^^} hist
    [[ $color =~ ^#[0-9A-F]{6}$ ]] || e2e_fail "e2e_count_color: '$2' is not #RRGGBB"
    [[ -r $file ]] || e2e_fail "e2e_count_color: no picture $file"
    hist=$(convert "$file" -alpha off -depth 8 -format %c histogram:info:- 2>>"$E2E_OUT_DIR/tools.log") ||
        e2e_fail "e2e_count_color: cannot read $file"
    # Lines read "  count: (r,g,b) #RRGGBB srgb(...)".
    printf '%s\n' "$hist" | awk -v c="$color" '
        { for (i = 2; i <= NF; i++) if (toupper($i) == c) { sub(":", "", $1); n += $1; break } }
        END { print n + 0 }'
}

# e2e_wait_color_count <file> <#RRGGBB> <count> [secs]: screenshots into
# file until exactly count pixels have the colour, for a window that is
# still being drawn; fails with the last count.
e2e_wait_color_count()
{
    local file=$1 color=$2 want=$3 secs=${4:-10} got='' i
    for ((i = 0; i < secs * 4; i++)); do
        got=$(e2e_count_color "$(e2e_screenshot "$file")" "$color")
        [[ $got == "$want" ]] && return 0
        sleep 0.25
    done
    e2e_fail "$color pixels on screen: expected $want, got $got (see $file)"
}

# e2e_pixel_color <png> <x> <y>: the colour at a pixel as #RRGGBB.
e2e_pixel_color()
{
    local out
    out=$(convert "$1" -alpha off -depth 8 -crop "1x1+$2+$3" +repage -format '#%[hex:p{0,0}]' info:- \
        2>>"$E2E_OUT_DIR/tools.log") || e2e_fail "e2e_pixel_color: cannot read $1"
    printf '%s\n' "${out:0:7}"
}

# The clipboard's text exactly as a pasting program gets it.
e2e_clip_text() { timeout 10 xclip -selection clipboard -o 2>>"$E2E_OUT_DIR/tools.log"; }

# The formats the clipboard's owner offers, one a line.
e2e_clip_targets() { timeout 10 xclip -selection clipboard -t TARGETS -o 2>>"$E2E_OUT_DIR/tools.log"; }

# e2e_clip_get <target> <file>: the clipboard in one format, into a file.
e2e_clip_get()
{
    timeout 10 xclip -selection clipboard -t "$1" -o >"$2" 2>>"$E2E_OUT_DIR/tools.log" ||
        e2e_fail "the clipboard offers no $1"
    [[ -s $2 ]] || e2e_fail "the clipboard's $1 is empty"
}

# e2e_clip_png <file>
e2e_clip_png() { e2e_clip_get image/png "$1"; }

# e2e_assert_clip_text <expected>: byte for byte, trailing newlines included.
e2e_assert_clip_text()
{
    local got=$E2E_TMP/clip-text
    timeout 10 xclip -selection clipboard -o >"$got" 2>>"$E2E_OUT_DIR/tools.log" ||
        e2e_fail "the clipboard holds no text (expected '$1')"
    printf '%s' "$1" | cmp -s - "$got" ||
        e2e_fail "clipboard text: expected '$1', got '$(od -An -c "$got" | tr -s ' ')'"
}

# e2e_wait_clip_text <expected> [secs]: waits until a paste would give
# exactly that text, then checks it byte for byte.
e2e_wait_clip_text()
{
    local secs=${2:-5} i
    for ((i = 0; i < secs * 10; i++)); do
        [[ $(e2e_clip_text 2>/dev/null) == "$1" ]] && break
        sleep 0.1
    done
    e2e_assert_clip_text "$1"
}

# e2e_wait_clip_target <target>: until the clipboard offers that format.
e2e_wait_clip_target()
{
    local i
    for ((i = 0; i < 100; i++)); do
        e2e_clip_targets 2>/dev/null | grep -qxF -- "$1" && return 0
        sleep 0.1
    done
    e2e_fail "the clipboard never offered $1; it offers: $(e2e_clip_targets | tr '\n' ' ')"
}

# e2e_wait_no_clip_target <target>: until the clipboard no longer offers it.
e2e_wait_no_clip_target()
{
    local i
    for ((i = 0; i < 100; i++)); do
        e2e_clip_targets 2>/dev/null | grep -qxF -- "$1" || return 0
        sleep 0.1
    done
    e2e_fail "the clipboard still offers $1"
}

# e2e_assert_targets_exclude <pattern>: no offered format matches the
# extended regular expression.
e2e_assert_targets_exclude()
{
    local targets
    targets=$(e2e_clip_targets) || e2e_fail "nobody owns the clipboard"
    if printf '%s\n' "$targets" | grep -Eq -- "$1"; then
        e2e_fail "the clipboard offers $(printf '%s\n' "$targets" | grep -E -- "$1" | tr '\n' ' ')"
    fi
}

# e2e_clip_set <target> <file>: puts a file on the clipboard as another
# program would; the owner runs until the test ends or loses the clipboard.
e2e_clip_set()
{
    local i
    e2e_spawn xclip xclip -quiet -selection clipboard -t "$1" -i "$2"
    for ((i = 0; i < 100; i++)); do
        timeout 5 xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qxF -- "$1" && return 0
        sleep 0.1
    done
    e2e_fail "xclip did not take the clipboard"
}

# e2e_clip_set_text <text>
e2e_clip_set_text()
{
    local file=$E2E_TMP/clip-in.$RANDOM
    printf '%s' "$1" >"$file"
    e2e_clip_set UTF8_STRING "$file"
}

_e2e_init
