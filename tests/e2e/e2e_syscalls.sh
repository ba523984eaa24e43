#!/usr/bin/env bash
# The program does nothing outside its job: through a short session with real clicks (an element,
# "Пуск", a probe, "Стоп", the colour-mixing window with two picks, back, the close box) it opens
# no file for writing but in fontconfig's and Qt's caches, starts no other program, and talks only
# to the X server and the session (accessibility) bus: no network socket of any kind.
# Usage: bash tests/e2e/e2e_syscalls.sh path/to/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
program=$(realpath "$1")
strace=/usr/bin/strace
[ -x "$strace" ] || e2e_fail "no $strace (package strace)"

read -r h_x h_y <<<"$(e2e_centre 300 8300 735 495)"              # Check1 "H"
read -r start_x start_y <<<"$(e2e_centre 6700 7500 1935 615)"     # Command3 "Пуск"
read -r title_x title_y <<<"$(e2e_centre 11700 2400 2895 1455)"   # Label5

# With the X server comes the script's session bus, as a desktop has one: without it, libdbus
# would try to start a bus of its own for the accessibility bridge.
e2e_start_xvfb
trace=$E2E_TMP/trace
# LeakSanitizer cannot run under ptrace; leaks are the other tests' business.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
e2e_start_program "$strace" -f -qq -e trace=%file,%network,execve -o "$trace" "$program"
main=$(e2e_wait_window "Спектры")
e2e_wait_still
e2e_click "$h_x" "$h_y"
e2e_click "$start_x" "$start_y"
sleep 0.3
e2e_click $((E2E_STRIP_LEFT + 535)) $((E2E_STRIP_TOP + 150))
e2e_click "$start_x" "$start_y"
e2e_click "$title_x" "$title_y"
e2e_wait_window "Form1" >/dev/null
e2e_click 300 200
e2e_click 500 200
e2e_click 1010 429 # the free area: back to the main window
e2e_wait_window "Спектры" >/dev/null
e2e_close_box "$main" || e2e_fail "could not send the close message"
e2e_wait_exit 5000
e2e_check "the program ends with status 0" test "$E2E_EXIT_STATUS" -eq 0

# lib.sh gives the script HOME and XDG_CACHE_HOME of its own.
cache=$XDG_CACHE_HOME
allowed_write="^($cache/fontconfig/|$cache/qt|/var/cache/fontconfig/|/dev/null$)"
bus_path=$(sed -n 's/^unix:\(path\|abstract\)=\([^,]*\).*/\2/p' <<<"$DBUS_SESSION_BUS_ADDRESS")

# Successful opens for writing, with their paths.
writes=$(grep -E '(open|openat|creat)\(' "$trace" | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(' |
    grep -vE '= -1 ' | sed -n 's/.*"\([^"]*\)".*/\1/p' | grep -vE "$allowed_write" || true)
e2e_check "no file opened for writing outside the caches${writes:+: $writes}" test -z "$writes"

programs=$(grep -E 'execve\(' "$trace" | grep -vE '= -1 ' | sed -n 's/.*execve("\([^"]*\)".*/\1/p' |
    grep -vxF "$program" || true)
e2e_check "no other program started${programs:+: $programs}" test -z "$programs"

families=$(grep -E ' socket\(' "$trace" | grep -vE '= -1 ' | grep -v 'socket(AF_UNIX' || true)
e2e_check "only local sockets${families:+: $families}" test -z "$families"

peers=$(grep -E ' connect\(' "$trace" | grep -vE '= -1 ' | sed -n 's/.*sun_path=@\?"\([^"]*\)".*/\1/p' |
    grep -vE '^/tmp/\.X11-unix/X[0-9]+$|at-spi' | grep -vxF "$bus_path" || true)
e2e_check "connects only to the X server and the bus${peers:+: $peers}" test -z "$peers"
servers=$(grep -E ' (bind|listen)\(' "$trace" | grep -vE '= -1 ' || true)
e2e_check "listens nowhere${servers:+: $servers}" test -z "$servers"
e2e_finish
