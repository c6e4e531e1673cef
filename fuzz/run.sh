#!/usr/bin/env bash
# Builds the fuzzer of kelvo's file readers with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it. Not part of the CMake build or of CI.
#
#   fuzz/run.sh [seconds]        build, then fuzz for the given time (default 600)
#
# The growing corpus and any crash reproducer go to $KELVO_FUZZ_DIR (default build-fuzz/).
# Replay a reproducer with: build-fuzz/reader_fuzzer build-fuzz/crash-<hash>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${KELVO_FUZZ_DIR:-$root/build-fuzz}
seconds=${1:-600}
mkdir -p "$out/corpus"

sources=(
  app/survey/SurveyValue.cpp app/survey/SurveyRecord.cpp
  app/files/ShiftJis.cpp app/files/NumberFormat.cpp app/files/SurveyTextWriter.cpp
  app/files/SurveyTextReader.cpp app/files/SurveySections.cpp app/files/MeasuredGrid.cpp
  app/files/EngineInputFile.cpp app/files/SurveyDataFile.cpp app/files/ProvisionalFile.cpp
  app/files/BnpFile.cpp app/files/ResultFileReader.cpp
  fuzz/ReaderFuzzer.cpp
)
cd "$root"
# Q_ASSERT stays active (no QT_NO_DEBUG), so a grid index out of range stops the run too.
clang++ -std=c++17 -g -O1 -fPIC -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I app $(pkg-config --cflags Qt6Core) "${sources[@]}" $(pkg-config --libs Qt6Core) \
  -o "$out/reader_fuzzer"

"$out/reader_fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -artifact_prefix="$out/" "$out/corpus" fuzz/seeds
