#!/usr/bin/env bash
# Times the three waits a user feels through the real window: halvane-host
# runs halvane-wait-probe (the worker with a timing watcher, bench/waits) on
# a 6000 x 4000 8-bit RGB image with detail, on a private Xvfb display, RUNS
# times, pinned to CPUS, and prints each run's figures (ms) and the medians:
# start (Start to the view painted after the first committed render),
# change (a brightness release to the view painted after its render; five
# each run), firstchange (the first of them), drag (a light drag's release
# to the view painted after its render; three each run), apply (Apply to
# the last band sent).
#
#   tools/wait-probe.sh [--build DIR] [--runs N] [--cpus LIST] [--size WxH]
#                       [--probe PATH] [--stages DIR]
#
# --probe PATH  another probe binary (an older commit's, copied beside
#               halvane-wait-probe so that it finds the same resources)
# --stages DIR  keeps each run's stage log there (stagesN: the milliseconds
#               since Start of every warning message up to the first view,
#               and of the views' first shows and paints)
#
# A developer's measurement, not a test. The image is made once in /dev/shm.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build" runs=5 cpus=4-11 size=6000x4000 probe="" stages=""
while [ $# -gt 0 ]; do
  case "$1" in
  --build) build="$(cd "$2" && pwd)"; shift 2 ;;
  --runs) runs="$2"; shift 2 ;;
  --cpus) cpus="$2"; shift 2 ;;
  --size) size="$2"; shift 2 ;;
  --probe) probe="$2"; shift 2 ;;
  --stages) mkdir -p "$2"; stages="$(cd "$2" && pwd)"; shift 2 ;;
  *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
host="$build/host/halvane-host"
[ -n "$probe" ] || probe="$build/src/halvane-wait-probe"
[ -x "$probe" ] || probe="$(dirname "$(find "$build" -name halvane-worker -type f -perm -u+x | head -1)")/halvane-wait-probe"
[ -x "$host" ] && [ -x "$probe" ] || { echo "build halvane-host and halvane-wait-probe first" >&2; exit 2; }
w="${size%x*}" h="${size#*x}"
image="/dev/shm/halvane-waits-$(id -u)-${w}x${h}.raw"
[ "$(stat -c %s "$image" 2>/dev/null || echo 0)" = "$((32 + w * h * 3))" ] || "$probe" --make-image "$image" "$w" "$h"

out="$(mktemp -d /tmp/halvane-wait-probe.XXXXXX)"
trap 'rm -rf "$out"' EXIT
for run in $(seq 1 "$runs"); do
  home="$out/home$run"
  mkdir -p "$home/config/ORBEL" "$home/state" "$home/data" "$home/cache"
  printf '[General]\nNoInternet=true\n' > "$home/config/ORBEL/Halvane.conf"
  load="$(cut -d' ' -f1 /proc/loadavg)"
  env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" HALVANE_PROBE_REPORT="$out/report$run" ORBEL_LOG_RULES=default=warning \
    ${stages:+HALVANE_PROBE_STAGES="$stages/stages$run"} \
    QT_QPA_PLATFORM=xcb taskset -c "$cpus" xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$host" --quiet --worker "$probe" "$image" >"$out/terminal$run" 2>&1 || {
    echo "run $run: the session failed" >&2; tail -20 "$out/terminal$run" >&2; }
  printf 'run %s (load %s):' "$run" "$load"
  awk '{ printf " %s %s", $1, $2 }' "$out/report$run" 2>/dev/null || true
  echo
  cat "$out/report$run" >> "$out/all" 2>/dev/null || true
done
echo "medians over $runs runs (ms), load now $(cut -d' ' -f1 /proc/loadavg):"
for name in start change firstchange drag apply; do
  awk -v n="$name" '$1 == n { print $2 }' "$out/all" | sort -n |
    awk -v n="$name" '{ v[NR] = $1 } END { if (NR) printf "  %-11s %8.1f (%d values, %.1f-%.1f)\n", n, (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), NR, v[1], v[NR]; else printf "  %-11s none\n", n }'
done
