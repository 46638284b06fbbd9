#!/bin/bash
# The whole program on a virtual X server, driven by a session script in its window: "Create"
# and "Block" with a degenerate block refused on the status line, then a block made and named,
# "S" with Constant, "VwAll", and "Pick Shp" beside the block and on it, each checked by the
# text it shows. The pictures are checked where pixels are the point: the block's edges drawn,
# its faces filled at their own brightness, and the fitted block filling the view. Then the
# window is the user's: closing it asks first, the pointer waits on YES, and YES ends the
# program with status 0.
# Usage (inside xvfb-run, 1024x768): block_test.sh TARN SEND_CLOSE OUTPUT_DIR
set -u
tarn=$1 send_close=$2 out=$3
pid=
source "$(dirname "$0")/x_helpers.sh"
H=768
cd "$out" || exit 1
rm -f drawn.png shaded.png fitted.png done.png

cat >block.tarn <<'SCRIPT'
expect-status Ready
press MAIN/Create
press MAIN/Create/Block
answer 0 1 1
expect-status Degenerate dimensions for block: 0.000,1.000,1.000
press MAIN/Create/Block
answer 2 2 2
answer box
screenshot drawn.png
press S
answer Constant
screenshot shaded.png
press VwAll
screenshot fitted.png
press MAIN/Create/MAIN
press MAIN/Tests
press MAIN/Tests/Pick Shp
click 3 3
expect-message Did not point at a shape!
press MAIN/Tests/Pick Shp
click 430 300
expect-message Shape picked:  box
screenshot done.png
SCRIPT

"$tarn" --no-splash --pace 0 --script block.tarn >"$out/tarn.log" 2>&1 &
pid=$!
win=$(wait_window 200 '^Tarn$') || fail "the window Tarn did not show"
for _ in $(seq 300); do
    [ -f done.png ] && break
    kill -0 "$pid" 2>/dev/null || fail "the session stopped: $(cat "$out/tarn.log")"
    sleep 0.1
done
[ -f done.png ] || fail "the session did not reach its end"

read -r w h <<<"$(timeout 20 identify -format '%w %h' drawn.png)"
cx=$((w / 2)) cy=$((h / 2))
drawn=$(lit_share drawn $((cx - 55)) $((cy - 55)) 110 110)
[ "$drawn" -gt 20 ] || fail "the block's edges are not drawn in the view's middle ($drawn per mille)"
expect_pixel drawn 3 3 0,0,0 "the view's corner is not background"
expect_not_pixel shaded $((cx - 10)) $((cy + 8)) 0,0,0 "the block's left face is not filled"
expect_not_pixel shaded $((cx + 10)) $((cy + 8)) 0,0,0 "the block's right face is not filled"
[ "$(pixel shaded $((cx - 10)) $((cy + 8)))" != "$(pixel shaded $((cx + 10)) $((cy + 8)))" ] ||
    fail "the light does not shade the block's faces apart"
fitted=$(lit_share fitted $((cx - 20)) $((cy - 20)) 40 40)
[ "$fitted" -gt 900 ] || fail "VwAll did not bring the block near ($fitted per mille)"

# The window is the user's now. Closing asks first with objects in the world; the pointer
# waits on YES.
"$send_close" "$win" || fail "cannot send the close request"
wait_question_pointer 50
kill -0 "$pid" 2>/dev/null || fail "the window closed without asking"
[ "$Y" -gt $((H - 60)) ] || fail "the exit question does not hold the pointer (y $Y)"
xdo click 1
wait_exit 100 || fail "YES did not end the program"
expect_clean_exit
echo "PASS"
