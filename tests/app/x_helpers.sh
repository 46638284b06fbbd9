# Helpers of the whole-program tests, sourced by them: a failure that stops tarn, waiting for a
# window, screenshots and their pixels, the pointer's place, a recorded session's start and its
# clean end. Every X call has a time limit, so a dead server or a hung program fails the test
# instead of stalling it.
# The sourcing script sets tarn, out and pid (empty until tarn runs), and H, the screen's
# height, before it waits for a question.

fail() {
    echo "FAIL: $*"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -f "$out/tarn.log" ] && sed -n 1,40p "$out/tarn.log"
    exit 1
}

xdo() { timeout 10 xdotool "$@"; }

# Waits up to $1 tenths of a second for a visible window named $2; prints its id.
wait_window() {
    local id
    for _ in $(seq "$1"); do
        id=$(xdo search --onlyvisible --name "$2" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Waits up to $1 tenths of a second for tarn to end; false when it still runs.
wait_exit() {
    for _ in $(seq "$1"); do
        kill -0 "$pid" 2>/dev/null || return 0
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
# Per mille of the pixels of the w x h rectangle at (x, y) that are not black.
lit_share() {
    timeout 20 convert "$out/$1.png" -crop "$4x$5+$2+$3" +repage -threshold 1% \
        -format '%[fx:int(1000*mean)]' info:
}
# Sets X and Y to the pointer's place.
pointer() { eval "$(xdo getmouselocation --shell)"; }
# Per mille of the pixels of the w x h rectangle at (x, y) that are dark (text on a light field).
ink_share() {
    timeout 20 convert "$out/$1.png" -crop "$4x$5+$2+$3" +repage -colorspace gray -negate \
        -threshold 50% -format '%[fx:int(1000*mean)]' info:
}
# Takes screenshot $1 until the ink share of the rectangle ($3..$6 as for ink_share) differs
# from $2, for up to 3 seconds; prints the share.
ink_after_change() {
    local share
    for _ in $(seq 30); do
        shot "$1"
        share=$(ink_share "$1" "$3" "$4" "$5" "$6")
        [ "$share" != "$2" ] && break
        sleep 0.1
    done
    echo "$share"
}
# The columns of button face (grey 192) between the label and the frame, on the left and on
# the right, of segment $2 (1 = the first) of the object strip in screenshot $1: segments are
# the runs of row 4 that are not the strip's grey; the frame is two columns on each side.
label_margins() {
    local row minima
    row=$(timeout 20 convert "$out/$1.png" -crop 600x1+0+4 +repage -depth 8 txt:- |
        awk -F'[ ,:()]+' 'NR > 1 { printf "%d ", $4 }')
    minima=$(timeout 20 convert "$out/$1.png" -crop 600x15+0+8 +repage -depth 8 txt:- |
        awk -F'[ ,:()]+' 'NR > 1 { if (!($1 in m) || $4 < m[$1]) m[$1] = $4 }
                          END { for (x = 0; x < 600; x++) printf "%d ", m[x] }')
    awk -v n="$2" -v row="$row" -v minima="$minima" 'BEGIN {
        split(row, a, " "); split(minima, m, " ")
        seg = 0; inside = 0
        for (x = 1; x <= 600; x++) {
            if (a[x] != 192 && !inside) { inside = 1; seg++; if (seg == n) L = x }
            if (a[x] == 192 && inside) { inside = 0; if (seg == n) R = x - 1 }
        }
        left = 0; for (x = L + 2; x < R && m[x] == 192; x++) left++
        right = 0; for (x = R - 2; x > L && m[x] == 192; x--) right++
        print left, right
    }'
}
# Takes screenshot $1 until pixel ($2, $3) is $4, for up to 5 seconds: waits for what a step
# draws instead of sleeping a fixed time. The last screenshot stays as $1.
shot_until_pixel() {
    for _ in $(seq 50); do
        shot "$1"
        [ "$(pixel "$1" "$2" "$3")" = "$4" ] && return 0
        sleep 0.1
    done
    return 1
}
# Takes screenshot $1 until pixel ($2, $3) is no longer $4, for up to 5 seconds.
shot_until_not_pixel() {
    for _ in $(seq 50); do
        shot "$1"
        [ "$(pixel "$1" "$2" "$3")" != "$4" ] && return 0
        sleep 0.1
    done
    return 1
}
# Waits up to 5 seconds for the pointer to leave ($1, $2), where tarn moves it away (a panel
# shown puts it on its first item, a question on its buttons); false when it stays.
wait_pointer_leaves() {
    for _ in $(seq 50); do
        pointer
        [ "$X" != "$1" ] || [ "$Y" != "$2" ] && return 0
        sleep 0.1
    done
    return 1
}
# Waits up to $1 tenths of a second for a question to hold the pointer on its buttons, in the
# prompt line at the bottom of the screen; false when it does not come.
wait_question_pointer() {
    for _ in $(seq "$1"); do
        pointer
        [ "$Y" -gt $((H - 60)) ] && return 0
        sleep 0.1
    done
    return 1
}
# Starts tarn in the window recording the session to $1 (its output in $out/tarn.log); sets pid
# and win, and waits until the view is drawn.
start_recording() {
    "$tarn" --no-splash --record "$1" >"$out/tarn.log" 2>&1 &
    pid=$!
    win=$(wait_window 200 '^Tarn$') || fail "the window Tarn did not show"
    shot_until_pixel ready 400 38 0,0,128 || fail "the view was not drawn"
}
# Waits for tarn to have ended: fails unless its exit status is 0 and its output holds no
# sanitizer report.
expect_clean_exit() {
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status"
    grep -q -e AddressSanitizer -e "runtime error" "$out/tarn.log" && fail "sanitizer report"
    return 0
}
