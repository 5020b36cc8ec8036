#!/usr/bin/env bash
# Refreshes the built-in presets: builds the generator and writes
# resources/bundle/Presets/NN_Group/*.xml from resources/presets/NN_Group.json,
# each picture rendered by the engine. Run it after changing a description or
# the engine's look, and commit the files it writes.
#   tools/make-presets.sh [build folder]     (default: build)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target halvane-presets
"$build/tools/presets/halvane-presets" "$here/resources/presets" "$here/resources/bundle/Presets"
