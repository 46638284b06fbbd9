#!/usr/bin/env bash
# Measures how long the window program takes from its launch to the main window's first drawn
# frame, with the splash picture and without it (--no-splash), on a virtual X server.
#
#   tools/startup_time.sh [TARN [RUNS]]
#
# TARN is the program (build-rel/app/tarn by default: measure an optimised build); RUNS the
# number of starts of each kind (21 by default), taken in turns so that a change of the
# machine's load meets both alike. Each start runs with TARN_REPORT_FIRST_FRAME set, which
# makes the program write the moment of its first frame to standard error; the time counts
# from just before the launch. The program is then ended. Prints the median and the range of
# each kind in milliseconds, and the splash's cost: the difference of the medians.
# Needs xvfb-run (scripts/install-deps.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
tarn=${1:-build-rel/app/tarn}
runs=${2:-21}
[ -x "$tarn" ] || { echo "no program $tarn (build it: cmake --build build-rel --target tarn)" >&2; exit 2; }

if [ -z "${TARN_STARTUP_INSIDE_X:-}" ]; then
    exec env TARN_STARTUP_INSIDE_X=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$tarn" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config TARN_REPORT_FIRST_FRAME=1 ASAN_OPTIONS=detect_leaks=0

# One start: prints the milliseconds from launch to the first frame.
start_once() {
    local log=$work/log pid start frame
    : >"$log"
    start=$(date +%s%N)
    "$tarn" "$@" 2>"$log" >/dev/null &
    pid=$!
    for _ in $(seq 1000); do
        frame=$(sed -n 's/^first frame: //p' "$log")
        [ -n "$frame" ] && break
        kill -0 "$pid" 2>/dev/null || { echo "tarn ended early: $(cat "$log")" >&2; exit 1; }
        sleep 0.01
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -n "$frame" ] || { echo "no first frame reported" >&2; exit 1; }
    echo $(((frame - start) / 1000))
}

# Median, lowest and highest of microsecond values, in milliseconds.
summary() {
    sort -n | awk '{ v[NR] = $1 } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.1f %.1f %.1f\n", m / 1000, v[1] / 1000, v[NR] / 1000 }'
}

start_once >/dev/null  # a first start fills the caches; it is not counted
: >"$work/splash" && : >"$work/plain"
for _ in $(seq "$runs"); do
    start_once >>"$work/splash"
    start_once --no-splash >>"$work/plain"
done
read -r sm slo shi <<<"$(summary <"$work/splash")"
read -r pm plo phi <<<"$(summary <"$work/plain")"
echo "launch to first drawn frame, $runs starts each (ms): median (lowest-highest)"
echo "  with the splash:  $sm ($slo-$shi)"
echo "  --no-splash:      $pm ($plo-$phi)"
awk -v s="$sm" -v p="$pm" 'BEGIN { printf "  the splash costs: %.1f ms\n", s - p }'
