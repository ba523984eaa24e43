#!/usr/bin/env bash
# What a running display or quiz costs while its picture stands still, and what the screen shows
# meanwhile. Each case runs the real program on a virtual X server of its own and, with real mouse
# clicks, starts:
#   display   all eleven element buttons pressed, the slit opened to 10, "Пуск";
#   quiz      "Смесь газов", then nothing pressed (the mixture stays on the strip).
# Each runs with the accessibility bus off (a private session bus, no screen reader said to run)
# and on (the same bus, with at-spi2-core's bus launcher started first, as a desktop does, and Qt
# told that a screen reader runs, as tests/e2e/e2e_accessibility.sh does), and, bus on, once more
# with the colour-mixing window shown in place of the main window. The case display-orca has the
# screen reader Orca itself watch a display of H and Na started by keyboard (through
# tests/e2e/orca-speech, as tests/e2e/e2e_orca.sh does). For each case, over 10 s:
#   1. CPU: the time on a processor of all the program's threads (/proc/PID/task/*/schedstat,
#      nanoseconds), as a percentage of one core;
#   2. wake-ups per second: voluntary plus involuntary context switches of all its threads
#      (/proc/PID/task/*/status);
#   3. with the main window shown, screenshots of the strip, each compared with what stays after
#      the stop button: the screen must only ever show complete frames (not with Orca).
# Run by hand:  bash benchmarks/display_cpu.sh path/to/spectra [seconds] [screenshots] [case...]
# Cases: display quiz display-a11y quiz-a11y display-colour-a11y quiz-colour-a11y display-orca
# (default: all). Exits with status 1 when a screenshot differs or a target is missed: at most
# SPECTRA_CPU_TARGET % of one core (0.3) and SPECTRA_WAKE_TARGET wake-ups a second (10).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=${1:?usage: display_cpu.sh path/to/spectra [seconds] [screenshots] [case...]}
seconds=${2:-10}
screenshots=${3:-20}
shift $(($# < 3 ? $# : 3))
cases=("$@")
[ ${#cases[@]} -gt 0 ] ||
    cases=(display quiz display-a11y quiz-a11y display-colour-a11y quiz-colour-a11y display-orca)
cpu_target=${SPECTRA_CPU_TARGET:-0.3}
wake_target=${SPECTRA_WAKE_TARGET:-10}

# Without a case of its own the script runs every case in a process of its own, each with its own
# X server, bus and work folder, and prints one line a case.
if [ -z "${SPECTRA_BENCH_CASE:-}" ]; then
    echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
    status=0
    for c in "${cases[@]}"; do
        SPECTRA_BENCH_CASE=$c bash "${BASH_SOURCE[0]}" "$program" "$seconds" "$screenshots" ||
            status=1
    done
    exit "$status"
fi

# shellcheck source=tests/e2e/lib.sh
source "$here/../tests/e2e/lib.sh"
e2e_load_places "$program"
case_name=$SPECTRA_BENCH_CASE
case $case_name in
display | display-a11y | display-colour-a11y | display-orca) workload=display ;;
quiz | quiz-a11y | quiz-colour-a11y) workload=quiz ;;
*) e2e_fail "no case '$case_name'" ;;
esac

# measure PID: sets percent, wakes and threads over $seconds s of the process PID.
measure() {
    local pid=$1 cpu_before switches_before start_ns cpu_after switches_after end_ns
    # Sums of all threads: the time on a processor in ns, and the context switches.
    cpu_ns() { cat "/proc/$pid"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END {
        printf "%.0f\n", s }'; }
    switches() {
        cat "/proc/$pid"/task/*/status 2>/dev/null | awk '
            /^voluntary_ctxt_switches:|^nonvoluntary_ctxt_switches:/ { s += $2 } END { print s }'
    }
    cpu_before=$(cpu_ns)
    switches_before=$(switches)
    start_ns=$(date +%s%N)
    sleep "$seconds"
    cpu_after=$(cpu_ns)
    switches_after=$(switches)
    end_ns=$(date +%s%N)
    threads=$(find "/proc/$pid/task" -mindepth 1 -maxdepth 1 | wc -l)
    read -r percent wakes < <(awk -v c=$((cpu_after - cpu_before)) \
        -v w=$((switches_after - switches_before)) -v e=$((end_ns - start_ns)) \
        'BEGIN { printf "%.2f %.1f\n", 100 * c / e, w * 1e9 / e }')
}

# report A11Y SHOTS: the case's line ("bus off", "bus on" or "Orca"; the screenshots' result),
# and whether its targets are met.
report() {
    printf '%-20s a11y %-8s CPU %5s %% of one core  wake-ups %6s/s  %2s threads  %s\n' \
        "$case_name" "$1" "$percent" "$wakes" "$threads" "$2"
    local status=0
    awk -v p="$percent" -v t="$cpu_target" 'BEGIN { exit !(p <= t) }' || {
        e2e_log "$case_name: CPU above the target of $cpu_target %"
        status=1
    }
    awk -v w="$wakes" -v t="$wake_target" 'BEGIN { exit !(w <= t) }' || {
        e2e_log "$case_name: more than $wake_target wake-ups a second"
        status=1
    }
    return "$status"
}

if [ "$case_name" = display-orca ]; then
    # orca-speech runs the program on an X server and buses of its own, with Orca and a
    # speech-dispatcher that writes text. The steps are those of e2e_orca.sh: a click that only
    # activates the window, H, Na and "Пуск" by keyboard; then the display stands still.
    absolute=$(realpath "$program")
    settle_s=8
    # The click lands on the instruction label, which has no handler: it only activates the window.
    read -r label1_dx label1_dy <<<"$(e2e_centre_in Label1)"
    "$here/../tests/e2e/orca-speech" --lang C.UTF-8 -- "$absolute" >"$E2E_TMP/said.txt" 2>&1 \
        <<STEPS &
click $label1_dx $label1_dy
key Tab space Tab Tab space
key --repeat 10 Tab
key space
wait $((settle_s + seconds + 2))
STEPS
    speech_pid=$!
    E2E_PIDS+=("$speech_pid")
    pid=
    for _ in $(seq 200); do
        pid=$(pgrep -n -x -f "$absolute" || true)
        [ -n "$pid" ] && break
        sleep 0.05
    done
    [ -n "$pid" ] || e2e_fail "orca-speech did not start the program"
    sleep "$settle_s" # the steps, each until Orca has gone quiet
    measure "$pid"
    # Its last step over, orca-speech ends the program and all it started itself.
    wait "$speech_pid" || e2e_fail "orca-speech failed: $(tail -n 5 "$E2E_TMP/said.txt")"
    grep -q 'said: Пуск' "$E2E_TMP/said.txt" || e2e_fail "Orca never said \"Пуск\""
    report Orca "-" || exit 1
    exit 0
fi
a11y=off
[[ $case_name == *-a11y ]] && a11y=on
window=main
[[ $case_name == *-colour-* ]] && window=colour

e2e_start_xvfb
if [ "$a11y" = on ]; then
    e2e_start_accessibility_bus
    # Qt serves the accessibility bus only when a screen reader is said to run; this says so.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
else
    unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
fi
e2e_start_program "$program"
e2e_wait_window "Спектры" >/dev/null
e2e_wait_still

if [ "$workload" = display ]; then
    # Check1 .. Check9, Check11, then Check10 (which presses H, He and Na, already pressed).
    for button in 1 2 3 4 5 6 7 8 9 11 10; do
        e2e_click_control "Check$button"
    done
    e2e_slit_to_10
    e2e_click_control Command3 # "Пуск"
    # The display draws: hydrogen's 656 nm line shows down the lower band. (Many other lines
    # turn black here: they sample under an earlier set's absorption line.)
    red_column=$(e2e_strip_column 656)
    read -r r g b <<<"$(e2e_pixel "$here/../assets/strip.png" "$red_column" 45)"
    read -r x y <<<"$(e2e_strip_point "$red_column" 150)"
    e2e_wait_colour "$x" "$y" "$r" "$g" "$b" 2 10
else
    e2e_click_control Command1 # "Смесь газов"
    # Every mixture lights the lower band somewhere: wait for the first lit pixel of its row.
    read -r strip_left _ strip_width _ <<<"$(e2e_strip_rect)"
    read -r _ low_y <<<"$(e2e_strip_point 0 178)"
    lit=0
    for _ in $(seq 200); do
        e2e_screenshot "$E2E_TMP/quiz.ppm"
        lit=$("$E2E_PYTHON" - "$E2E_TMP/quiz.ppm" "$strip_left" "$low_y" "$strip_width" <<'EOF'
import sys
data = open(sys.argv[1], "rb").read()
fields, pos = [], 0
while len(fields) < 4:
    end = pos
    while data[end] not in b" \n\t\r":
        end += 1
    fields.append(data[pos:end])
    pos = end + 1
width = int(fields[1])
left, row, columns = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
line = data[pos + (row * width + left) * 3:pos + (row * width + left + columns) * 3]
print(sum(1 for i in range(0, len(line), 3) if sum(line[i:i + 3]) > 30))
EOF
        )
        [ "$lit" -gt 0 ] && break
        sleep 0.05
    done
    [ "$lit" -gt 0 ] || e2e_fail "the quiz drew no lines within 10 s"
fi
if [ "$window" = colour ]; then
    e2e_click_control Label5 # the title
    e2e_wait_window "Form1" >/dev/null
fi
# The pointer off every window (a control under it would show its hover look), then a second
# for the screen to settle.
e2e_mouse_move 5 5
sleep 1

measure "$E2E_PROGRAM_PID"

shots="-"
different=0
if [ "$window" = main ]; then
    # Screenshots of the strip while it runs, then the stop button: the last frame stays.
    read -r strip_left strip_top strip_width strip_height <<<"$(e2e_strip_rect)"
    crop="${strip_width}x${strip_height}+${strip_left}+${strip_top}"
    for i in $(seq "$screenshots"); do
        import -window root -crop "$crop" -depth 8 "$E2E_TMP/during-$i.ppm"
        sleep 0.037
    done
    e2e_click_control Command3 # "Стоп"
    e2e_mouse_move 5 5
    e2e_wait_still
    import -window root -crop "$crop" -depth 8 "$E2E_TMP/after-stop.ppm"
    for i in $(seq "$screenshots"); do
        cmp -s "$E2E_TMP/during-$i.ppm" "$E2E_TMP/after-stop.ppm" || different=$((different + 1))
    done
    # The kept frame is a drawn one, not the bare picture.
    convert "$here/../assets/strip.png" -depth 8 "ppm:$E2E_TMP/picture.ppm"
    if cmp -s "$E2E_TMP/after-stop.ppm" "$E2E_TMP/picture.ppm"; then
        e2e_log "$case_name: the strip shows no drawing after the stop"
        different=$screenshots
    fi
    shots="screenshots: $different of $screenshots differ"
fi

status=0
report "bus $a11y" "$shots" || status=1
if [ "$different" -ne 0 ]; then
    e2e_log "$case_name: a screenshot showed something other than a complete frame"
    E2E_KEEP=1
    status=1
fi
exit "$status"
