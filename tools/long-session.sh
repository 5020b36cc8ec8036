#!/usr/bin/env bash
# A long session of varied work with the real worker, as a user would give
# it: the host simulator runs the filter on the sample image with the window
# shown on a private Xvfb display, and xdotool moves, clicks, drags, scrolls
# and types over it (tools, zoom, undo and redo, panels) for the time given.
# At the end it ends the host and prints what the session left: the
# application log's size and its warning and critical lines, and the bytes
# that reached the terminal (the host's and the worker's standard output and
# error).
#
#   tools/long-session.sh [build folder] [seconds, 600] [output folder]
#
# LONG_SESSION_WM names a window manager to run on the display first
# ("openbox", "icewm"): the session then also activates, iconifies and
# restores, moves and resizes the window, which needs one. LONG_SESSION_LOG_RULES
# is handed to the worker as ORBEL_LOG_RULES ("qt.qpa.xcb*=debug" shows
# what the X connection does around an error).
#
# A developer's check, not a test: it takes as long as it is told to.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
seconds="${2:-600}"
out="${3:-$(mktemp -d /tmp/halvane-session.XXXXXX)}"
mkdir -p "$out"
host="$build/host/halvane-host"
image="$here/resources/samples/sample.png"
[ -x "$host" ] || { echo "no $host: build it first" >&2; exit 2; }

home="$out/home"
mkdir -p "$home/config/ORBEL" "$home/state" "$home/data" "$home/cache"
# No network: the session must not depend on the news feed's server.
printf '[General]\nNoInternet=true\n' > "$home/config/ORBEL/Halvane.conf"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state"
export XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY HALVANE_RESOURCES_DIR ORBEL_LOG_RULES
[ -z "${LONG_SESSION_LOG_RULES:-}" ] || export ORBEL_LOG_RULES="$LONG_SESSION_LOG_RULES"

# Xvfb picks a free display itself and names it on the descriptor given.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
read -r -t 30 number <&3 || { echo "Xvfb did not start" >&2; exit 1; }
exec 3<&-
display=":$number"
hostpid=""
wmpid=""
cleanup() {
  [ -n "$hostpid" ] && kill "$hostpid" 2>/dev/null || true
  [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY="$display"

# Waits until a command succeeds, checking every tenth of a second; fails
# after the deadline in seconds.
wait_until() {
  local deadline=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

kinds=8
if [ -n "${LONG_SESSION_WM:-}" ]; then
  $LONG_SESSION_WM >"$out/wm.log" 2>&1 &
  wmpid=$!
  wait_until 30 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    { echo "the window manager did not start" >&2; exit 1; }
  kinds=12
fi

applog="$out/app.log"
terminal="$out/terminal.txt"
"$host" --app-log "$applog" "$image" >"$terminal" 2>&1 &
hostpid=$!

window=""
find_window() { window="$(xdotool search --onlyvisible --name "Halvane" 2>/dev/null | tail -1)"; [ -n "$window" ]; }
wait_until 120 find_window || { echo "the window did not appear" >&2; cat "$terminal" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X top=$Y width=$WIDTH height=$HEIGHT
echo "window $window at ${left},${top} size ${width}x${height} on $display"

# A point inside the window, away from the bottom strip (Apply and Cancel)
# and the top bar, in percent of its size.
point() {
  local px=$((5 + RANDOM % 90)) py=$((10 + RANDOM % 75))
  echo "$((left + width * px / 100)) $((top + height * py / 100))"
}
view_point() {
  local px=$((10 + RANDOM % 55)) py=$((15 + RANDOM % 65))
  echo "$((left + width * px / 100)) $((top + height * py / 100))"
}

RANDOM=86 # the same session each run
keys=(z plus minus ctrl+z ctrl+y Tab space l b e h x 1 2 3 0 Escape)
end=$((SECONDS + seconds))
actions=0
while [ "$SECONDS" -lt "$end" ] && kill -0 "$hostpid" 2>/dev/null; do
  case $((RANDOM % kinds)) in
  0 | 1) # wander over the window
    for _ in 1 2 3 4 5; do xdotool mousemove $(point); sleep 0.05; done ;;
  2) # a click somewhere: a control, a tab, a panel
    xdotool mousemove $(point) click 1 ;;
  3) # a drag in the view: a stroke, a handle, a pan
    read -r x y <<<"$(view_point)"
    xdotool mousemove "$x" "$y" mousedown 1
    for step in 1 2 3 4 5 6 7 8; do xdotool mousemove $((x + step * 12)) $((y + step * 7)); sleep 0.03; done
    xdotool mouseup 1 ;;
  4) # scroll over the view or a panel
    xdotool mousemove $(point) click --repeat 3 $((4 + RANDOM % 2)) ;;
  5) # a key: tools, zoom, undo, redo
    xdotool key --window "$window" "${keys[RANDOM % ${#keys[@]}]}" ;;
  6) # a double click
    xdotool mousemove $(view_point) click --repeat 2 1 ;;
  7) # a right click, then away from whatever menu opened
    xdotool mousemove $(view_point) click 3
    sleep 0.2
    xdotool key Escape ;;
  8) # away to the desktop and back through the window manager
    xdotool mousemove 2 2 click 1
    xdotool windowactivate --sync "$window" 2>/dev/null || true ;;
  9) # iconify and restore
    xdotool windowminimize --sync "$window" 2>/dev/null || true
    sleep 0.3
    xdotool windowactivate --sync "$window" 2>/dev/null || true ;;
  10) # move and resize, then aim at the new place
    xdotool windowmove "$window" $((RANDOM % 200)) $((RANDOM % 100))
    xdotool windowsize "$window" $((900 + RANDOM % 600)) $((600 + RANDOM % 350))
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$window")"
    left=$X top=$Y width=$WIDTH height=$HEIGHT ;;
  11) # rest on a control until its tool tip shows, then leave
    xdotool mousemove $(point)
    sleep 1.2
    xdotool mousemove $(point) ;;
  esac
  actions=$((actions + 1))
  sleep 0.15
done
alive=yes
kill -0 "$hostpid" 2>/dev/null || alive=no

# With a window manager the window is closed through it and the question
# that follows answered with Apply, so that the filter ends as a user ends
# it. Without one the window has no key that closes it: the host is ended
# (the worker follows when it sees its host gone). Every line written so
# far is in the log: the logger flushes each one.
if [ "$alive" = yes ]; then
  xdotool key Escape
  if [ -n "$wmpid" ]; then
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key --clearmodifiers alt+F4
    sleep 1.5
    xdotool key Return
    wait_until 30 sh -c "! kill -0 $hostpid" || true
  fi
  kill "$hostpid" 2>/dev/null || true
fi
wait "$hostpid" 2>/dev/null || true
hostpid=""

# A session that logged nothing leaves no file: count 0 there, not nothing.
count() { [ -e "$2" ] || { echo 0; return; }; grep -c -- "$1" "$2" || true; }
echo "actions:              $actions in $seconds s (window still open at the end: $alive)"
echo "application log:      $(stat -c %s "$applog" 2>/dev/null || echo 0) bytes ($applog)"
echo "  warning lines:      $(count '] \[wrn\] \[' "$applog")"
echo "  critical lines:     $(count '] \[crt\] \[' "$applog")"
echo "  limit notes:        $(count 'limit of .* bytes reached' "$applog")"
echo "  X errors:           $(count 'XCB error' "$applog")"
echo "terminal:             $(stat -c %s "$terminal") bytes ($terminal)"
echo "  limit notes:        $(count 'limit of .* bytes reached' "$terminal")"
echo "  X errors:           $(count 'XCB error' "$terminal")"
echo "categories in the log (lines):"
[ ! -e "$applog" ] || sed -n 's/^\[[0-9]*\] \[[0-9:]*\] \[[^]]*\] \[[a-z#0-9]*\] \[\([^]]*\)\].*/\1/p' "$applog" | sort | uniq -c | sort -rn | head -15
