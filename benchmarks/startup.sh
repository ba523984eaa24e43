#!/usr/bin/env bash
# Start-up of the real program against a bare Qt window with one label (startup_reference, built
# beside it from benchmarks/startup_reference.cpp: the same Qt, style and font set-up, the main
# window's size), started alternately on one virtual X server, RUNS times each. Each start is
# timed to its window's complete first paint on the screen (benchmarks/startup_paint.py: the X
# server's DAMAGE reports, no polling), and then the memory the process holds is read: resident
# and private (smaps_rollup). Prints every start, the medians and each median as a ratio to the
# reference's. Further programs (another build, to compare with) are started in the same turns,
# after the first, and reported alike, as "program 2" and on.
# Usage: benchmarks/startup.sh [RUNS (20)] [PROGRAM (build/spectra, built when missing) [OTHER...]]
# The first program named is timed against the startup_reference in benchmarks/ beside it, and
# the places (spectra_places) beside it give the main window's size.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh"

runs=${1:-20}
program=${2:-}
others=("${@:3}")
[[ $runs =~ ^[1-9][0-9]*$ ]] || e2e_fail "RUNS must be a positive number, not '$runs'"
if [ -z "$program" ]; then
    program=$(
        # shellcheck source=scripts/lib.sh
        source "$root/scripts/lib.sh"
        build_target spectra spectra_places startup_reference >&2
        echo "$SPECTRA_BUILD/spectra"
    )
fi
for _ in "$program" "${others[@]}"; do
    [ -x "$_" ] || e2e_fail "no program at '$_'"
done
reference=$(dirname "$program")/benchmarks/startup_reference
[ -x "$reference" ] || e2e_fail "no reference at '$reference' (cmake --build ... --target startup_reference)"
e2e_load_places "$program"
read -r _ _ width height <<<"$(e2e_places_value SCREEN_Form5)"

# As on a desktop, the session bus (started with the X server) is there before the programs
# start; otherwise the first start would also pay for starting one.
e2e_start_xvfb 1280x1024
# A bare Qt window stays open throughout, as other programs do on a desktop: the pages of Qt's
# libraries and fonts that every start maps are then shared with it, so that "private" is what a
# start holds of its own, whether or not the machine runs other Qt programs at the time.
"$reference" 200x100 >"$E2E_TMP/holder.log" 2>&1 &
E2E_PIDS+=("$!")
# The checks' e2e_wait_window looks among the windows of the program's class; the reference has
# its own (its application's name). Started alone, it may take long on a loaded machine.
holder=$(E2E_PROGRAM_CLASS=startup_reference e2e_wait_window startup_reference 60)
xdotool windowmove "$holder" 1080 924 # in a corner that no start's window covers
sleep 0.5
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
names=(program) groups=(program "Спектры" "$program" --)
for i in "${!others[@]}"; do
    names+=("program_$((i + 2))")
    groups+=("program_$((i + 2))" "Спектры" "${others[i]}" --)
done
"$E2E_PYTHON" "$root/benchmarks/startup_paint.py" "$runs" 500 "${groups[@]}" \
    reference startup_reference "$reference" "${width}x$height" >"$E2E_TMP/starts" ||
    e2e_fail "the timing helper failed"
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

awk '{ sub(/_/, " ", $1); printf "%-9s run %2d: first drawing %6.1f ms, painted %6.1f ms, resident %5.1f MB, private %4.1f MB (dirty %4.1f)\n",
       $1, $2, $3, $4, $5 / 1024, $6 / 1024, $7 / 1024 }' "$E2E_TMP/starts"
median() { # median NAME COLUMN
    awk -v name="$1" -v column="$2" '$1 == name { print $column }' "$E2E_TMP/starts" | sort -g |
        awk '{ t[NR] = $1 } END { print NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'
}
echo "medians over $runs starts each (ratio: program / reference):"
for column in 4:"start-up to the painted window":ms:1 5:"resident after start-up":MB:1024 \
    6:"private after start-up":MB:1024 7:"of it dirty":MB:1024; do
    IFS=: read -r index what unit scale <<<"$column"
    r=$(median reference "$index")
    for name in "${names[@]}"; do
        p=$(median "$name" "$index")
        awk -v what="$what" -v who="${name/_/ }" -v unit="$unit" -v s="$scale" -v p="$p" \
            -v r="$r" 'BEGIN {
            printf "  %-31s %-9s %6.1f %s, reference %6.1f %s, ratio %.2f\n",
                what, who, p / s, unit, r / s, unit, p / r }'
        what=""
    done
done
