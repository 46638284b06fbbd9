#!/bin/bash
# Session scripts replayed in the real window on a virtual X server: a block created through
# the panels and the prompt line, the status checked, a picture of the views written and the
# program ended through its exit question; an opened file undone; the shipped demo sessions;
# a mover on the window's own timer; and scripts that stop at a line that does not fit, with
# the line number and exit status 1.
# Usage (inside xvfb-run): script_test.sh TARN OUTPUT_DIR SOURCE_DIR
set -u
tarn=$1 out=$2 src=$3
pid=
source "$(dirname "$0")/x_helpers.sh"
cd "$out" || exit 1
ln -sfn "$src/res" res

# Runs tarn on script $1 with a time limit; sets status, and the log is in $out/tarn.log.
run_script() {
    timeout 60 "$tarn" --no-splash --pace "${2:-0}" --script "$1" >"$out/tarn.log" 2>&1
    status=$?
    [ "$status" -ne 124 ] || fail "the script $1 did not end"
    grep -q -e AddressSanitizer -e "runtime error" "$out/tarn.log" && fail "sanitizer report"
}

cat >block.tarn <<'SCRIPT'
# A degenerate block is refused on the status line; then a block is made, fitted and shaded.
press MAIN/Create
press MAIN/Create/Block
answer 0 1 1
expect-status Degenerate dimensions for block: 0.000,1.000,1.000
press MAIN/Create/Block
answer 2 2 2
answer box
press VwAll
press S
answer Constant
screenshot block.png
quit
yes
SCRIPT
rm -f block.png
run_script block.tarn 0.1
[ "$status" -eq 0 ] || fail "the block script ended with status $status"
[ -f block.png ] || fail "no screenshot block.png"
# VwAll fills the middle of the view with the block's lit faces; the corners stay black.
size=$(timeout 20 identify -format '%w %h' block.png)
read -r w h <<<"$size"
middle=$(lit_share block $((w / 2 - 20)) $((h / 2 - 20)) 40 40)
[ "$middle" -gt 900 ] || fail "the block does not fill the view's middle ($middle per mille)"
expect_pixel block 2 $((h - 3)) 0,0,0 "the view's corner is not background"

# A file opened by a script line is undone as the command "Open" of that file, as it is headless.
printf 'BLOCK\nslab\n200 40 40\n1 0 0 1 0 1 0 1 0 0 1 0\n4 2 1\n' >slab.dat
cat >undo_open.tarn <<'SCRIPT'
open slab.dat
press MAIN/Create
press MAIN/Create/Block
answer 1 1 1
answer cube
key Undo
expect-status Undone: Block cube
key Undo
expect-status Undone: Open slab.dat
key Redo
expect-status Redone: Open slab.dat
quit
yes
SCRIPT
run_script undo_open.tarn
[ "$status" -eq 0 ] || fail "the undo of an open line ended with status $status: $(head -c 300 tarn.log)"

# The shipped demo runs in the window as it runs headless.
rm -f block_and_copy.png
run_script "$src/sessions/block_and_copy.tarn"
[ "$status" -eq 0 ] || fail "the demo session ended with status $status"
[ -f block_and_copy.png ] || fail "the demo session wrote no picture"

# The object commands in the window: the colour chooser answered by its script line, the file
# chooser on res/ giving a smooth-shaded crate its rock texture, which fills the view's middle.
for session in colour_hide_show texture_from_file; do
    rm -f "$session.png"
    run_script "$src/sessions/$session.tarn"
    [ "$status" -eq 0 ] || fail "the $session session ended with status $status"
    [ -f "$session.png" ] || fail "the $session session wrote no picture"
done
size=$(timeout 20 identify -format '%w %h' texture_from_file.png)
read -r w h <<<"$size"
middle=$(lit_share texture_from_file $((w / 2 - 20)) $((h / 2 - 20)) 40 40)
[ "$middle" -gt 900 ] || fail "the textured crate does not fill the view's middle ($middle per mille)"

# Points picked and dragged through the window's own views: a polygon and a curve, and a
# spline whose control points are dragged between world points.
for session in polygons spline_drag; do
    rm -f "$session.png"
    run_script "$src/sessions/$session.tarn"
    [ "$status" -eq 0 ] || fail "the $session session ended with status $status"
    [ -f "$session.png" ] || fail "the $session session wrote no picture"
done

# The window's own timer moves the example mover round its square between two lines (0.3 s
# apart: about 30 steps, a unit of the square's side), and nothing moves once "Stop  All" has
# stopped it.
cat >movers.tarn <<'SCRIPT'
press MAIN/Tests
press MAIN/Tests/PMotion
press N
screenshot moving1.png
press MAIN
screenshot moving2.png
press MAIN/Animate
press MAIN/Animate/Stop  All
screenshot stopped1.png
press MAIN
screenshot stopped2.png
quit
yes
SCRIPT
rm -f moving1.png moving2.png stopped1.png stopped2.png
run_script movers.tarn 0.3
[ "$status" -eq 0 ] || fail "the movers script ended with status $status"
cmp -s moving1.png moving2.png && fail "the path mover did not move on the window's timer"
cmp -s stopped1.png stopped2.png || fail "the mover went on moving after Stop  All"
rm -f movers_start.png movers_still.png
run_script "$src/sessions/example_movers.tarn"
[ "$status" -eq 0 ] || fail "the movers session ended with status $status"
[ -f movers_still.png ] || fail "the movers session wrote no picture"

# Lines that do not fit stop the session with their number; the window closes.
check_stop() {
    printf '%b' "$1" >bad.tarn
    run_script bad.tarn
    [ "$status" -eq 1 ] || fail "'$1' ended with status $status, expected 1"
    grep -qF "$2" "$out/tarn.log" || fail "'$1' did not report '$2': $(cat "$out/tarn.log")"
}
check_stop 'press MAIN/Nothing\n' "line 1: unknown button 'MAIN/Nothing'"
check_stop 'press VwAll\nanswer 1\n' "line 2: no question is open for 'answer 1'"
check_stop '\npress MAIN/Create/Block\n' \
    "line 2: the question 'Enter dimensions of block:  x y z = ' has no answer"
check_stop 'press MAIN/Create/Block\nyes\n' "line 2: 'yes' does not answer the question"
check_stop 'press MAIN/Create/Block\nanswer 1 1 1\nanswer b\nquit\nyes\npress VwAll\n' \
    "line 6: the program has quit before this line"
check_stop 'jump 1 2\n' "line 1:"

# A missing script: the program says so and does not start.
timeout 20 "$tarn" --no-splash --script "$out/none.tarn" >"$out/tarn.log" 2>&1
[ $? -eq 1 ] || fail "a missing script did not give status 1"
grep -qF "Cannot read session script $out/none.tarn!" "$out/tarn.log" || fail "no missing-file text"
echo "PASS"
