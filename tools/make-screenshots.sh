#!/usr/bin/env bash
# Refreshes the window pictures in docs/screens: builds the screen tests,
# runs the cases that take them on a virtual X server (the main window in
# both themes at 100 % and 200 % with the Lights Tool chosen, the Options
# dialog with a combo box open, a built-in preset applied on a landscape and
# on a portrait image) and copies what it wrote. Commit the files.
#   tools/make-screenshots.sh [build folder]     (default: build)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$here/build}")"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target test_plugin_screens
out="$build/test-output/screens/docs"
rm -rf "$out"
log="$build/test-output/screens-docs.log"
mkdir -p "$(dirname "$log")"
# The test program starts an X server of its own for the run.
if ! (cd "$build" && HALVANE_TEST_DISPLAY=1920x1080 HALVANE_TEST_KEEP_DISPLAY=1 \
      tests/plugin/screens/test_plugin_screens --gtest_filter='Screenshots.*' >"$log" 2>&1); then
  grep -A8 "Failure" "$log" || tail -40 "$log"
  exit 1
fi
mkdir -p "$here/docs/screens"
cp "$out"/*.png "$here/docs/screens/"
ls "$here/docs/screens"
