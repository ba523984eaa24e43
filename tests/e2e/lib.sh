# shellcheck shell=bash
# Helpers for the end-to-end checks: a virtual X server, the real program on it, its windows,
# screenshots, pixels and mouse clicks. Source it from a script that runs under `set -euo pipefail`:
#
#     source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
#     e2e_load_places "$1"
#     e2e_start_xvfb
#     e2e_start_program "$1"
#     wid=$(e2e_wait_window "Спектры")
#     e2e_screenshot shot.ppm
#     read -r x y <<<"$(e2e_free_place)"
#     e2e_expect_colour "the window's grey" shot.ppm "$x" "$y" 0xE0 0xE0 0xE0
#     e2e_click_control Command3
#     e2e_finish
#
# Everything started here is stopped when the script exits, however it exits. Screen places are in
# pixels from the top-left corner of the screen; every place of the program's comes from the
# program's own tables (e2e_load_places, below).
#
# Each script is a session of its own: its own X server, its own session bus (started with the X
# server, or at the latest with the program), and its own HOME, XDG_RUNTIME_DIR and XDG config,
# cache and data folders, all in the script's work folder. Nothing of the caller's desktop is read
# or written, and nothing relies on what a machine happens to have: without a bus, libdbus would
# try to start one itself through dbus-launch (package dbus-x11), which a fresh machine lacks, and
# that failed attempt leaks memory in libdbus that LeakSanitizer reports.
#
# Set E2E_KEEP=1 to keep the work folder (screenshots, program output) after the script ends.

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/spectra-e2e.XXXXXX")
E2E_PIDS=()
E2E_FAILURES=0
E2E_PROGRAM_PID=
E2E_XVFB_PID=
E2E_BUS_PID=
E2E_SCREEN_WIDTH=1280
E2E_SCREEN_HEIGHT=1024
# The checks read captions, so they must not depend on the caller's locale or scale.
export LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=xcb
export QT_SCALE_FACTOR=1
unset QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
# The session's own folders. The caller's session bus, accessibility bus, display and desktop
# (whose name picks Qt's platform theme) are forgotten; the system's XDG_*_DIRS defaults hold.
export HOME=$E2E_TMP/home
export XDG_RUNTIME_DIR=$E2E_TMP/runtime
export XDG_CONFIG_HOME=$HOME/.config
export XDG_CACHE_HOME=$HOME/.cache
export XDG_DATA_HOME=$HOME/.local/share
export XDG_STATE_HOME=$HOME/.local/state
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS DISPLAY XAUTHORITY WAYLAND_DISPLAY \
    SESSION_MANAGER XDG_SESSION_TYPE XDG_SESSION_ID XDG_SESSION_CLASS XDG_SESSION_DESKTOP \
    XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID \
    XDG_CONFIG_DIRS XDG_DATA_DIRS QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE

e2e_log() { printf '%s\n' "$*" >&2; }

# Sets E2E_SESSION_PIDS to the ids of the processes that run in this script's session (they have
# its XDG_RUNTIME_DIR), but for the script itself: what the session bus started, such as the
# accessibility bus and its registry, is no child of the script and outlives the bus for a moment.
# Call it in the script's own shell, not in a subshell (which would count itself).
e2e_find_session_pids() {
    local environ pid
    E2E_SESSION_PIDS=()
    for environ in $(grep -lzxF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" /proc/[0-9]*/environ \
        2>/dev/null); do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" = $$ ] || E2E_SESSION_PIDS+=("$pid")
    done
}

# e2e_end_process PID: ends that process with TERM, and with KILL if it is still there after about
# 2 s (a program, or xfwm4 now and then, that ignores TERM), and reaps it. Fails if it had ended.
e2e_end_process() {
    local pid=$1
    kill "$pid" 2>/dev/null || return 1
    for _ in $(seq 40); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# e2e_end_started: ends what the run started, newest first: the program before the X server it
# is on.
e2e_end_started() {
    local i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        e2e_end_process "${E2E_PIDS[i]}" || true
    done
    E2E_PIDS=()
}

# Stops what was started, newest first; then whatever else of the session is still there.
e2e_cleanup() {
    e2e_end_started
    e2e_find_session_pids
    if ((${#E2E_SESSION_PIDS[@]} > 0)); then
        kill "${E2E_SESSION_PIDS[@]}" 2>/dev/null || true
        # An ended process that its new parent has not reaped yet has no environment left, so
        # it is not found again.
        for _ in $(seq 40); do
            e2e_find_session_pids
            ((${#E2E_SESSION_PIDS[@]} == 0)) && break
            sleep 0.05
        done
        ((${#E2E_SESSION_PIDS[@]} == 0)) || kill -KILL "${E2E_SESSION_PIDS[@]}" 2>/dev/null || true
    fi
    if [ -n "${E2E_KEEP:-}" ]; then
        e2e_log "e2e: work folder kept: $E2E_TMP"
    else
        rm -rf "$E2E_TMP"
    fi
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM

# Prints the program's output (useful when it failed), then ends the script with a failure.
e2e_fail() {
    e2e_log "FAIL: $*"
    if [ -s "$E2E_TMP/program.log" ]; then
        e2e_log "--- program output ---"
        cat "$E2E_TMP/program.log" >&2
    fi
    exit 1
}

# e2e_start_xvfb [WIDTHxHEIGHT]: starts Xvfb on a display it picks itself and exports DISPLAY,
# then the session bus (e2e_start_session_bus) if there is none yet.
e2e_start_xvfb() {
    local size=${1:-${E2E_SCREEN_WIDTH}x${E2E_SCREEN_HEIGHT}}
    E2E_SCREEN_WIDTH=${size%x*}
    E2E_SCREEN_HEIGHT=${size#*x}
    # -displayfd: Xvfb takes the first free display and writes its number once it accepts
    # clients, so parallel checks never collide on a fixed number. -noreset: an X server resets
    # when its last client leaves, and refuses clients meanwhile; the check below is such a
    # client, and the program would now and then come in during that reset and fail to start.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset -br 3>"$E2E_TMP/display" \
        >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    E2E_PIDS+=("$E2E_XVFB_PID")
    local _
    for _ in $(seq 400); do
        grep -q '[0-9]' "$E2E_TMP/display" 2>/dev/null && break
        if ! kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
            cat "$E2E_TMP/xvfb.log" >&2
            e2e_fail "Xvfb did not start"
        fi
        sleep 0.025
    done
    local number
    number=$(tr -dc '0-9' <"$E2E_TMP/display")
    [ -n "$number" ] || e2e_fail "Xvfb gave no display number within 10 s"
    export DISPLAY=:$number
    xdpyinfo >/dev/null 2>&1 || e2e_fail "display $DISPLAY does not answer"
    e2e_start_session_bus
}

# e2e_start_session_bus: a private D-Bus session bus for this script (needs dbus-daemon, package
# dbus), exported in DBUS_SESSION_BUS_ADDRESS; its socket lies in XDG_RUNTIME_DIR. Does nothing
# when the script's bus runs already. Services the program asks for, such as the accessibility
# bus of at-spi2-core, are started by this bus and end when it ends.
e2e_start_session_bus() {
    [ -n "$E2E_BUS_PID" ] && kill -0 "$E2E_BUS_PID" 2>/dev/null && return 0
    command -v dbus-daemon >/dev/null 2>&1 || e2e_fail "dbus-daemon not found (package dbus)"
    rm -f "$XDG_RUNTIME_DIR/bus"
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$XDG_RUNTIME_DIR/bus" \
        --print-address=3 3>"$E2E_TMP/bus" >"$E2E_TMP/bus.log" 2>&1 &
    E2E_BUS_PID=$!
    E2E_PIDS+=("$E2E_BUS_PID")
    local _
    for _ in $(seq 400); do
        grep -q . "$E2E_TMP/bus" 2>/dev/null && break
        if ! kill -0 "$E2E_BUS_PID" 2>/dev/null; then
            cat "$E2E_TMP/bus.log" >&2
            e2e_fail "dbus-daemon did not start"
        fi
        sleep 0.025
    done
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/bus")
    [ -n "$DBUS_SESSION_BUS_ADDRESS" ] || e2e_fail "dbus-daemon gave no address within 10 s"
    export DBUS_SESSION_BUS_ADDRESS
}

# e2e_serve_accessibility: for a script whose python reads the program over the accessibility
# bus. Fails unless E2E_PYTHON has pyatspi and at-spi2-core is there; then makes the program serve
# the bus. Call it before e2e_start_program. The script's session bus starts the accessibility
# bus when the program asks for it.
# Debian's interpreter, which has pyatspi; another python3 may come first on PATH.
E2E_PYTHON=/usr/bin/python3
e2e_serve_accessibility() {
    "$E2E_PYTHON" -c 'import pyatspi' 2>/dev/null \
        || e2e_fail "$E2E_PYTHON cannot import pyatspi (python3-pyatspi)"
    [ -x /usr/libexec/at-spi-bus-launcher ] || e2e_fail "no accessibility bus (at-spi2-core)"
    # Qt serves the accessibility bus only when a screen reader is said to run; this says so.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    export QT_ACCESSIBILITY=1
    # The checks import atspi_checks.py beside them; its bytecode would land in the source tree.
    export PYTHONDONTWRITEBYTECODE=1
}

# e2e_start_accessibility_bus: starts at-spi2-core's bus launcher at once, as a desktop does with
# its session (the script's session bus would start it only when a client first asks for it; Qt
# does not ask, it waits until the launcher's name appears), and waits until the launcher is on
# the session bus. Call it after e2e_start_xvfb and before e2e_serve_accessibility's program.
e2e_start_accessibility_bus() {
    local launcher=/usr/libexec/at-spi-bus-launcher _
    [ -x "$launcher" ] || e2e_fail "no accessibility bus (at-spi2-core)"
    "$launcher" --launch-immediately >"$E2E_TMP/a11y-bus.log" 2>&1 &
    E2E_PIDS+=("$!")
    for _ in $(seq 400); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
            grep -q 'boolean true' && return 0
        sleep 0.025
    done
    e2e_fail "the accessibility bus did not start within 10 s"
}

# e2e_start_program BINARY [ARGS...]: starts the program in the background on $DISPLAY, with
# the script's session bus.
e2e_start_program() {
    [ -x "$1" ] || e2e_fail "no program at '$1'"
    e2e_start_session_bus
    "$@" >"$E2E_TMP/program.log" 2>&1 &
    E2E_PROGRAM_PID=$!
    E2E_PIDS+=("$E2E_PROGRAM_PID")
}

e2e_program_running() {
    [ -n "$E2E_PROGRAM_PID" ] && kill -0 "$E2E_PROGRAM_PID" 2>/dev/null
}

# The program's windows carry its class in WM_CLASS ("spectra", the application's name), whatever
# its binary is called.
E2E_PROGRAM_CLASS=spectra

# e2e_program_windows: prints the ids of the program's mapped windows, found by their class: a
# window manager's own windows may bear the same title (mutter 48 draws an X window's frame in a
# client of its own, whose frame window is titled as the window it frames).
e2e_program_windows() {
    xdotool search --onlyvisible --class "^${E2E_PROGRAM_CLASS}\$" 2>/dev/null
}

# e2e_find_window NAME: prints the ids of the program's mapped windows whose title is exactly
# NAME.
e2e_find_window() {
    local id
    for id in $(e2e_program_windows); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && echo "$id"
    done
    return 0
}

# e2e_wait_window NAME [TIMEOUT_S]: waits until a window titled NAME is mapped, prints its id.
# Fails at once if the program has ended meanwhile.
e2e_wait_window() {
    local name=$1 timeout=${2:-20} ids start=$SECONDS
    while true; do
        ids=$(e2e_find_window "$name" || true)
        if [ -n "$ids" ]; then
            head -n 1 <<<"$ids"
            return 0
        fi
        if [ -n "$E2E_PROGRAM_PID" ] && ! e2e_program_running; then
            e2e_fail "the program ended before a window \"$name\" was shown"
        fi
        ((SECONDS - start < timeout)) || e2e_fail "no window \"$name\" within $timeout s"
        sleep 0.02
    done
}

# e2e_wait_window_gone NAME [TIMEOUT_S]: waits until no window titled NAME is mapped.
e2e_wait_window_gone() {
    local name=$1 timeout=${2:-10} start=$SECONDS
    while [ -n "$(e2e_find_window "$name" || true)" ]; do
        ((SECONDS - start < timeout)) || e2e_fail "window \"$name\" still shown after $timeout s"
        sleep 0.02
    done
}

# e2e_window_geometry WINDOW_ID: prints "X Y WIDTH HEIGHT" of its client area on the screen.
e2e_window_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# e2e_screenshot FILE: the whole screen. FILE.ppm is the fastest to read pixels from.
e2e_screenshot() {
    import -window root -depth 8 "$1" || e2e_fail "screenshot to $1 failed"
}

# e2e_ppm IMAGE: prints the path of IMAGE as an 8-bit binary PPM ("P6", maxval 255),
# converting it once (kept beside the other work files) when it is in another format.
e2e_ppm() {
    local image=$1
    case $image in
    *.ppm) printf '%s\n' "$image" ;;
    *)
        local key
        key=$(printf '%s' "$(realpath "$image")" | md5sum | cut -c1-16)
        local out=$E2E_TMP/image-$key.ppm
        if [ ! -f "$out" ] || [ "$image" -nt "$out" ]; then
            convert "$image" -alpha off -depth 8 "ppm:$out" || e2e_fail "cannot read $image"
        fi
        printf '%s\n' "$out"
        ;;
    esac
}

# e2e_pixel IMAGE X Y: prints "R G B" (decimal, 0..255) of the pixel at column X, row Y.
e2e_pixel() {
    local ppm magic size maxval
    ppm=$(e2e_ppm "$1")
    # ImageMagick writes the header as three lines: P6, "width height", maxval.
    { read -r magic; read -r size; read -r maxval; } <"$ppm"
    if [ "$magic" != P6 ] || [ "$maxval" != 255 ]; then
        e2e_fail "$ppm is not an 8-bit binary PPM"
    fi
    local width=${size% *} height=${size#* }
    if (($2 < 0 || $3 < 0 || $2 >= width || $3 >= height)); then
        e2e_fail "pixel ($2, $3) lies outside $1 (${width}x${height})"
    fi
    local header=$((${#magic} + ${#size} + ${#maxval} + 3))
    local -a rgb
    read -r -a rgb < <(od -An -tu1 -v -j $((header + ($3 * width + $2) * 3)) -N 3 "$ppm")
    echo "${rgb[*]}"
}

# e2e_colour_near "R G B" R G B [TOLERANCE]: true when each channel is within TOLERANCE.
e2e_colour_near() {
    local -a got
    read -r -a got <<<"$1"
    local tolerance=${5:-0} i want d
    local -a wanted=("$2" "$3" "$4")
    for i in 0 1 2; do
        want=$((wanted[i]))
        d=$((got[i] - want))
        ((d < 0)) && d=$((-d))
        ((d <= tolerance)) || return 1
    done
    return 0
}

# e2e_expect_colour WHAT IMAGE X Y R G B [TOLERANCE]: one check; a mismatch is reported and
# counted, and the script goes on so that one run shows every mismatch. Colours may be given in
# hex (0xC0). End the script with e2e_finish.
e2e_expect_colour() {
    local what=$1 image=$2 x=$3 y=$4 r=$(($5)) g=$(($6)) b=$(($7)) tolerance=${8:-0} got
    got=$(e2e_pixel "$image" "$x" "$y")
    if e2e_colour_near "$got" "$r" "$g" "$b" "$tolerance"; then
        e2e_log "ok   $what at ($x, $y): $got"
    else
        e2e_log "FAIL $what at ($x, $y): got $got, want $r $g $b (±$tolerance)"
        E2E_FAILURES=$((E2E_FAILURES + 1))
    fi
}

# e2e_check CONDITION_TEXT COMMAND...: like e2e_expect_colour, for any command that can fail.
e2e_check() {
    local what=$1
    shift
    if "$@"; then
        e2e_log "ok   $what"
    else
        e2e_log "FAIL $what"
        E2E_FAILURES=$((E2E_FAILURES + 1))
    fi
}

# e2e_wait_colour X Y R G B [TOLERANCE] [TIMEOUT_S]: waits until the screen shows the colour at
# (X, Y). A window is mapped before it is painted: wait for paint before reading a screenshot.
e2e_wait_colour() {
    local x=$1 y=$2 r=$(($3)) g=$(($4)) b=$(($5)) tolerance=${6:-0} timeout=${7:-10}
    local start=$SECONDS shot=$E2E_TMP/wait.ppm got
    while true; do
        e2e_screenshot "$shot"
        got=$(e2e_pixel "$shot" "$x" "$y")
        e2e_colour_near "$got" "$r" "$g" "$b" "$tolerance" && return 0
        if ((SECONDS - start >= timeout)); then
            e2e_fail "screen at ($x, $y) still $got after $timeout s, want $r $g $b"
        fi
        sleep 0.05
    done
}

# e2e_wait_still [TIMEOUT_S]: waits until two screenshots in a row are the same, i.e. painting
# has finished (do not use it while the program animates).
e2e_wait_still() {
    local timeout=${1:-10} start=$SECONDS
    e2e_screenshot "$E2E_TMP/still-a.ppm"
    while true; do
        sleep 0.1
        e2e_screenshot "$E2E_TMP/still-b.ppm"
        cmp -s "$E2E_TMP/still-a.ppm" "$E2E_TMP/still-b.ppm" && return 0
        ((SECONDS - start < timeout)) || e2e_fail "the screen still changes after $timeout s"
        mv "$E2E_TMP/still-b.ppm" "$E2E_TMP/still-a.ppm"
    done
}

# e2e_mouse_move X Y: puts the pointer at (X, Y) on the screen and waits until it is there.
e2e_mouse_move() {
    local x=$1 y=$2 here
    here=$(xdotool getmouselocation --shell | awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 }
        END { print x, y }')
    # "mousemove --sync" waits for the pointer to move and hangs when it is there already.
    [ "$here" = "$x $y" ] && return 0
    xdotool mousemove --sync "$x" "$y" || e2e_fail "cannot move the pointer to ($x, $y)"
}

# e2e_click X Y [BUTTON]: a real press and release at (X, Y); BUTTON 1 left (default), 3 right.
e2e_click() {
    e2e_mouse_move "$1" "$2"
    xdotool click "${3:-1}" || e2e_fail "click at ($1, $2) failed"
}

# e2e_mouse_down X Y [BUTTON] / e2e_mouse_up [BUTTON]: for drags (move in between with
# e2e_mouse_move).
e2e_mouse_down() {
    e2e_mouse_move "$1" "$2"
    xdotool mousedown "${3:-1}" || e2e_fail "mouse press at ($1, $2) failed"
}
e2e_mouse_up() {
    xdotool mouseup "${1:-1}" || e2e_fail "mouse release failed"
}

# e2e_client_message TO WINDOW TYPE [DATA...]: an X client message of TYPE (an atom name) about
# WINDOW, through libX11, with up to five longs of data, each a number or an atom name. TO is
# "window": sent to WINDOW itself with no event mask, as a window manager sends a window its
# protocol messages; or "root": sent to the root window for substructure notify and redirect, as
# pagers and taskbars send EWMH requests to the window manager.
e2e_client_message() {
    /usr/bin/python3 - "$@" <<'EOF'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]

class Event(ctypes.Union):  # XEvent: 24 longs
    _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

display = x.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
to, window, kind, data = sys.argv[1], int(sys.argv[2], 0), sys.argv[3].encode(), sys.argv[4:]
event = Event()
event.message.type = 33  # ClientMessage
event.message.window = window
event.message.message_type = x.XInternAtom(display, kind, 0)
event.message.format = 32
for i, value in enumerate(data[:5]):
    try:
        event.message.data[i] = int(value, 0)
    except ValueError:
        event.message.data[i] = x.XInternAtom(display, value.encode(), 0)
if to == "root":
    SUBSTRUCTURE_NOTIFY, SUBSTRUCTURE_REDIRECT = 1 << 19, 1 << 20
    target, mask = x.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY | SUBSTRUCTURE_REDIRECT
else:
    target, mask = window, 0
if not x.XSendEvent(display, target, 0, mask, ctypes.byref(event)):
    sys.exit("XSendEvent failed")
x.XFlush(display)
x.XCloseDisplay(display)
EOF
}

# e2e_close_box WINDOW_ID: what the close box of a window manager does, a WM_DELETE_WINDOW
# message to the window, so that the program closes it as it would on a desktop.
e2e_close_box() {
    e2e_client_message window "$1" WM_PROTOCOLS WM_DELETE_WINDOW 0 # 0: CurrentTime
}

# Places come from the one source, the program's own tables (tests/e2e/places.sh): a script calls
# e2e_load_places with the program before it clicks or reads anything. They are in pixels. FORM
# names a window: Form5, the main window (the default), or Form12, the colour-mixing window. With
# no window manager a window's client area lies where the program puts it (SCREEN_FORM), so a
# control's screen place is the window's place plus its place in the window; under a window
# manager, measure the window (e2e_window_geometry) and add the place in the window.
# shellcheck source=tests/e2e/places.sh
source "$(dirname "${BASH_SOURCE[0]}")/places.sh"

# e2e_load_places PROGRAM [ARGUMENT...]: where PROGRAM, started with those ARGUMENTs, puts its
# windows and controls, its strips' drawing areas and frames, its line catalogue (LINES_Check1 ..
# LINES_Check11) and the quiz mixtures (MIXTURE_1 .. MIXTURE_10), as variables of the script (the
# head of tests/places/spectra_places.cpp names each); the file they come from is E2E_PLACES,
# which tests/e2e/places.py reads for the scripts' Python.
e2e_load_places() {
    E2E_PLACES=$E2E_TMP/places.sh
    places_print "$@" >"$E2E_PLACES" 2>"$E2E_TMP/places.log" || {
        cat "$E2E_TMP/places.log" >&2
        e2e_fail "no places for $1"
    }
    export E2E_PLACES
    # shellcheck source=/dev/null
    source "$E2E_PLACES"
}

# e2e_python ARGUMENT...: Debian's python3 (E2E_PYTHON) with this folder on its path, for Python
# that imports places.py; it writes no bytecode into the source tree.
e2e_python() {
    PYTHONPATH=$(dirname "${BASH_SOURCE[0]}") PYTHONDONTWRITEBYTECODE=1 "$E2E_PYTHON" "$@"
}

# e2e_places_fail MESSAGE: ends the script, also from inside $(...), where e2e_fail would only end
# the subshell and leave the caller to click at nothing.
e2e_places_fail() {
    e2e_log "FAIL: $*"
    kill -TERM $$
    exit 1
}

# e2e_places_value NAME: prints the value of the places' variable NAME, and ends the script when
# there is none: the places were not loaded, or the program has no such control.
e2e_places_value() {
    [ -n "${!1:-}" ] || e2e_places_fail "no $1 in the places (no such control, or no e2e_load_places)"
    printf '%s\n' "${!1}"
}

# e2e_centre_in CONTROL [FORM]: "DX DY", the control's centre in its window's client area.
e2e_centre_in() {
    local x y w h
    read -r x y w h <<<"$(e2e_places_value "PLACE_${2:-Form5}_$1")"
    echo $((x + w / 2)) $((y + h / 2))
}

# e2e_control_centre CONTROL [FORM]: "X Y", the control's centre on the screen.
e2e_control_centre() {
    local x y w h
    read -r x y w h <<<"$(e2e_places_value "SCREEN_${2:-Form5}_$1")"
    echo $((x + w / 2)) $((y + h / 2))
}

# e2e_click_control CONTROL [FORM]: a left click on the centre of that control.
e2e_click_control() {
    local x y
    read -r x y <<<"$(e2e_control_centre "$@")"
    e2e_click "$x" "$y"
}

# e2e_free_in [FORM]: "DX DY", a place of the window's client area that no control covers, where a
# click is a click on the window itself.
e2e_free_in() { e2e_places_value "FREE_${1:-Form5}"; }

# e2e_free_place [FORM]: the same on the screen.
e2e_free_place() {
    local x y dx dy
    read -r x y _ <<<"$(e2e_places_value "SCREEN_${1:-Form5}")"
    read -r dx dy <<<"$(e2e_free_in "$@")"
    echo $((x + dx)) $((y + dy))
}

# e2e_strip_rect [FORM]: "X Y WIDTH HEIGHT", the drawing area of the window's strip (Picture1,
# inside its border) on the screen.
e2e_strip_rect() { e2e_places_value "STRIP_SCREEN_${1:-Form5}_Picture1"; }

# e2e_strip_point COLUMN ROW [FORM]: "X Y" on the screen of the centre of that pixel of the strip's
# canvas (the strip picture's pixel, where the picture covers it).
e2e_strip_point() {
    local x y w h columns rows
    read -r x y w h <<<"$(e2e_strip_rect "${3:-Form5}")"
    read -r columns rows <<<"$(e2e_places_value "CANVAS_${3:-Form5}_Picture1")"
    echo $((x + (2 * $1 + 1) * w / (2 * columns))) $((y + (2 * $2 + 1) * h / (2 * rows)))
}

# e2e_strip_column NM [FORM]: the column of the strip's canvas in which the program draws the whole
# wavelength NM (nm).
e2e_strip_column() {
    local form=${2:-Form5} first last
    local -a columns
    read -r first last <<<"$(e2e_places_value "NM_${form}_Picture1")"
    ((first <= $1 && $1 <= last)) || e2e_places_fail "$1 nm is not on the strip ($first to $last)"
    read -r -a columns <<<"$(e2e_places_value "COLUMN_${form}_Picture1")"
    echo "${columns[$1 - first]}"
}

# e2e_slit_to_10: clicks HScroll1's right arrow (6 pixels inside the bar's right end) eight times,
# which opens the slit from where the program starts it to 10.
e2e_slit_to_10() {
    local _ x y w h
    read -r x y w h <<<"$(e2e_places_value SCREEN_Form5_HScroll1)"
    for _ in 1 2 3 4 5 6 7 8; do
        e2e_click $((x + w - 6)) $((y + h / 2))
    done
}

# e2e_wait_exit TIMEOUT_MS: waits for the program to end and sets E2E_EXIT_STATUS and E2E_EXIT_MS
# (the time it took); fails when it still runs after TIMEOUT_MS. Not in a subshell: only this
# shell can wait for its child.
e2e_wait_exit() {
    local timeout=$1 start
    start=$(date +%s%N)
    while e2e_program_running; do
        (($(date +%s%N) - start < timeout * 1000000)) || e2e_fail "still running after $timeout ms"
        sleep 0.005
    done
    E2E_EXIT_MS=$((($(date +%s%N) - start) / 1000000))
    E2E_EXIT_STATUS=0
    wait "$E2E_PROGRAM_PID" || E2E_EXIT_STATUS=$?
}

# e2e_finish: ends the script, failing when any check failed; the screenshots are kept then.
e2e_finish() {
    if ((E2E_FAILURES > 0)); then
        E2E_KEEP=1
        e2e_fail "$E2E_FAILURES check(s) failed"
    fi
    e2e_log "all checks passed"
    exit 0
}
