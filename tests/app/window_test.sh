#!/bin/bash
# The real tarn window on a virtual X server: it shows, its layout has the expected colours,
# "V" asks for the number of views through the prompt line (what is typed shows) and stacks
# both views, the About box answers OK, and closing the window with an empty world ends the
# program with status 0.
# Usage (inside xvfb-run, 1024x768): window_test.sh TARN SEND_CLOSE OUTPUT_DIR
set -u
tarn=$1 send_close=$2 out=$3
W=1024 H=768
pid=
source "$(dirname "$0")/x_helpers.sh"

"$tarn" >"$out/tarn.log" 2>&1 &
pid=$!
win=$(wait_window 200 '^Tarn$') || fail "the window Tarn did not show"
# The loading picture goes once the main window has been drawn.
for _ in $(seq 50); do
    xdo search --onlyvisible --name '^Tarn: loading$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdo search --onlyvisible --name '^Tarn: loading$' >/dev/null 2>&1 &&
    fail "the loading picture stays after the main window is drawn"
kill -0 "$pid" 2>/dev/null || fail "tarn ended early: $(cat "$out/tarn.log")"

shot_until_pixel start 400 38 0,0,128 || fail "the active caption is not drawn active"
expect_not_pixel start $((W - 40)) 300 0,0,0 "the menu column is black"
expect_pixel start 400 300 0,0,0 "the perspective view is not black"
# "CurObj:" and "CurFrm:" fit their buttons: face is left between each label and its frame.
for segment in 1 3; do
    read -r left right <<<"$(label_margins start $segment)"
    [ "$left" -ge 2 ] && [ "$right" -ge 2 ] ||
        fail "a label of the object strip runs into its button's frame (face $left, $right)"
done

# "V" (right of the view, left of the menu column): answer 2 in the prompt line. What is typed
# stays visible: the ink in the field grows with each character and shrinks a little with
# Backspace (the field runs from x 225 at the row H - 48 down).
xdo mousemove $((W - 88)) 59 click 1
shot_until_pixel question 600 $((H - 42)) 255,255,255 || fail "the prompt line does not show"
field="228 $((H - 48)) 300 14"
caret=$(ink_share question $field)
xdo type 2
one=$(ink_after_change typed_one "$caret" $field)
xdo type " views"
seven=$(ink_after_change typed_seven "$one" $field)
xdo key BackSpace
six=$(ink_after_change typed_six "$seven" $field)
[ $((seven - caret)) -ge $((3 * (one - caret))) ] ||
    fail "the typed characters do not all show (ink $caret, '2' $one, '2 views' $seven)"
[ "$six" -gt "$one" ] && [ "$six" -lt "$seven" ] ||
    fail "Backspace did not leave '2 view' showing (ink $one, $seven, then $six)"
xdo key Return
shot_until_pixel two_views 400 366 128,128,128 ||
    fail "the orthographic caption is not shown inactive"
expect_pixel two_views 400 600 0,0,0 "the orthographic view is not black"

# An item that answers with a fixed text (TESTS, "Wrt Text"): the message window holds the
# pointer on its OK button.
xdo mousemove $((W - 40)) 192 click 1
wait_pointer_leaves $((W - 40)) 192 || fail "TESTS did not open (the pointer stays on Tests)"
xdo mousemove $((W - 40)) 75 click 1
wait_question_pointer 50
shot message
[ "$Y" -gt $((H - 60)) ] && [ "$Y" -lt $((H - 22)) ] || fail "the pointer is not on OK (y $Y)"
xdo mousemove $((W - 40)) 75
eval "$(xdo getmouselocation --shell)"
[ "$Y" -gt $((H - 60)) ] || fail "the pointer left the OK button while the message waited"
xdo click 1
for _ in $(seq 50); do
    pointer
    [ "$Y" -lt $((H - 60)) ] && break
    sleep 0.1
done
[ "$Y" -lt $((H - 60)) ] || fail "the pointer was not given back after OK (y $Y)"

# The About box.
xdo mousemove 413 15 click 1
about=$(wait_window 50 '^About Tarn$') || fail "the About box did not show"
eval "$(xdo getwindowgeometry --shell "$about")"
xdo mousemove $((X + 140)) $((Y + 82)) click 1
for _ in $(seq 50); do
    xdo search --onlyvisible --name '^About Tarn$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdo search --onlyvisible --name '^About Tarn$' >/dev/null 2>&1 && fail "OK left the About box open"

# Escape at MAIN only beeps; closing with an empty world ends at once with status 0.
xdo key Escape
sleep 0.3
kill -0 "$pid" 2>/dev/null || fail "Escape ended the program"
"$send_close" "$win" || fail "cannot send the close request"
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the window did not close"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$out/tarn.log")"
echo "PASS"
