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

e2e_load_places "$program"
# A probe on hydrogen's 656 nm line, deep in the black band; picks at 500 and 600 nm on the colour
# window's strip; and that window's free area.
read -r probe_x probe_y <<<"$(e2e_strip_point "$(e2e_strip_column 656)" 150)"
read -r pick1_x pick1_y <<<"$(e2e_strip_point "$(e2e_strip_column 500 Form12)" 50 Form12)"
read -r pick2_x pick2_y <<<"$(e2e_strip_point "$(e2e_strip_column 600 Form12)" 50 Form12)"
read -r free_x free_y <<<"$(e2e_free_place Form12)"

# With the X server comes the script's session bus, as a desktop has one: without it, libdbus
# would try to start a bus of its own for the accessibility bridge.
e2e_start_xvfb
trace=$E2E_TMP/trace
# LeakSanitizer cannot run under ptrace; leaks are the other tests' business.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
e2e_start_program "$strace" -f -qq -e trace=%file,%network,execve -o "$trace" "$program"
main=$(e2e_wait_window "Спектры")
e2e_wait_still
e2e_click_control Check1   # H
e2e_click_control Command3 # "Пуск"
sleep 0.3
e2e_click "$probe_x" "$probe_y"
e2e_click_control Command3 # "Стоп"
e2e_click_control Label5   # the title
e2e_wait_window "Form1" >/dev/null
e2e_click "$pick1_x" "$pick1_y"
e2e_click "$pick2_x" "$pick2_y"
e2e_click "$free_x" "$free_y" # back to the main window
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
