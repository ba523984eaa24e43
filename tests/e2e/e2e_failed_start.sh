#!/usr/bin/env bash
# A start that cannot succeed says why, in Russian and in English, and ends with status 1, never
# with an abort, a core file or Qt's advice to reinstall: no display, a display where no X server
# answers, a Qt platform that is not there (QT_QPA_PLATFORM, -platform), a thread that cannot be
# started. Without a font that has Russian letters the program starts all the same and says so,
# once; with its fonts it says nothing of the kind.
# Usage: bash tests/e2e/e2e_failed_start.sh path/to/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
program=$1

lacks() { ! grep -qF -- "$1" "$2"; }

# expect_failed_start WHAT RUSSIAN ENGLISH COMMAND...: runs COMMAND in a folder of its own, where an
# abort would leave its core file, and expects status 1 and both texts on stderr.
runs=0
expect_failed_start() {
    local what=$1 ru=$2 en=$3
    shift 3
    runs=$((runs + 1))
    local dir=$E2E_TMP/start-$runs status=0
    mkdir "$dir"
    (
        cd "$dir"
        ulimit -c unlimited 2>/dev/null || true
        exec timeout 30 "$@" >"$dir/stdout" 2>"$dir/stderr"
    ) || status=$?
    e2e_log "--- $what: status $status"
    sed 's/^/    /' "$dir/stderr" >&2
    e2e_check "$what: status 1" test "$status" -eq 1
    e2e_check "$what: says \"$ru\"" grep -qF -- "$ru" "$dir/stderr"
    e2e_check "$what: says \"$en\"" grep -qF -- "$en" "$dir/stderr"
    e2e_check "$what: no advice to reinstall" lacks "Reinstalling" "$dir/stderr"
    e2e_check "$what: no core file" test -z "$(find "$dir" -name 'core*' -print -quit)"
}

# A display number no X server has.
free=900
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do
    free=$((free + 1))
done

expect_failed_start "no DISPLAY" \
    "окно открыть негде: нет дисплея (переменная DISPLAY не задана)" \
    "there is no display to open the window on (DISPLAY is not set)" \
    env -u DISPLAY -u WAYLAND_DISPLAY "$program"
e2e_check "no DISPLAY: tells how to run it with a virtual X server" \
    test "$(grep -c 'scripts/run' "$E2E_TMP/start-$runs/stderr")" -eq 2
expect_failed_start "DISPLAY=:$free, where no X server answers" \
    "не удаётся подключиться к дисплею «:$free» (DISPLAY)" \
    "cannot connect to the display \":$free\" (DISPLAY)" \
    env -u WAYLAND_DISPLAY DISPLAY=":$free" "$program"

# The platform alone is at fault: there is a display.
e2e_start_xvfb
expect_failed_start "QT_QPA_PLATFORM=nonsense" \
    "нет платформы Qt «nonsense», названной в QT_QPA_PLATFORM" \
    "there is no Qt platform \"nonsense\", which QT_QPA_PLATFORM names" \
    env QT_QPA_PLATFORM=nonsense "$program"
expect_failed_start "-platform foo" \
    "нет платформы Qt «foo», названной ключом -platform" \
    "there is no Qt platform \"foo\", which the option -platform names" \
    "$program" -platform foo
e2e_check "-platform foo: names the platforms there are" \
    grep -qE '^  There are: .*\bxcb\b' "$E2E_TMP/start-$runs/stderr"

# Each thread's stack is as large as the stack limit; with a limit larger than the address space
# no thread can start, the first one Qt needs (the X connection's reader) included. AddressSanitizer
# cannot run under an address space limit at all.
if ldd "$program" | grep -q libasan; then
    e2e_log "skipped: a thread that cannot start (the program is built with AddressSanitizer)"
else
    expect_failed_start "no thread can start" \
        "не удалось запустить поток, нужный программе" \
        "could not start a thread the program needs" \
        bash -c 'ulimit -s 4000000 && ulimit -v 3000000 && exec "$0"' "$program"
fi

# Fonts: the program's own, then only fonts without Russian letters.
cyrillic_message="нет шрифта с русскими буквами: надписи будут видны как квадратики"
english_message="no font has Russian letters: the captions will show as boxes"
e2e_start_program "$program"
e2e_wait_window "Спектры" >/dev/null
e2e_check "with its fonts: no word about fonts" lacks "$cyrillic_message" "$E2E_TMP/program.log"
kill -TERM "$E2E_PROGRAM_PID"
e2e_wait_exit 2000

cat >"$E2E_TMP/no-cyrillic.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont><pattern>
    <patelt name="lang"><string>ru</string></patelt>
  </pattern></rejectfont></selectfont>
</fontconfig>
EOF
e2e_start_program /usr/bin/env FONTCONFIG_FILE="$E2E_TMP/no-cyrillic.conf" "$program"
e2e_wait_window "Спектры" >/dev/null
e2e_wait_still
sed 's/^/    /' "$E2E_TMP/program.log" >&2
e2e_check "no Russian letters: the program runs" e2e_program_running
e2e_check "no Russian letters: said once in Russian" \
    test "$(grep -cF "$cyrillic_message" "$E2E_TMP/program.log")" -eq 1
e2e_check "no Russian letters: said once in English" \
    test "$(grep -cF "$english_message" "$E2E_TMP/program.log")" -eq 1
kill -TERM "$E2E_PROGRAM_PID"
e2e_wait_exit 2000
e2e_check "no Russian letters: ends with status 0" test "$E2E_EXIT_STATUS" -eq 0
e2e_finish
