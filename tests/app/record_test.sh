#!/bin/bash
# Recording a session and replaying it: the user works the real window on a virtual X server
# (xdotool) under --record: "Create" and "Block", the dimensions and the name typed, a block of
# the wrong size refused, "VwAll", a click in the view, the Up key, "S" with Constant, and the
# window closed with YES. The recorded script holds those actions as script lines; replayed
# with --script (a screenshot line added before its quit) it ends with status 0 and draws
# exactly what a hand-written script of the same session draws.
# Usage (inside xvfb-run, 1024x768): record_test.sh TARN SEND_CLOSE OUTPUT_DIR
set -u
tarn=$1 send_close=$2 out=$3
pid=
source "$(dirname "$0")/x_helpers.sh"
W=1024 H=768
MENU_X=$((W - 40))
cd "$out" || exit 1
rm -f recorded.tarn replay.tarn replay.png reference.png

start_recording "$out/recorded.tarn"
# Keys and clicks queue behind each other, so each goes to what is open when tarn reads it; the
# test waits only where tarn moves the pointer (a panel shown, the exit question) or where a
# prompt line must be gone before the next click. The prompt line is white at (600, H - 42).
PROMPT_Y=$((H - 42))
type_answer() {
    xdo type "$1"
    xdo key Return
}
prompt_shown() {
    shot_until_pixel asked 600 $PROMPT_Y 255,255,255 || fail "$1: no question in the prompt line"
}
prompt_gone() {
    shot_until_not_pixel answered 600 $PROMPT_Y 255,255,255 || fail "$1: the prompt line stays"
}
xdo mousemove $MENU_X 25 click 1
wait_pointer_leaves $MENU_X 25 || fail "CREATE did not open"
xdo mousemove $MENU_X 42 click 1
prompt_shown "Block"
type_answer "0 1 1"
prompt_gone "a degenerate block"
xdo mousemove $MENU_X 42 click 1
prompt_shown "Block again"
type_answer "2 2 2"
type_answer box
prompt_gone "the block's name"
xdo mousemove 36 $((H - 71)) click 1
xdo mousemove 400 400 click 1
xdo key Up
xdo mousemove $((W - 88)) 42 click 1
prompt_shown "S"
type_answer C
prompt_gone "the shading"
xdo mousemove 400 300
"$send_close" "$win" || fail "cannot send the close request"
wait_pointer_leaves 400 300 || fail "the exit question did not take the pointer"
xdo click 1
wait_exit 100 || fail "YES did not end the program"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the recorded session ended with status $status"
[ -f recorded.tarn ] || fail "no recorded script"
grep -q -e AddressSanitizer -e "runtime error" "$out/tarn.log" && fail "sanitizer report"

expected="press MAIN/Create
press MAIN/Create/Block
answer 0 1 1
press MAIN/Create/Block
answer 2 2 2
answer box
press VwAll
click 400 CLICK_Y view 0
key Up
press S
answer C
quit
yes"
got=$(sed -E 's/^click 400 [0-9]+ view 0$/click 400 CLICK_Y view 0/' recorded.tarn)
[ "$got" = "$expected" ] || fail "recorded script differs:
$(cat recorded.tarn)"

# The replay, with a picture before the end.
sed 's/^quit$/screenshot replay.png\nquit/' recorded.tarn >replay.tarn
timeout 60 "$tarn" --no-splash --pace 0 --script replay.tarn >"$out/tarn.log" 2>&1
status=$?
[ "$status" -eq 0 ] || fail "the replay ended with status $status"
[ -f replay.png ] || fail "the replay wrote no picture"
grep -q -e AddressSanitizer -e "runtime error" "$out/tarn.log" && fail "sanitizer report"

cat >reference.tarn <<'SCRIPT'
press MAIN/Create/Block
answer 2 2 2
answer box
press VwAll
key Up
press S
answer C
screenshot reference.png
quit
yes
SCRIPT
timeout 60 "$tarn" --no-splash --pace 0 --script reference.tarn >"$out/tarn.log" 2>&1
[ $? -eq 0 ] || fail "the reference script failed"
differing=$(timeout 20 compare -metric AE replay.png reference.png null: 2>&1)
[ "$differing" = "0" ] || fail "the replay draws another picture ($differing pixels differ)"
read -r w h <<<"$(timeout 20 identify -format '%w %h' replay.png)"
middle=$(lit_share replay $((w / 2 - 20)) $((h / 2 - 20)) 40 40)
[ "$middle" -gt 900 ] || fail "the replayed block does not fill the view ($middle per mille)"
grep -q -e AddressSanitizer -e "runtime error" "$out/tarn.log" && fail "sanitizer report"
echo "PASS"
