#!/bin/bash
# The real tarn window on a virtual X server: it shows, its layout has the expected colours,
# "V" asks for the number of views through the prompt line and stacks both views, the About
# box answers OK, and closing the window with an empty world ends the program with status 0.
# Usage (inside xvfb-run, 1024x768): window_test.sh TARN SEND_CLOSE OUTPUT_DIR
set -u
tarn=$1 send_close=$2 out=$3
W=1024 H=768
pid=
fail() {
    echo "FAIL: $*"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}

# Waits up to $1 tenths of a second for a visible window named $2; prints its id.
wait_window() {
    local id
    for _ in $(seq "$1"); do
        id=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

shot() { timeout 20 import -window root "$out/$1.png" || fail "no screenshot $1"; }
# The colour at pixel (x, y) of a screenshot as "r,g,b".
pixel() {
    timeout 20 convert "$out/$1.png" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:
}
expect_pixel() {
    local got
    got=$(pixel "$1" "$2" "$3")
    [ "$got" = "$4" ] || fail "$1: pixel ($2,$3) is $got, expected $4 ($5)"
}
expect_not_pixel() {
    local got
    got=$(pixel "$1" "$2" "$3")
    [ "$got" != "$4" ] || fail "$1: pixel ($2,$3) is $got ($5)"
}

"$tarn" >"$out/tarn.log" 2>&1 &
pid=$!
win=$(wait_window 200 '^Tarn$') || fail "the window Tarn did not show"
sleep 1.5
kill -0 "$pid" 2>/dev/null || fail "tarn ended early: $(cat "$out/tarn.log")"

shot start
expect_not_pixel start $((W - 40)) 300 0,0,0 "the menu column is black"
expect_pixel start 400 300 0,0,0 "the perspective view is not black"
expect_pixel start 400 38 0,0,128 "the active caption is not drawn active"

# "V" (right of the view, left of the menu column): answer 2 in the prompt line.
xdotool mousemove $((W - 88)) 59 click 1
sleep 0.8
shot question
expect_not_pixel question 400 $((H - 52)) 0,0,0 "the prompt area is black"
xdotool type 2
xdotool key Return
sleep 1
shot two_views
expect_pixel two_views 400 366 128,128,128 "the orthographic caption is not shown inactive"
expect_pixel two_views 400 600 0,0,0 "the orthographic view is not black"

# An item without its command yet: the message window holds the pointer on its OK button.
xdotool mousemove $((W - 40)) 93 click 1
sleep 0.8
shot message
eval "$(xdotool getmouselocation --shell)"
[ "$Y" -gt $((H - 60)) ] && [ "$Y" -lt $((H - 22)) ] || fail "the pointer is not on OK (y $Y)"
xdotool mousemove $((W - 40)) 93
eval "$(xdotool getmouselocation --shell)"
[ "$Y" -gt $((H - 60)) ] || fail "the pointer left the OK button while the message waited"
xdotool click 1
sleep 0.5
eval "$(xdotool getmouselocation --shell)"
[ "$Y" -lt $((H - 60)) ] || fail "the pointer was not given back after OK (y $Y)"

# The About box.
xdotool mousemove 413 15 click 1
about=$(wait_window 50 '^About Tarn$') || fail "the About box did not show"
eval "$(xdotool getwindowgeometry --shell "$about")"
xdotool mousemove $((X + 140)) $((Y + 82)) click 1
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^About Tarn$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^About Tarn$' >/dev/null 2>&1 && fail "OK left the About box open"

# Escape at MAIN only beeps; closing with an empty world ends at once with status 0.
xdotool key Escape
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
