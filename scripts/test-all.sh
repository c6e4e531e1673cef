#!/usr/bin/env bash
# Installs the dependencies, checks the formatting and the layers, builds with warnings as
# errors and runs every test; then runs the file-format, drawing, canvas and engine tests again
# in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
bash scripts/check-layers.sh
bash scripts/build.sh -DKELVO_WERROR=ON
ctest --test-dir build --output-on-failure -j"$(nproc)"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKELVO_SANITIZE=ON -DKELVO_BUILD_BENCH=OFF -DKELVO_WERROR=ON >/dev/null
cmake --build build-sanitize -j"$(nproc)" --target sanitized_tests
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" -L sanitized
