#!/usr/bin/env bash
# Runs the session explorer for a time, in parallel jobs, on the sanitizer build.
#
#   tools/explore.sh SECONDS [JOBS]
#
# Builds build-tests/ (the test build: AddressSanitizer and UBSan) when it is missing, then
# runs JOBS explorers (1 by default), each from its own seed, from the top of the repository
# (sessions see res/ and data/). Findings go to build-tests/explore-findings/ as session
# scripts, each starting with a comment that says which rule it broke; a finding is replayed with
#   build-tests/tools/explore --replay build-tests/explore-findings/found_SEED.tarn
# and, once its fault is fixed, moved into tests/explore/ where the test command replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ]; then
    echo "usage: tools/explore.sh SECONDS [JOBS]" >&2
    exit 2
fi
seconds=$1
jobs=${2:-1}
build=${TARN_EXPLORE_BUILD:-build-tests}

if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARN_SANITIZE=ON
fi
cmake --build "$build" --target explore

rm -f "$build"/explore-*.log
base=$(( $(date +%s) % 100000 * 1000 ))
pids=()
for j in $(seq 1 "$jobs"); do
    "$build/tools/explore" --seed $((base + j * 100000)) --seconds "$seconds" --steps 2000000000 \
        --findings "$build/explore-findings" > "$build/explore-$j.log" 2>&1 &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
cat "$build"/explore-*.log
awk '/sessions,/ { s += $1; t += $3; f += $5 } END { print "all jobs:", s, "sessions,", t, "steps,", f, "findings" }' \
    "$build"/explore-*.log
# A button counts as reached when any job pressed it.
jobs_run=$(ls "$build"/explore-*.log | wc -l)
grep -h "not pressed:" "$build"/explore-*.log | sort | uniq -c |
    awk -v n="$jobs_run" '$1 == n { $1 = ""; print "not pressed by any job:" $0 }'
exit $status
