#!/usr/bin/env bash
# Start-up time of the real program: from starting it to its main window being mapped on a
# virtual X server, over several runs; prints each time and the median.
# Usage: benchmarks/startup.sh [RUNS (10)] [PROGRAM (build/spectra, built when missing)]
#
# The mapping is seen as it happens: xev listens to the root window's MapNotify events, so no
# polling interval is added to the times. Each run starts a new program on the same X server.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh"

runs=${1:-10}
program=${2:-}
[[ $runs =~ ^[1-9][0-9]*$ ]] || e2e_fail "RUNS must be a positive number, not '$runs'"
if [ -z "$program" ]; then
    program=$(
        # shellcheck source=scripts/lib.sh
        source "$root/scripts/lib.sh"
        build_all --target spectra >&2
        echo "$SPECTRA_BUILD/spectra"
    )
fi
[ -x "$program" ] || e2e_fail "no program at '$program'"

# As on a desktop, the session bus (started with the X server) is there before the program
# starts; otherwise the first run would also pay for starting one.
e2e_start_xvfb 1280x1024
coproc XEV { exec xev -root -event substructure; }
E2E_PIDS+=("$XEV_PID")
xev_out=${XEV[0]}

# Skips what xev says about earlier windows (unmapping, destroying) before the next run.
drain_xev() {
    local line
    while read -r -t 0.3 line <&"$xev_out"; do :; done
}

sleep 0.2
drain_xev
times=()
for ((run = 1; run <= runs; run++)); do
    start=$EPOCHREALTIME
    "$program" >"$E2E_TMP/program.log" 2>&1 &
    E2E_PROGRAM_PID=$!
    E2E_PIDS+=("$E2E_PROGRAM_PID")
    window=
    while read -r -t 20 line <&"$xev_out"; do
        if [[ $line == MapNotify* ]]; then
            mapped=$EPOCHREALTIME
            read -r line <&"$xev_out"
            window=$(sed -n 's/.* window \(0x[0-9a-f]*\),.*/\1/p' <<<"$line")
            break
        fi
    done
    [ -n "$window" ] || e2e_fail "run $run: no window was mapped within 20 s"
    # The mapped window must be this program's main window, not a left-over of an earlier run.
    xprop -id "$window" _NET_WM_PID | grep -q "= $E2E_PROGRAM_PID\$" ||
        e2e_fail "run $run: window $window is not the new program's"
    xprop -id "$window" _NET_WM_NAME | grep -q '"Спектры"' ||
        e2e_fail "run $run: the first window mapped is not \"Спектры\""
    kill "$E2E_PROGRAM_PID"
    wait "$E2E_PROGRAM_PID" 2>/dev/null || true
    unset 'E2E_PIDS[-1]'
    E2E_PROGRAM_PID=
    drain_xev
    ms=$(awk -v a="$start" -v b="$mapped" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
    times+=("$ms")
    printf 'run %2d: %7s ms\n' "$run" "$ms"
done

median=$(printf '%s\n' "${times[@]}" | sort -g | awk '{ t[NR] = $1 }
    END { if (NR % 2) m = t[(NR + 1) / 2]; else m = (t[NR / 2] + t[NR / 2 + 1]) / 2
          printf "%.1f", m }')
echo "median start-up to the mapped window over $runs runs: $median ms"
