#!/usr/bin/env bash
# Builds sub_kelvo and map_bench (optimised) and times the map window at 25 x 25 points.
# Usage: bash bench/map/run-map-bench.sh [build folder] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# The build folder as given, relative to where the script is called from; the programs it runs
# change their working folder, so they get absolute paths.
build=$(realpath -m -- "${1:-$root/build}")
cd "$root"
runs=${2:-7}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target sub_kelvo map_bench -j2 >/dev/null
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bin/map_bench" "$build/bin/sub_kelvo" "$runs"
