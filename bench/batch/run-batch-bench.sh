#!/usr/bin/env bash
# The batch mode (kelvo --render) on 25 x 25 surveys with five fill levels, curve labels and
# continuous curves on:
#  - one page in each format, side by side with a matplotlib script drawing the same bands (CPU
#    time of each process, and instructions where perf counts them), with the ratio;
#  - the peak memory of one page (/usr/bin/time -v);
#  - a booklet of 20 surveys (one PDF) against the sum of the 20 single pages' wall times.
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
cmake --build "$build" --target kelvo make_sample_survey -j2 >/dev/null
scratch=$(mktemp -d /tmp/kelvo-batch-bench.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
"$build/tests/make_sample_survey" "$scratch/room25.kvd" 25x25
for n in $(seq -w 1 20); do cp "$scratch/room25.kvd" "$scratch/room$n.kvd"; done

python3 - "$build/bin/kelvo" "$scratch" "$runs" "$root/bench/batch/matplotlib_page.py" <<'PY'
import os, resource, shutil, statistics, subprocess, sys, time

kelvo, scratch, runs, plot_script = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
ratio_target = 0.12  # kelvo's CPU per page against matplotlib's
booklet_target = 0.6  # the booklet's wall time against the sum of single pages
memory_target = 120  # MB, one page
env = {k: v for k, v in os.environ.items() if k not in ("QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY")}
survey = os.path.join(scratch, "room25.kvd")
page_options = ["--levels", "5000,1000,300,100,30", "--fill", "--labels", "--continuous"]
python = "/usr/bin/python3"
has_matplotlib = subprocess.run([python, "-c", "import matplotlib"], capture_output=True).returncode == 0
perf = shutil.which("perf")
if perf:  # a virtual machine may offer no counters: perf then says "<not supported>"
    probe = subprocess.run([perf, "stat", "-x,", "-e", "instructions:u", "true"], capture_output=True, text=True)
    if probe.returncode != 0 or not any(line.split(",")[0].isdigit() for line in probe.stderr.splitlines()):
        perf = None

def timed(args):
    """Wall and CPU seconds of one run, and its instructions (None without perf)."""
    if perf:
        args = [perf, "stat", "-x,", "-e", "instructions:u", "-o", os.path.join(scratch, "perf.txt")] + args
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    done = subprocess.run(args, env=env, cwd=scratch, capture_output=True, text=True)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if done.returncode != 0:
        sys.exit(" ".join(args[:3]) + " failed: " + done.stderr.strip())
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    instructions = None
    if perf:
        for line in open(os.path.join(scratch, "perf.txt")):
            fields = line.split(",")
            if len(fields) > 2 and fields[2].startswith("instructions") and fields[0].isdigit():
                instructions = int(fields[0])
    return wall, cpu, instructions

def page(fmt, out="map"):
    return timed([kelvo, "--render", survey] + page_options + ["--out", os.path.join(scratch, f"{out}.{fmt}")])

def plotted(fmt):
    return timed([python, plot_script, survey, os.path.join(scratch, "plot." + fmt)])

def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None

print(f"load {os.getloadavg()[0]:.1f}, {os.cpu_count()} cores, {runs} runs each; "
      f"perf {'counts instructions' if perf else 'not available'}")
if not has_matplotlib:
    print("matplotlib is not installed for /usr/bin/python3 (Debian: apt-get install python3-matplotlib): "
          "kelvo's pages are timed alone")
for fmt in ("png", "pdf", "svg"):
    page(fmt)  # warm-up: page cache, fonts
    if has_matplotlib:
        plotted(fmt)
    ours, theirs = [], []
    for _ in range(runs):  # alternating, so that both meet the same load
        ours.append(page(fmt))
        if has_matplotlib:
            theirs.append(plotted(fmt))
    wall, cpu, ins = (median(t[i] for t in ours) for i in range(3))
    line = f"page {fmt}: kelvo median wall {wall:.2f} s, CPU {cpu:.3f} s"
    if ins:
        line += f", {ins / 1e9:.2f} G instructions"
    if theirs:
        mwall, mcpu, mins = (median(t[i] for t in theirs) for i in range(3))
        line += f"; matplotlib CPU {mcpu:.2f} s"
        if mins:
            line += f", {mins / 1e9:.2f} G instructions"
        ratio = cpu / mcpu
        line += f"; ratio {ratio:.3f} (target <= {ratio_target}) {'ok' if ratio <= ratio_target else 'MISSED'}"
        if ins and mins:
            line += f", by instructions {ins / mins:.3f}"
    print(line)

# Peak memory of one page: the largest resident set of the process.
peaks = {}
for fmt in ("png", "pdf", "svg"):
    done = subprocess.run(["/usr/bin/time", "-v", kelvo, "--render", survey] + page_options
                          + ["--out", os.path.join(scratch, "peak." + fmt)],
                          env=env, cwd=scratch, capture_output=True, text=True)
    for line in done.stderr.splitlines():
        if "Maximum resident set size" in line:
            peaks[fmt] = int(line.split()[-1]) / 1024
memory = max(peaks.values())
print("peak memory of a page: " + ", ".join(f"{fmt} {mb:.0f} MB" for fmt, mb in peaks.items())
      + f" (target <= {memory_target} MB) {'ok' if memory <= memory_target else 'MISSED'}")

# The booklet of 20 surveys against 20 single pages, each as a PDF. The wall times follow what
# else runs on the machine from one minute to the next, so the 20 single pages and the booklet
# are timed in turns, round after round, and each round gives its own ratio: the median of those
# is judged, and their spread is shown.
surveys = [os.path.join(scratch, f"room{n:02d}.kvd") for n in range(1, 21)]
rounds = []
for _ in range(max(1, runs // 3)):
    singles = [timed([kelvo, "--render", s] + page_options + ["--out", os.path.join(scratch, "single.pdf")])
               for s in surveys]
    booklet = timed([kelvo, "--render"] + surveys + page_options + ["--out", os.path.join(scratch, "book.pdf")])
    rounds.append((booklet[0], booklet[1], sum(t[0] for t in singles), sum(t[1] for t in singles)))
book_wall, book_cpu, single_wall, single_cpu = (median(r[i] for r in rounds) for i in range(4))
ratios = sorted(r[0] / r[2] for r in rounds)
ratio = median(ratios)
print(f"booklet of 20 surveys: wall {book_wall:.2f} s, CPU {book_cpu:.2f} s; 20 single pages: wall "
      f"{single_wall:.2f} s, CPU {single_cpu:.2f} s; ratio of walls {ratio:.2f} over {len(rounds)} rounds "
      f"({ratios[0]:.2f}-{ratios[-1]:.2f}), by CPU {book_cpu / single_cpu:.2f} "
      f"(target <= {booklet_target}) {'ok' if ratio <= booklet_target else 'MISSED'}")
PY
