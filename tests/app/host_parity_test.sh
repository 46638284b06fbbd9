#!/bin/bash
# Every shipped session script (sessions/*.tarn) and host_parity.tarn beside this test (the
# fixed controls, the About box and the keys) replayed in the window and headless, each run in a
# folder of its own: both must end with the same exit status and no sanitizer report, show the
# same status texts and messages (their transcripts), write the same files (listings, world
# images, meshes) byte for byte, and the same pictures pixel for pixel. The headless runs are
# given the window's view-area size and caption height (--size, --captions), which the window
# reports with TARN_SCRIPT_TRANSCRIPT set.
#
# The differences allowed, each of something only one host has:
# - the RENDER panel's reports on the OpenGL context ("Bit Plns": the bit planes, "Status":
#   double buffering and auxiliary buffers) describe each host's own context (the window's
#   double-buffered visual without alpha planes, the offscreen context single-buffered with
#   them): those messages are compared up to their colon, and the expect-message lines of them
#   are left out of the script both hosts run;
# - the window's own motion timer goes on ticking by real time besides the script's tick lines,
#   so the pictures of a session that starts a motion (a mover of TESTS, "Start All") are
#   compared in size only;
# - the window's beep has no line in a transcript, so it needs no rule.
# Usage (inside xvfb-run): host_parity_test.sh TARN OUTPUT_DIR SOURCE_DIR
set -u
tarn=$1 out=$2 src=$3
pid=
source "$(dirname "$0")/x_helpers.sh"
here=$(cd "$(dirname "$0")" && pwd)
cd "$out" || exit 1
export ASAN_OPTIONS=detect_leaks=0

# Where a folder of a run sees the shipped files, as the top of the repository does.
fresh_folder() {
    rm -rf "$1"
    mkdir -p "$1"
    ln -s "$src/res" "$1/res"
    ln -s "$src/data" "$1/data"
}

context_reports='^expect-message (The number of R,G,B,Alpha bit planes:|Double buffering, Num Aux buffers:)'
masked_transcript() {
    sed -E 's/^(message: (The number of R,G,B,Alpha bit planes|Double buffering, Num Aux buffers):).*/\1 .../' "$1"
}

# The window's view area and captions, from a script that only quits.
echo quit >probe.tarn
report=$(TARN_SCRIPT_TRANSCRIPT=1 timeout 60 "$tarn" --no-splash --no-pointer-warp --pace 0 \
    --script probe.tarn 2>&1 >/dev/null | grep '^view area: ')
[[ $report =~ ^view\ area:\ ([0-9]+x[0-9]+),\ captions:\ ([0-9]+)$ ]] ||
    fail "the window did not report its view area: '$report'"
size=${BASH_REMATCH[1]} captions=${BASH_REMATCH[2]}

scripts=("$src"/sessions/*.tarn "$here/host_parity.tarn")
[ "${#scripts[@]}" -gt 20 ] || fail "only ${#scripts[@]} session scripts found"
failures=0
problem() {
    echo "FAIL: $name: $*"
    failures=$((failures + 1))
}
for script in "${scripts[@]}"; do
    name=$(basename "$script" .tarn)
    grep -v -E "$context_reports" "$script" >"$name.tarn"
    fresh_folder "$name/window"
    fresh_folder "$name/headless"
    (cd "$name/window" && TARN_SCRIPT_TRANSCRIPT=1 timeout 120 "$tarn" --no-splash \
        --no-pointer-warp --pace 0 --script "$out/$name.tarn" >../window.out 2>../window.err)
    window_status=$?
    (cd "$name/headless" && timeout 120 "$tarn" --headless --size "$size" --captions "$captions" \
        --script "$out/$name.tarn" >../headless.out 2>../headless.err)
    headless_status=$?
    [ "$window_status" -eq "$headless_status" ] ||
        problem "exit status $window_status in the window, $headless_status headless"
    [ "$window_status" -eq 0 ] || problem "exit status $window_status: $(head -c 300 "$name/window.err")"
    grep -q -e AddressSanitizer -e "runtime error" "$name/window.err" "$name/headless.err" &&
        problem "sanitizer report"
    if ! diff <(masked_transcript "$name/window.out") <(masked_transcript "$name/headless.out") \
        >"$name/transcripts.diff"; then
        problem "the transcripts differ (window <, headless >):"
        head -20 "$name/transcripts.diff"
    fi
    written=$(cd "$name/window" && find . -type f | sort)
    [ "$written" = "$(cd "$name/headless" && find . -type f | sort)" ] ||
        problem "the files written differ: window: $(echo $written) headless:" \
            "$(cd "$name/headless" && find . -type f | sort | tr '\n' ' ')"
    moving=no
    grep -q -E '^press MAIN/(Tests/(FrMotion|PMotion)|Animate/Start All)$' "$script" && moving=yes
    for file in $written; do
        [ -f "$name/headless/$file" ] || continue
        case $file in
            *.png)
                if [ "$moving" = yes ]; then
                    [ "$(identify -format '%wx%h' "$name/window/$file")" = \
                      "$(identify -format '%wx%h' "$name/headless/$file")" ] ||
                        problem "$file: the pictures' sizes differ"
                    continue
                fi
                differing=$(compare -metric AE "$name/window/$file" "$name/headless/$file" null: 2>&1)
                [ "$differing" = 0 ] || problem "$file: $differing pixels differ"
                ;;
            *)
                cmp -s "$name/window/$file" "$name/headless/$file" || problem "$file: the bytes differ"
                ;;
        esac
    done
done
[ "$failures" -eq 0 ] || fail "$failures differences between the window and headless"
echo "PASS (${#scripts[@]} scripts at $size, captions $captions)"
