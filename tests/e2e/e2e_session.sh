#!/usr/bin/env bash
# Each end-to-end run is a session of its own, whatever the caller's environment says: the program
# runs with the script's HOME and XDG folders and is connected to the script's own session bus;
# and when a script ends, nothing of its session is left, neither processes (also those the bus
# started, such as the accessibility bus) nor its work folder.
# Usage: bash tests/e2e/e2e_session.sh path/to/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$(realpath "$1")

# A caller's desktop, none of which may reach the program.
export HOME=/nonexistent/home XDG_CONFIG_HOME=/nonexistent/config
export XDG_CACHE_HOME=/nonexistent/cache XDG_RUNTIME_DIR=/nonexistent/runtime
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus DISPLAY=:999

# An inner run of the helpers: the program on its X server, the accessibility bus started through
# the session bus. It prints its work folder and ends as a script ends.
inner=$(bash -c 'set -euo pipefail
    source "$1/lib.sh"
    e2e_start_xvfb
    e2e_start_program "$2"
    e2e_wait_window "Спектры" >/dev/null
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null || e2e_fail "no accessibility bus through the session bus"
    printf "%s\n" "$E2E_TMP" "$XDG_RUNTIME_DIR"' inner "$here" "$program")
inner_tmp=$(sed -n 1p <<<"$inner")
inner_runtime=$(sed -n 2p <<<"$inner")

# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"

left=$(grep -lzxF "XDG_RUNTIME_DIR=$inner_runtime" /proc/[0-9]*/environ 2>/dev/null || true)
e2e_check "nothing of an ended script's session runs${left:+: $left}" test -z "$left"
e2e_check "an ended script's work folder is gone" test ! -e "$inner_tmp"

e2e_start_xvfb
e2e_start_program "$program"
e2e_wait_window "Спектры" >/dev/null
environ() { tr '\0' '\n' <"/proc/$E2E_PROGRAM_PID/environ" | sed -n "s/^$1=//p"; }
for name in HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_RUNTIME_DIR; do
    value=$(environ "$name")
    e2e_check "the program's $name ($value) is in the work folder" \
        test "${value#"$E2E_TMP"/}" != "$value"
done
e2e_check "the program's bus is the script's" \
    test "$(environ DBUS_SESSION_BUS_ADDRESS)" = "$DBUS_SESSION_BUS_ADDRESS"

# The program itself is on that bus (not on one that libdbus might have started for it).
on_bus() {
    local names name pid
    names=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListNames | sed -n 's/^ *string "\(:[^"]*\)"$/\1/p')
    for name in $names; do
        pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus \
            /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID \
            "string:$name" 2>/dev/null | sed -n 's/^ *uint32 //p')
        [ "$pid" = "$E2E_PROGRAM_PID" ] && return 0
    done
    return 1
}
connected=0
for _ in $(seq 100); do
    on_bus && connected=1 && break
    sleep 0.05
done
e2e_check "the program is connected to the script's bus" test "$connected" = 1
e2e_finish
