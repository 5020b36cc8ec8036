#!/usr/bin/env bash
# Installs what is missing, builds, and runs the worker as the host would.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/install-deps.sh"
"$here/tools/build.sh" "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

if [ -x "$here/build/host/halvane-host" ]; then
  exec "$here/build/host/halvane-host" "$@"
fi
# Until the host simulator is built, show what the worker does on its own:
# started without the host's three arguments it prints the installation message.
"$here/build/src/halvane-worker" || echo "halvane-worker exited with status $?"
