#!/usr/bin/env bash
# Runs one fuzz target for a bounded time and reports what it did.
#
#   tools/fuzz.sh TARGET SECONDS [JOBS]
#
# TARGET is a target of fuzz/CMakeLists.txt (bmp_fuzz, shape_record_fuzz, ...). The first run
# configures build-fuzz/ with clang (TARN_FUZZ=ON: libFuzzer, AddressSanitizer and UBSan) and
# builds the target. The run starts from the committed corpus fuzz/corpus/TARGET/ and the
# target's seed folders; new inputs go to build-fuzz/corpus/TARGET/ (the committed corpus does
# not grow on its own), and every input that fails (crash, sanitizer report, failed check,
# leak, timeout, out of memory) goes to build-fuzz/findings/TARGET/. The run goes on after a
# finding until the time is up. Limits: 2048 MB of memory in all, no single allocation over
# 128 MB (no shape read from a file may need that much), 10 s per input.
# At the end it prints the executions, the coverage reached and the findings. TARN_FUZZ_BUILD
# names another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ]; then
    echo "usage: tools/fuzz.sh TARGET SECONDS [JOBS]" >&2
    exit 2
fi
target=$1
seconds=$2
jobs=${3:-1}
build=${TARN_FUZZ_BUILD:-build-fuzz}

if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTARN_FUZZ=ON -DTARN_BUILD_TESTS=OFF -DTARN_BUILD_BENCHMARKS=OFF \
        -DTARN_BUILD_TOOLS=OFF -DTARN_BUILD_GUI=OFF >/dev/null
fi
cmake --build "$build" --target "$target" -j 6 >/dev/null

work="$build/corpus/$target"
findings="$build/findings/$target"
log="$build/logs/$target.log"
mkdir -p "$work" "$findings" "$(dirname "$log")"
seeds=()
if [ -f "$build/fuzz/$target.seeds" ]; then
    while IFS= read -r folder; do
        [ -n "$folder" ] && seeds+=("$folder")
    done <"$build/fuzz/$target.seeds"
fi

before=$(find "$findings" -type f | wc -l)
set +e
"$build/fuzz/$target" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=128 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$findings/" \
    "$work" "fuzz/corpus/$target" "${seeds[@]}" >"$log" 2>&1
status=$?
set -e
after=$(find "$findings" -type f | wc -l)

# Fork mode reports "#N: cov: C ft: F corp: ... exec/s: ... oom/timeout/crash: a/b/c ...".
last=$(grep -E '^#[0-9]+: cov:' "$log" | tail -1 || true)
executions=$(sed -nE 's/^#([0-9]+): cov:.*/\1/p' <<<"$last")
coverage=$(sed -nE 's/.* cov: ([0-9]+) .*/\1/p' <<<"$last")
features=$(sed -nE 's/.* ft: ([0-9]+) .*/\1/p' <<<"$last")
echo "target:     $target ($seconds s, $jobs job(s), exit status $status)"
echo "executions: ${executions:-unknown}"
echo "coverage:   ${coverage:-unknown} edges, ${features:-unknown} features"
echo "findings:   $((after - before)) new, $after in $findings"
echo "log:        $log"
