#!/usr/bin/env bash
# Times the batch mode (kelvo --render, engine included) on a 25 x 25 survey with five fill levels,
# curve labels and continuous curves on, for each page format.
# Usage: bash bench/batch/run-batch-bench.sh [build folder] [runs]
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
cmake --build "$build" --target kelvo sub_kelvo make_sample_survey -j2 >/dev/null
scratch=$(mktemp -d /tmp/kelvo-batch-bench.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
"$build/tests/make_sample_survey" "$scratch/room25.kvd" 25x25

python3 - "$build/bin/kelvo" "$scratch" "$runs" <<'PY'
import os, resource, statistics, subprocess, sys, time

kelvo, scratch, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
target = 0.8  # seconds of CPU time (user + system) per run
env = {k: v for k, v in os.environ.items() if k not in ("QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY")}

def run(fmt):
    out = os.path.join(scratch, "map." + fmt)
    args = [kelvo, "--render", os.path.join(scratch, "room25.kvd"),
            "--levels", "5000,1000,300,100,30", "--fill", "--labels", "--continuous", "--out", out]
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    done = subprocess.run(args, env=env, cwd=scratch, capture_output=True, text=True)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if done.returncode != 0:
        sys.exit("kelvo failed: " + done.stderr.strip())
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu

for fmt in ("png", "pdf", "svg"):
    run(fmt)  # warm-up: page cache, fonts
    times = [run(fmt) for _ in range(runs)]
    wall = statistics.median(t[0] for t in times)
    cpu = statistics.median(t[1] for t in times)
    verdict = "ok" if cpu <= target else "MISSED"
    print(f"batch 25x25, 5 fill levels, labels, continuous, {fmt}: median wall {wall:.2f} s, "
          f"CPU {cpu:.2f} s over {runs} runs (target <= {target} s CPU) {verdict}")
# The largest resident set of any child so far: kelvo (sub_kelvo runs as its own child).
print(f"peak memory of kelvo: {resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024:.0f} MB")
PY
