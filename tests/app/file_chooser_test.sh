#!/bin/bash
# The file chooser from the keyboard in the real window on a virtual X server (xdotool), under
# --record so that the recorded script tells what each Return answered: "ReadShp" with the list
# showing table.dat, where a name typed at once (no click into the name line) is read; again,
# where Return alone reads the list's chosen row; then "Restore" with an empty list, where
# Return answers the name the line offers (the last one typed). The recorded session replayed
# headless reads the same files.
# Usage (inside xvfb-run, 1024x768): file_chooser_test.sh TARN SEND_CLOSE OUTPUT_DIR SOURCE_DIR
set -u
tarn=$1 send_close=$2 out=$3 source=$4
pid=
source "$(dirname "$0")/x_helpers.sh"
W=1024 H=768
MENU_X=$((W - 40))
cd "$out" || exit 1
rm -rf chooser.tarn data ./*.dat ./*.ima config
# Preferences of its own, fresh: the chooser offers no name remembered from an earlier run.
export XDG_CONFIG_HOME=$out/config
mkdir data
cp "$source/data/table.dat" .
cp "$source/data/stage.dat" data/

start_recording "$out/chooser.tarn"

# "Create"; then "ReadShp", the sixteenth button of CREATE. The keys queue behind the clicks,
# so each goes to the chooser open when it is read.
xdo mousemove $MENU_X 25 click 1
wait_pointer_leaves $MENU_X 25 || fail "CREATE did not open (the pointer stays on Create)"
xdo mousemove $MENU_X $((15 * 17 + 8)) click 1
xdo type data/stage
xdo key Return
xdo mousemove $MENU_X $((15 * 17 + 8)) click 1
xdo key Return
# "MAIN", then "Restore" (the sixth button of MAIN) on a folder without images.
xdo mousemove $MENU_X 8 click 1
xdo mousemove $MENU_X $((5 * 17 + 8)) click 1
xdo key Return

xdo mousemove 400 300
"$send_close" "$win" || fail "cannot send the close request"
wait_question_pointer 100 || fail "the exit question did not come"
xdo key Return
wait_exit 100 || fail "Return on the exit question did not end the program"
expect_clean_exit

expected="press MAIN/Create
press MAIN/Create/ReadShp
answer data/stage
press MAIN/Create/ReadShp
choose table.dat
press MAIN/Create/MAIN
press MAIN/Restore
answer
quit
yes"
[ "$(cat chooser.tarn)" = "$expected" ] || fail "the chooser was answered otherwise:
$(cat chooser.tarn)"

LP_NUM_THREADS=0 timeout 60 "$tarn" --headless --script chooser.tarn >replay.txt 2>&1 ||
    fail "the replay failed: $(cat replay.txt)"
for text in "All objects from file data/stage.dat have been read" \
    "All objects from file table.dat have been read"; do
    grep -qxF "status: $text" replay.txt || fail "the replay did not show '$text': $(cat replay.txt)"
done
# The image looked for is named after the offered name (with "_" for a path separator).
grep -qx "status: File named data.stage.ima does not exist!" replay.txt ||
    fail "the replay did not look for the offered image: $(cat replay.txt)"
echo "PASS"
