#!/usr/bin/env bash
# Installs what is missing, builds Tarn with AddressSanitizer and UBSan, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARN_SANITIZE=ON \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-tests
cd build-tests
ctest --output-on-failure --no-tests=error -j "$(nproc)"
