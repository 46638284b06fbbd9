#!/usr/bin/env bash
# Installs what is missing, builds Tarn with AddressSanitizer and UBSan, and runs every test;
# then builds every target (tests, benchmarks, tools) in the Release configuration, so that an
# optimised build that breaks (a warning GCC only gives at -O3) is seen here first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --test
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARN_SANITIZE=ON \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-tests
(cd build-tests && ctest --output-on-failure --no-tests=error -j "$(nproc)")

cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-rel
