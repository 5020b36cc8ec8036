#!/usr/bin/env bash
# Pictures of the main window in each language, for the documentation:
#
#   tools/language-shots.sh [BUILD [OUT [CODE...]]]
#
# For each language (default: every one with a catalogue in
# resources/translations, English first) the host simulator runs the worker
# with the window probe on the sample image under its own X server, with the
# language stored as the user's choice; the probe adds a sphere, and once its
# parameters show it saves the window, 800 pixels wide, with the Hints panel
# showing, as OUT/<code>.png (default docs/pictures/languages). BUILD is the
# build folder (default build; the targets halvane-host and halvane-texts-probe).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
out="${2:-$here/docs/pictures/languages}"
shift $(( $# < 2 ? $# : 2 ))
codes=("$@")
if [ ${#codes[@]} -eq 0 ]; then
  codes=(en)
  for ts in "$here"/resources/translations/halvane_*.ts; do
    code="$(basename "$ts" .ts)"; code="${code#halvane_}"
    [ "$code" != en ] && codes+=("$code")
  done
fi
mkdir -p "$out"
out="$(cd "$out" && pwd)"

for code in "${codes[@]}"; do
  case "$code" in
    en|de|fr|es|it|pt|jp|cn|ru) ;;
    *) echo "not a language code: $code" >&2; exit 2 ;;
  esac
  scratch="$(mktemp -d)"
  mkdir -p "$scratch/config/ORBEL"
  printf '[General]\nLangNo=%s\nNoInternet=true\nisExpress=true\n' "$code" > "$scratch/config/ORBEL/Halvane.conf"
  if ! env -u QT_QPA_PLATFORM HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
      XDG_STATE_HOME="$scratch/state" XDG_CACHE_HOME="$scratch/cache" \
      HALVANE_WINDOW_PROBE_OUT="$scratch/texts.txt" HALVANE_WINDOW_PROBE_SHOT="$out/$code.png" \
      timeout 300 xvfb-run -a -s "-screen 0 1920x1200x24" \
      "$build/host/halvane-host" --worker "$build/src/halvane-texts-probe" "$here/resources/samples/sample.png" \
      > "$scratch/run.log" 2>&1 || ! [ -s "$out/$code.png" ] || grep -q '^failure' "$scratch/texts.txt"; then
    echo "$code: no picture" >&2
    tail -n 20 "$scratch/run.log" >&2 2>/dev/null || true; cat "$scratch/texts.txt" >&2 2>/dev/null || true
    rm -rf "$scratch"
    exit 1
  fi
  echo "$out/$code.png: $(grep '^hint title' "$scratch/texts.txt" | cut -f2)"
  rm -rf "$scratch"
done
