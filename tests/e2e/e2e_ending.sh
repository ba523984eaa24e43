#!/usr/bin/env bash
# The program ends cleanly, with status 0 within 0.5 s: on SIGTERM while a display runs, and when
# its (hidden) main window is closed while the colour-mixing window is shown. Closing the
# colour-mixing window never leaves a live program without a window.
# Usage: bash tests/e2e/e2e_ending.sh path/to/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
program=$1
e2e_load_places "$program"

expect_clean_end() {
    e2e_wait_exit 500
    e2e_log "$1: status $E2E_EXIT_STATUS after $E2E_EXIT_MS ms"
    e2e_check "$1: exit status 0" test "$E2E_EXIT_STATUS" -eq 0
}

# SIGTERM during a quiz nested in a display.
e2e_start_xvfb
e2e_start_program "$program"
e2e_wait_window "Спектры" >/dev/null
e2e_wait_still
e2e_click_control Check1   # H
e2e_click_control Command3 # "Пуск"
e2e_click_control Command1 # "Смесь газов"
sleep 0.3
e2e_check "a quiz runs inside the display" e2e_program_running
kill -TERM "$E2E_PROGRAM_PID"
expect_clean_end "SIGTERM during a quiz in a display"

# The colour-mixing window's close box comes back to the main window; closing the main window
# while the colour-mixing window is shown ends the program.
e2e_start_program "$program"
main=$(e2e_wait_window "Спектры")
e2e_wait_still
e2e_click_control Check1
e2e_click_control Command3
e2e_click_control Label5 # the title
mixing=$(e2e_wait_window "Form1")
e2e_wait_window_gone "Спектры"
e2e_close_box "$mixing" || e2e_fail "could not send the close message"
e2e_wait_window "Спектры" >/dev/null
e2e_check "the program still runs, with its main window" e2e_program_running
e2e_click_control Label5
e2e_wait_window "Form1" >/dev/null
e2e_wait_window_gone "Спектры"
e2e_close_box "$main" || e2e_fail "could not send the close message"
expect_clean_end "closing the main window while the colour-mixing window is shown"
e2e_finish
