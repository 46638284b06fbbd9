#!/bin/bash
# The whole program on a virtual X server, as a user works it: "Create" and "Block" in the menu
# column, the dimensions and the name typed into the prompt line; the block shows in the
# perspective view, "S" shades it lit, "VwAll" fits the view to it, "Pick Shp" names it, and
# closing the window asks first and ends with status 0 on YES.
# Usage (inside xvfb-run, 1024x768): block_test.sh TARN SEND_CLOSE OUTPUT_DIR
set -u
tarn=$1 send_close=$2 out=$3
pid=
source "$(dirname "$0")/x_helpers.sh"
W=1024 H=768
MENU_X=$((W - 40))

"$tarn" >"$out/tarn.log" 2>&1 &
pid=$!
win=$(wait_window 200 '^Tarn$') || fail "the window Tarn did not show"
sleep 1.5
kill -0 "$pid" 2>/dev/null || fail "tarn ended early"
shot start
expect_pixel start 440 380 0,0,0 "the perspective view is not empty at start"
empty=$(lit_share start 410 310 110 110)

# MAIN/Create, then CREATE/Block; the dimensions and the name go into the prompt line.
xdo mousemove $MENU_X 25 click 1
sleep 0.5
xdo mousemove $MENU_X 42 click 1
sleep 0.8
shot dimensions
expect_pixel dimensions 600 $((H - 42)) 255,255,255 "the prompt line does not show"
xdo type "2 2 2"
xdo key Return
sleep 0.6
xdo type box
xdo key Return
sleep 1
shot block
drawn=$(lit_share block 410 310 110 110)
[ "$drawn" -gt $((empty + 20)) ] ||
    fail "the block's edges are not drawn in the view's middle ($empty -> $drawn per mille)"

# "S", then Constant: the faces are filled and lit, each face at its own brightness.
xdo mousemove $((W - 88)) 42 click 1
sleep 0.6
xdo type C
xdo key Return
sleep 1
shot shaded
expect_not_pixel shaded 440 380 0,0,0 "the block's left face is not drawn"
expect_not_pixel shaded 485 380 0,0,0 "the block's right face is not drawn"
[ "$(pixel shaded 440 380)" != "$(pixel shaded 485 380)" ] ||
    fail "the light does not shade the block's faces apart"

# "VwAll" fits the view to the world: the block fills its middle.
xdo mousemove 36 $((H - 71)) click 1
sleep 1
shot fitted
expect_not_pixel fitted 400 500 0,0,0 "VwAll did not bring the block's left face near"
expect_not_pixel fitted 463 300 0,0,0 "VwAll did not bring the block's top face near"

# TESTS/Pick Shp: a click beside the block and one on it; the message naming the block is
# the shorter one, so its OK button, where the pointer waits, is further left.
xdo mousemove $MENU_X 8 click 1
sleep 0.5
xdo mousemove $MENU_X 195 click 1
sleep 0.5
pick_at() {
    xdo mousemove $MENU_X 42 click 1
    sleep 0.5
    xdo mousemove "$1" "$2"
    sleep 0.3
    xdo click 1
    sleep 0.8
    shot "pick_$1"
    pointer
    [ "$Y" -gt $((H - 60)) ] || fail "no message after the pick at ($1, $2) (pointer y $Y)"
    xdo click 1
    sleep 0.5
}
pick_at 100 150
missed=$X
pick_at 400 400
[ "$X" -lt "$missed" ] || fail "the pick on the block did not name it (OK at x $X, $missed)"

# Closing asks first with objects in the world; the pointer waits on YES.
"$send_close" "$win" || fail "cannot send the close request"
sleep 0.8
kill -0 "$pid" 2>/dev/null || fail "the window closed without asking"
shot exit_question
pointer
[ "$Y" -gt $((H - 60)) ] || fail "the exit question does not hold the pointer (y $Y)"
xdo click 1
wait_exit 100 || fail "YES did not end the program"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
grep -q -e AddressSanitizer -e "runtime error" "$out/tarn.log" && fail "sanitizer report"
echo "PASS"
