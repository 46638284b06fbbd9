#!/usr/bin/env bash
# Installs what is missing, builds Tarn and starts it. Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARN_BUILD_TESTS=OFF \
      -DTARN_BUILD_BENCHMARKS=OFF
cmake --build build --target tarn
exec ./build/app/tarn "$@"
