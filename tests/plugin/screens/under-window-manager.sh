#!/bin/sh
# Runs a window test on an X server of its own under openbox, a reparenting
# window manager: it frames every window and answers a client's moves itself,
# which a bare X server never does, so faults of window placement show only
# here. The manager's files go to a scratch folder, not the user's.
#   under-window-manager.sh [--screen WIDTHxHEIGHT] [--panel PIXELS] PROGRAM [ARGUMENTS...]
# The screen is 1920x1080 unless given. --panel keeps a strip of that height
# at the screen's foot out of the work area, as a desktop's panel does.
# Exits 77 (skipped) when openbox is not installed.
set -eu
if [ "${1:-}" != "--inside" ]; then
  screen=1920x1080
  panel=0
  if [ "${1:-}" = "--screen" ]; then
    screen=$2
    shift 2
  fi
  if [ "${1:-}" = "--panel" ]; then
    panel=$2
    shift 2
  fi
  command -v openbox >/dev/null 2>&1 || { echo "openbox is not installed (tools/install-deps.sh)"; exit 77; }
  exec xvfb-run -a -s "-screen 0 ${screen}x24" "$0" --inside "$panel" "$@"
fi
panel=$2
shift 2
scratch=$(mktemp -d)
# The panel: the manager's own margin, which it takes out of the work area
# it announces (_NET_WORKAREA) as it does for a dock's strut.
if [ "$panel" -gt 0 ]; then
  mkdir -p "$scratch/openbox"
  sed "/<margins>/,/<\/margins>/s|<bottom>[0-9]*</bottom>|<bottom>$panel</bottom>|" /etc/xdg/openbox/rc.xml \
    >"$scratch/openbox/rc.xml"
fi
HOME="$scratch" XDG_CONFIG_HOME="$scratch" XDG_CACHE_HOME="$scratch" XDG_DATA_HOME="$scratch" \
  openbox --sm-disable --startup "touch $scratch/managing" >"$scratch/openbox.log" 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true; wait "$manager" 2>/dev/null || true; rm -rf "$scratch"' EXIT
# openbox runs its start-up command once it manages the screen; 30 s at most.
tries=0
while [ ! -e "$scratch/managing" ]; do
  if ! kill -0 "$manager" 2>/dev/null || [ "$tries" -ge 300 ]; then
    echo "openbox did not start:"; cat "$scratch/openbox.log"
    exit 1
  fi
  tries=$((tries + 1))
  sleep 0.1
done
status=0
"$@" || status=$?
exit "$status"
