#!/bin/bash
# Yes/no questions answered from the keyboard in the real window on a virtual X server
# (xdotool), under --record so that the recorded script tells what each key answered: "Cone"
# with its defaults kept, then "Create a solid cone? ", where Escape does nothing (the question
# cannot be cancelled) and Y answers YES; then the exit question four times: Escape takes back
# the close (NO), N answers NO, Right moves the highlight to NO for Return, and Return alone
# presses the highlighted YES, which ends the program.
# Usage (inside xvfb-run, 1024x768): question_keys_test.sh TARN SEND_CLOSE OUTPUT_DIR
set -u
tarn=$1 send_close=$2 out=$3
pid=
source "$(dirname "$0")/x_helpers.sh"
W=1024 H=768
MENU_X=$((W - 40))
cd "$out" || exit 1
rm -f keys.tarn

# Waits until a question holds the pointer on its buttons (in the prompt line at the bottom).
wait_question() {
    wait_question_pointer 100 && return 0
    kill -0 "$pid" 2>/dev/null || fail "tarn ended while a question was awaited"
    fail "$1: no question holds the pointer (y $Y)"
}
# Waits until the question has given the pointer back to where it was (400, 300).
wait_answered() {
    for _ in $(seq 100); do
        pointer
        [ "$X" = 400 ] && [ "$Y" = 300 ] && return 0
        sleep 0.1
    done
    fail "$1: the question is still open (pointer at $X, $Y)"
}
# Asks the exit question and gives it the keys $2...
exit_question_keys() {
    local what=$1
    shift
    xdo mousemove 400 300
    "$send_close" "$win" || fail "cannot send the close request"
    wait_question "$what"
    xdo key "$@"
}

start_recording "$out/keys.tarn"

# "Create", then "Cone" (the tenth button of CREATE): the keys queue behind the click, so each
# goes to the question open when it is read.
xdo mousemove $MENU_X 25 click 1
wait_pointer_leaves $MENU_X 25 || fail "CREATE did not open (the pointer stays on Create)"
xdo mousemove $MENU_X 161 click 1
xdo key Return Return
wait_question "Create a solid cone? "
xdo key Escape y
xdo type tip
xdo key Return

exit_question_keys "Escape" Escape
wait_answered "Escape on the exit question"
exit_question_keys "N" n
wait_answered "N on the exit question"
exit_question_keys "Right and Return" Right Return
wait_answered "Return on NO"
kill -0 "$pid" 2>/dev/null || fail "the program ended on a NO"
exit_question_keys "Return" Return
wait_exit 100 || fail "Return on YES did not end the program"
expect_clean_exit

expected="press MAIN/Create
press MAIN/Create/Cone
answer
answer
yes
answer tip
quit
no
quit
no
quit
no
quit
yes"
[ "$(cat keys.tarn)" = "$expected" ] || fail "the keys answered otherwise:
$(cat keys.tarn)"
echo "PASS"
