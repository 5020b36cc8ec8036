#!/usr/bin/env bash
# Installs what is missing, builds, and runs the worker as the host would.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/install-deps.sh"
"$here/tools/build.sh" "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The host simulator starts the worker as the image editor's plug-in module
# does, runs the filter on an image and shows the conversation; without
# arguments on the sample image (tools/make-sample-image.py draws it). See
# halvane-host --help.
if [ $# -eq 0 ]; then
  set -- "$here/resources/samples/sample.png"
fi
exec "$here/build/host/halvane-host" "$@"
