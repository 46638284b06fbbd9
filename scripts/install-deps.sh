#!/usr/bin/env bash
# Installs the Debian 12 packages Tarn builds, runs and tests with, skipping those already there.
#
#   scripts/install-deps.sh [--test] [--fuzz]
#
# --test adds what only the tests need: clang-format, which checks the layout of the sources.
# --fuzz adds what tools/fuzz.sh needs: clang and its runtime libraries (libFuzzer and the
# sanitizers).
set -euo pipefail

packages=(g++ cmake ninja-build pkgconf libgtest-dev libgmock-dev libbenchmark-dev
          libfltk1.3-dev fluid libgl-dev libglu1-mesa-dev libegl-dev libgl1-mesa-dri
          libglx-mesa0 libegl-mesa0 libosmesa6-dev zlib1g-dev libx11-dev xvfb xauth xdotool x11-utils imagemagick)
for arg in "$@"; do
    case $arg in
        --test) packages+=(clang-format) ;;
        --fuzz) packages+=(clang libclang-rt-14-dev) ;;
        *) echo "usage: scripts/install-deps.sh [--test] [--fuzz]" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
