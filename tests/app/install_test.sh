#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed program from another
# directory: it must find its textures and example data in the installed data directory.
# Arguments: the build directory, the source directory, a scratch directory.
set -euo pipefail
build=$1 source=$2 scratch=$3
rm -rf "$scratch" && mkdir -p "$scratch/prefix" "$scratch/elsewhere"
cmake --install "$build" --prefix "$scratch/prefix" > "$scratch/install.log"
prefix=$scratch/prefix
for f in bin/tarn share/tarn/res/checker.bmp share/tarn/res/sky.bmp share/tarn/res/rock.bmp \
         share/tarn/data/teapot.dtx share/applications/tarn.desktop \
         share/icons/hicolor/scalable/apps/tarn.svg share/mime/packages/tarn.xml \
         share/man/man1/tarn.1; do
    [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
grep -q '^Exec=tarn %F$' "$prefix/share/applications/tarn.desktop"
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$prefix/share/applications/tarn.desktop"
fi
if command -v xmllint > /dev/null; then xmllint --noout "$prefix/share/mime/packages/tarn.xml"; fi
if command -v man > /dev/null; then
    MANWIDTH=80 man -l "$prefix/share/man/man1/tarn.1" > "$scratch/man.txt" 2> /dev/null || true
fi
# The installed program, started far from the repository, draws a block, and reads a shipped
# example from its installed data directory into a picture and a mesh.
cd "$scratch/elsewhere"
cp "$source/tests/app/installed_block.tarn" .
env --unset=DISPLAY LP_NUM_THREADS=0 "$prefix/bin/tarn" --headless --script installed_block.tarn
[ -s installed_block.png ] || { echo "no picture written"; exit 1; }
env --unset=DISPLAY LP_NUM_THREADS=0 "$prefix/bin/tarn" --headless --quiet \
    "$prefix/share/tarn/data/stage.dat" --export-png stage.png --export-stl stage.stl \
    --size 320x240 --shading smooth
[ -s stage.png ] && [ -s stage.stl ] || { echo "no export written"; exit 1; }
echo "installed program ran from $PWD"
