#!/usr/bin/env bash
# On a Wayland desktop: GNOME's compositor (mutter, headless, with its XWayland) as Debian 12's
# default session runs it. The program is started as the desktop starts it, with no platform
# chosen for it, and runs through XWayland: its windows are X windows there, no Wayland plugin of
# Qt is loaded, and it prints nothing, on stderr or stdout, from start to end. Under it the same
# three trips as under the X window managers keep both windows' places and frames, and the main
# window's close box ends the program with status 0.
# Usage: bash tests/e2e/e2e_wayland.sh path/to/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
# shellcheck source=tests/e2e/wm.sh
source "$here/wm.sh"
command -v /usr/bin/python3 >/dev/null || e2e_fail "no /usr/bin/python3 (package python3)"
command -v mutter >/dev/null || e2e_fail "no mutter (package mutter)"
command -v Xwayland >/dev/null || e2e_fail "no Xwayland (package xwayland)"
program=$1
e2e_load_places "$program"

# mutter takes its settings from the script's HOME and talks to the script's session bus.
e2e_start_session_bus
socket=wayland-spectra-$$
mutter --wayland --headless --virtual-monitor "${E2E_SCREEN_WIDTH}x${E2E_SCREEN_HEIGHT}" \
    --wayland-display="$socket" >"$E2E_TMP/mutter.log" 2>&1 &
mutter_pid=$!
E2E_PIDS+=("$mutter_pid")
# mutter starts its XWayland at once and names its display in its log.
start=$SECONDS
until grep -q 'Using public X11 display :[0-9]*' "$E2E_TMP/mutter.log"; do
    kill -0 "$mutter_pid" 2>/dev/null || {
        cat "$E2E_TMP/mutter.log" >&2
        e2e_fail "mutter ended at start-up"
    }
    ((SECONDS - start < 30)) || e2e_fail "mutter named no X display within 30 s"
    sleep 0.05
done
display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$E2E_TMP/mutter.log" | head -n 1)
# XWayland lets in only those who hold mutter's cookie, kept beside the Wayland socket.
auth=("$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*)
[ -f "${auth[0]}" ] || e2e_fail "mutter left no XWayland cookie in $XDG_RUNTIME_DIR"
export XAUTHORITY=${auth[0]} DISPLAY=$display WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland
export XDG_CURRENT_DESKTOP=GNOME
# What the desktop gives a program it starts: no platform chosen for Qt.
unset QT_QPA_PLATFORM
start=$SECONDS
until xdpyinfo >/dev/null 2>&1; do
    ((SECONDS - start < 20)) || e2e_fail "XWayland on $DISPLAY does not answer"
    sleep 0.05
done
start=$SECONDS
until [ "$(e2e_wm_name || true)" = "GNOME Shell" ] || [ "$(e2e_wm_name || true)" = "Mutter" ]; do
    ((SECONDS - start < 20)) || e2e_fail "mutter does not manage XWayland's windows within 20 s"
    sleep 0.05
done

e2e_start_program "$program"
main=$(e2e_wait_window "Спектры")
e2e_check "the main window is an X window on XWayland" test -n "$main"
e2e_check "no Wayland plugin of Qt is loaded" \
    bash -c "! grep -q libqwayland /proc/$E2E_PROGRAM_PID/maps"
e2e_three_trips "mutter (Wayland, through XWayland)" "$main"
e2e_check "the program printed nothing" test ! -s "$E2E_TMP/program.log"
e2e_finish
