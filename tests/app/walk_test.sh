#!/bin/bash
# A long robot walk in the real window on a virtual X server: the window goes on drawing and
# answering while the robot walks, Escape stops the walk between two half strides, nothing
# moves after that, and the stopped walk is one undo step.
# Usage (inside xvfb-run): walk_test.sh TARN OUTPUT_DIR SOURCE_DIR
set -u
tarn=$1 out=$2 src=$3
pid=
source "$(dirname "$0")/x_helpers.sh"
cd "$out" || exit 1
ln -sfn "$src/res" res

cat >walk.tarn <<'SCRIPT'
press MAIN/Robots
press MAIN/Robots/Create
answer walker
answer 4
screenshot start.png
press MAIN/Robots/Walk
answer 10001
answer 10000
key Escape
expect-status Walk stopped!
screenshot stopped1.png
screenshot stopped2.png
key Undo
expect-status Undone: Walk
screenshot undone.png
quit
yes
SCRIPT
rm -f start.png stopped1.png stopped2.png undone.png
# With no pause before a line, the Escape comes while the walk has taken its first half
# strides; a walk that could not be stopped would run to its end first.
timeout 60 "$tarn" --no-splash --pace 0 --script walk.tarn >"$out/tarn.log" 2>&1
status=$?
[ "$status" -ne 124 ] || fail "the walk was not stopped"
grep -q -e AddressSanitizer -e "runtime error" "$out/tarn.log" && fail "sanitizer report"
[ "$status" -eq 0 ] || fail "the walk script ended with status $status: $(cat "$out/tarn.log")"
for f in start stopped1 stopped2 undone; do [ -f $f.png ] || fail "no screenshot $f.png"; done
cmp -s start.png stopped1.png && fail "the robot did not walk before Escape"
cmp -s stopped1.png stopped2.png || fail "the robot went on walking after Escape"
cmp -s start.png undone.png || fail "Undo did not take the stopped walk back"
echo "walk test passed"
