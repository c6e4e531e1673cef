#!/usr/bin/env bash
# Configures and builds kelvo and sub_kelvo into build/ (both programs end up in build/bin).
# Extra arguments go to the CMake configuration (the tests add -DKELVO_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j"$(nproc)"
