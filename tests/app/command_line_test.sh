#!/usr/bin/env bash
# The command line of the program without a display: export names and sizes it refuses before
# running, files it cannot read, and the example data found from outside the source tree.
# Arguments: the tarn program, the source directory, a scratch directory.
set -uo pipefail
tarn=$1 source=$2 scratch=$3
rm -rf "$scratch" && mkdir -p "$scratch" && cd "$scratch" || exit 1
export LP_NUM_THREADS=0
unset DISPLAY

fail() { echo "FAIL: $*"; [ -f err.txt ] && sed -n 1,10p err.txt; exit 1; }

# Runs tarn with the arguments; sets rc, and err.txt and out.txt hold what it wrote.
run() { "$tarn" "$@" >out.txt 2>err.txt; rc=$?; }

expect_refused() {  # first line of standard error, then the arguments
    local want=$1
    shift
    run "$@"
    [ "$rc" = 2 ] || fail "tarn $*: exit status $rc, expected 2"
    [ "$(head -1 err.txt)" = "tarn: $want" ] || fail "tarn $*: said '$(head -1 err.txt)'"
    [ -z "$(ls -A | grep -v -e '^err.txt$' -e '^out.txt$')" ] || fail "tarn $*: wrote $(ls)"
}

# An export name is written as given, and must end in the extension of the format the option
# writes; a refused command line writes nothing at all.
formats='(--export-png writes a PNG picture, --export-stl a binary STL mesh, --export-obj an OBJ mesh)'
expect_refused "--export-png z.jpg: the name must end in .png $formats" \
    --headless "$source/data/table.dat" --export-png z.jpg
expect_refused "--export-stl z: the name must end in .stl $formats" \
    --headless "$source/data/table.dat" --export-obj ok.obj --export-stl z
expect_refused "--export-obj z.png: the name must end in .obj $formats" \
    --headless "$source/data/table.dat" --export-obj z.png --export-png z.jpg
expect_refused "--export-png lacks its value or has a wrong one" --headless --export-png

# The picture's size: each side from 16 to 8192, in the message and in the usage.
for size in 15x480 640x8193 0x0 640 64x64x 99999999999x480 640x-480; do
    expect_refused "--size $size: the size is WxH, each side from 16 to 8192 pixels" \
        --headless "$source/data/table.dat" --size "$size" --export-png t.png
done
grep -q -- "--size: each side from 16 to 8192 pixels" err.txt || fail "the usage lacks the size range"

# The views' caption bars: whole pixels from 0 to 64.
for captions in 65 -1 x 1.5 99999999999 ''; do
    expect_refused "--captions $captions: the caption height is a whole number of pixels from 0 to 64" \
        --headless "$source/data/table.dat" --captions "$captions" --export-png t.png
done
run --headless "$source/data/table.dat" --size 64x48 --captions 64 --export-png c.png
[ "$rc" = 0 ] || fail "a picture under a caption of 64 rows: exit status $rc"
[ -s c.png ] || fail "no picture under a caption of 64 rows"
rm -f c.png

run --headless "$source/data/table.dat" --size 16x8192 --export-png T.PNG --export-stl t.Stl \
    --export-obj t.obj
[ "$rc" = 0 ] || fail "exports of the table: exit status $rc"
[ -s T.PNG ] && [ -s t.Stl ] && [ -s t.obj ] || fail "exports not written as named: $(ls)"
[ -z "$(ls | grep -i -e '\.png\.png' -e '\.stl\.stl' -e '\.obj\.obj')" ] || fail "doubled names: $(ls)"
rm -f T.PNG t.Stl t.obj

# A file that cannot be read: its message, then status 2, and no export from the world without
# it; an earlier export stays.
echo earlier >table.stl
run --headless "$source/data/table.dat" no-such.ima --export-stl table.stl
[ "$rc" = 2 ] || fail "an unreadable file: exit status $rc, expected 2"
grep -qx "message: File named no-such.ima does not exist!" out.txt || fail "no message: $(cat out.txt)"
grep -qx "File named no-such.ima does not exist!" err.txt || fail "no reason on errors"
[ "$(cat table.stl)" = earlier ] || fail "the earlier export was replaced"
run --headless --quiet "$source/data" --export-stl table.stl
[ "$rc" = 2 ] || fail "a folder as file: exit status $rc, expected 2"
[ ! -s out.txt ] || fail "--quiet printed $(cat out.txt)"
grep -q "not a world image (.ima) or shape file (.dat)" err.txt || fail "folder not named"
rm -f table.stl

# Started outside the source tree, the program finds the teapot's data as it finds its
# textures.
printf 'press MAIN/Examples\npress MAIN/Examples/Teapot\n' >teapot.tarn
run --headless --script teapot.tarn --export-obj teapot.obj
[ "$rc" = 0 ] || fail "the teapot from $PWD: exit status $rc"
! grep -q "does not exist" out.txt || fail "teapot data not found: $(cat out.txt)"
[ "$(grep -c '^o ' teapot.obj)" = 32 ] || fail "the teapot's 32 patches not exported"
echo "command line checked in $PWD"
