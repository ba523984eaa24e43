# shellcheck shell=bash
# Window managers for the end-to-end checks: start and stop one on the virtual X server, and ask it
# what a pager, a taskbar or the user asks of it (move a window, close it), as EWMH client
# messages to the root window. Source it after lib.sh:
#
#     source "$here/lib.sh"
#     source "$here/wm.sh"
#     e2e_start_xvfb
#     e2e_start_wm metacity
#     ...
#     e2e_wm_move "$wid" 200 150
#     e2e_wm_close "$wid"
#     e2e_stop_wm
#
# Under a window manager the client area no longer lies where lib.sh's placement helpers assume
# when a window has moved: take the window's place from e2e_window_geometry instead.

E2E_WM_PID=

# e2e_start_wm NAME: starts the window manager NAME (metacity, xfwm4) in place of any other and
# waits until it manages windows, i.e. until it has announced itself on the root window. It keeps
# its settings in the script's own HOME, which lib.sh gives it.
e2e_start_wm() {
    local name=$1 announced
    command -v "$name" >/dev/null 2>&1 || e2e_fail "window manager $name not found (package $name)"
    # As a desktop runs it, compositing included: metacity's frame then has invisible borders
    # and reports only its title bar in _NET_FRAME_EXTENTS (0, 0, 37, 0).
    "$name" --replace >>"$E2E_TMP/wm-$name.log" 2>&1 &
    E2E_WM_PID=$!
    E2E_PIDS+=("$E2E_WM_PID")
    local _ start=$SECONDS
    while true; do
        announced=$(e2e_wm_name || true)
        # A manager that ran before leaves its (stale) name on the root window: wait for this one.
        [ "${announced,,}" = "${name,,}" ] && return 0
        kill -0 "$E2E_WM_PID" 2>/dev/null || {
            cat "$E2E_TMP/wm-$name.log" >&2
            e2e_fail "$name ended at start-up"
        }
        ((SECONDS - start < 20)) || e2e_fail "$name did not announce itself within 20 s"
        sleep 0.05
    done
}

# e2e_wm_name: the name of the running window manager, as it announces itself (EWMH
# _NET_SUPPORTING_WM_CHECK), e.g. "Metacity", "Xfwm4".
e2e_wm_name() {
    local check
    check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null |
        sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$check" ] || return 1
    xprop -id "$check" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'
}

# e2e_stop_wm: ends the window manager started last and waits for it.
e2e_stop_wm() {
    [ -n "$E2E_WM_PID" ] || return 0
    kill "$E2E_WM_PID" 2>/dev/null || true
    wait "$E2E_WM_PID" 2>/dev/null || true
    E2E_WM_PID=
}

# e2e_wm_message WINDOW TYPE [DATA...]: an EWMH client message of TYPE (an atom name) about
# WINDOW, sent to the root window as pagers and taskbars send it; up to five numbers of data.
e2e_wm_message() {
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
window, kind, data = int(sys.argv[1], 0), sys.argv[2].encode(), sys.argv[3:]
event = Event()
event.message.type = 33  # ClientMessage
event.message.window = window
event.message.message_type = x.XInternAtom(display, kind, 0)
event.message.format = 32
for i, value in enumerate(data[:5]):
    event.message.data[i] = int(value, 0)
SUBSTRUCTURE_NOTIFY, SUBSTRUCTURE_REDIRECT = 1 << 19, 1 << 20
if not x.XSendEvent(display, x.XDefaultRootWindow(display), 0,
                    SUBSTRUCTURE_NOTIFY | SUBSTRUCTURE_REDIRECT, ctypes.byref(event)):
    sys.exit("XSendEvent failed")
x.XFlush(display)
x.XCloseDisplay(display)
EOF
}

# e2e_wm_move WINDOW X Y: asks the window manager to move WINDOW so that its client area's
# top-left corner is at (X, Y), as a pager does (_NET_MOVERESIZE_WINDOW, static gravity).
e2e_wm_move() {
    # data[0]: gravity 10 (static: X, Y are the client's corner), bits 8 and 9: X and Y given,
    # bits 12 and 13: source 2, a pager.
    e2e_wm_message "$1" _NET_MOVERESIZE_WINDOW $((10 | 1 << 8 | 1 << 9 | 2 << 12)) "$2" "$3" 0 0
}

# e2e_wm_close WINDOW: asks the window manager to close WINDOW, as its close box on the frame or a
# taskbar does (_NET_CLOSE_WINDOW); the manager then sends WM_DELETE_WINDOW to the program.
e2e_wm_close() {
    e2e_wm_message "$1" _NET_CLOSE_WINDOW 0 2
}

# e2e_frame_extents WINDOW: "LEFT RIGHT TOP BOTTOM", the frame the window manager put around
# WINDOW (_NET_FRAME_EXTENTS), or nothing while it has put none.
e2e_frame_extents() {
    xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/^_NET_FRAME_EXTENTS = \([0-9, ]*\)$/\1/p' | tr -d ,
}

# e2e_active_window: the id of the window the window manager has given the focus (decimal).
e2e_active_window() {
    xprop -root -notype _NET_ACTIVE_WINDOW 2>/dev/null |
        sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p' | { read -r id && echo $((id)); }
}
