#!/usr/bin/env bash
# Builds the fuzzer of kelvo's file readers with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) through the CMake option KELVO_FUZZ, then runs it. Not part of CI.
#
#   fuzz/run.sh [seconds]        build, then fuzz for the given time (default 600)
#
# The build, the growing corpus and any crash reproducer go to $KELVO_FUZZ_DIR (default
# build-fuzz/). Replay a reproducer with: build-fuzz/reader_fuzzer build-fuzz/crash-<hash>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${KELVO_FUZZ_DIR:-$root/build-fuzz}
seconds=${1:-600}

# Debug keeps Q_ASSERT active (no QT_NO_DEBUG); -O1 keeps the fuzzer fast enough.
cmake -S "$root" -B "$out" -DCMAKE_CXX_COMPILER=clang++ -DKELVO_FUZZ=ON -DKELVO_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" >/dev/null
cmake --build "$out" --target reader_fuzzer -j"$(nproc)"

mkdir -p "$out/corpus"
cd "$root"
"$out/reader_fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -artifact_prefix="$out/" "$out/corpus" fuzz/seeds
