#!/usr/bin/env bash
# Installs what is missing, builds, and runs the worker as the host would.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/install-deps.sh"
"$here/tools/build.sh" "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The host simulator starts the worker as the image editor's plug-in module
# does and shows the conversation; see halvane-host --help.
exec "$here/build/host/halvane-host" "$@"
