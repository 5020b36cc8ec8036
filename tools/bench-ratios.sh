#!/usr/bin/env bash
# Runs every benchmark row of bench/floors.tsv beside its peer and prints one
# table (area, ours, peer, ratio = peer / ours, load average), then the rows
# that fell below their floor. A developer's check before stopping, not a
# test: timings depend on the machine and on what else runs.
#
#   tools/bench-ratios.sh [--build DIR] [--old DIR] [--reps N] [--threads]
#                         [--only REGEX] [--one-core CPU] [--eight-cores CPUS]
#
# --build DIR   the build folder (default: build)
# --old DIR     another build folder (an older commit's): its rows run in the
#               same passes, right after ours, and get a column of their own
# --reps N      passes over all binaries (default 5); each row's median is
#               reported
# --threads     only the thread-scaling rows (cores 8 in the table)
# --only REGEX  only the areas that match
# One-thread rows run pinned to --one-core (default 13), thread-scaling rows
# to --eight-cores (default 4-11), and so do the three waits (bench_waits:
# a whole session each through the real window, on a private Xvfb display
# when there is no DISPLAY, so xvfb-run must be installed; about half a
# minute a pass; --only wait runs them alone). The binaries take turns within a pass, and
# the pass starts one binary further on each time, so that a burst of load
# does not land on one row's every repetition.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build" old="" reps=5 threads=0 only="" one=13 eight=4-11
while [ $# -gt 0 ]; do
  case "$1" in
  --build) build="$2"; shift 2 ;;
  --old) old="$2"; shift 2 ;;
  --reps) reps="$2"; shift 2 ;;
  --threads) threads=1; shift ;;
  --only) only="$2"; shift 2 ;;
  --one-core) one="$2"; shift 2 ;;
  --eight-cores) eight="$2"; shift 2 ;;
  *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
exec python3 - "$here/bench/floors.tsv" "$build" "$old" "$reps" "$threads" "$only" "$one" "$eight" <<'EOF'
import json, os, re, statistics, subprocess, sys, tempfile

floors, build, old, reps, threads, only, one, eight = sys.argv[1:]
reps, threads = int(reps), threads == "1"

rows = []
for line in open(floors):
    if not line.strip() or line.startswith("#"):
        continue
    area, binary, ours, peer, clock, cores, floor = line.rstrip("\n").split("\t")
    if threads and cores != "8":
        continue
    if only and not re.search(only, area):
        continue
    rows.append(dict(area=area, binary=binary, ours=ours, peer=peer, clock=clock, cores=cores, floor=floor))
if not rows:
    sys.exit("no rows")

# One run per (binary, cores) and build in each pass, with a filter for just
# the rows needed.
groups = {}
for r in rows:
    names = groups.setdefault((r["binary"], r["cores"]), set())
    names.add(r["ours"].split("/")[0])
    if not r["peer"].startswith("counter:"):
        names.add(r["peer"].split("/")[0])
builds = [("ours", build)] + ([("old", old)] if old else [])

def load():
    return os.getloadavg()[0]

def run(folder, binary, cores, names):
    exe = os.path.join(folder, "bench", binary, "bench_" + binary)
    if not os.access(exe, os.X_OK):
        return None
    # The names are matched whole, so that a row's name does not pick up its
    # longer siblings.
    pattern = "^(" + "|".join(re.escape(n) for n in sorted(names)) + ")(/|$)"
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        cpus = one if cores == "1" else eight
        before = load()
        done = subprocess.run(["taskset", "-c", cpus, exe, "--benchmark_filter=" + pattern,
                               "--benchmark_out=" + out.name, "--benchmark_out_format=json"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        after = load()
        if done.returncode != 0:
            print("  %s in %s exited with %d" % (binary, folder, done.returncode), file=sys.stderr)
        try:
            data = json.load(open(out.name))
        except ValueError:
            return None
    return data.get("benchmarks", []), max(before, after)

def ms(b, clock):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
    return b["cpu_time" if clock == "cpu" else "real_time"] * scale

# times[build][area] = ([ours ms], [peer ms]); loads[area] = [load]
times = {name: {r["area"]: ([], []) for r in rows} for name, _ in builds}
loads = {r["area"]: [] for r in rows}
keys = sorted(groups)
for rep in range(reps):
    turn = keys[rep % len(keys):] + keys[:rep % len(keys)]
    for key in turn:
        for name, folder in builds:
            got = run(folder, key[0], key[1], groups[key])
            if got is None:
                continue
            benches, machine = got
            byName = {b["name"]: b for b in benches if not b.get("error_occurred")}
            for r in rows:
                if (r["binary"], r["cores"]) != key:
                    continue
                own = byName.get(r["ours"])
                if own is None:
                    continue
                if r["peer"].startswith("counter:"):
                    peer = own.get(r["peer"][len("counter:"):])
                else:
                    p = byName.get(r["peer"])
                    peer = ms(p, r["clock"]) if p else None
                if peer is None:
                    continue
                times[name][r["area"]][0].append(ms(own, r["clock"]))
                times[name][r["area"]][1].append(peer)
                if name == "ours":
                    loads[r["area"]].append(machine)
    print("pass %d of %d done, load %.1f" % (rep + 1, reps, load()), file=sys.stderr)

def ratio(name, area):
    o, p = times[name][area]
    if not o:
        return None
    return statistics.median(p) / statistics.median(o)

header = "%-42s %5s %10s %10s %7s" % ("area (medians of %d, ms)" % reps, "cores", "ours", "peer", "ratio")
if old:
    header += " %10s %7s" % ("old ours", "old")
header += " %7s %10s %s" % ("floor", "load", "runs")
print(header)
below = []
for r in rows:
    a = r["area"]
    o, p = times["ours"][a]
    q = ratio("ours", a)
    floor = r["floor"]
    m = re.match(r"^([0-9.]+) x (.+)$", floor)
    if m:
        ref = ratio("ours", m.group(2))
        need = float(m.group(1)) * ref if ref is not None else None
    else:
        need = float(floor)
    line = "%-42s %5s" % (a, r["cores"])
    line += " %10.2f %10.2f %7.3f" % (statistics.median(o), statistics.median(p), q) if o else " %10s %10s %7s" % ("-", "-", "-")
    if old:
        qo = ratio("old", a)
        oo = times["old"][a][0]
        line += " %10s" % ("%.2f" % statistics.median(oo) if oo else "-")
        line += " %7s" % ("%.3f" % qo if qo is not None else "-")
    line += " %7s" % ("%.3f" % need if need is not None else "-")
    ld = loads[a]
    line += " %10s %d" % ("%.1f-%.1f" % (min(ld), max(ld)) if ld else "-", len(o))
    print(line)
    if q is not None and need is not None and q < need:
        below.append("%s: %.3f, floor %.3f" % (a, q, need))
    if q is None:
        below.append("%s: did not run" % a)
print()
if below:
    print("below the floor:")
    for b in below:
        print("  " + b)
    sys.exit(1)
print("every row at or above its floor")
EOF
