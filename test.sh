#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   ./test.sh            the normal build (build/)
#   ./test.sh asan       AddressSanitizer + UndefinedBehaviorSanitizer (build-asan/)
#   ./test.sh tsan       ThreadSanitizer (build-tsan/), for the threaded code
# Extra arguments after the configuration go to ctest (e.g. -R RpcLog).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
config="${1:-normal}"
[ $# -gt 0 ] && shift

case "$config" in
  normal) dir=build; opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan) dir=build-asan; opts=(-DCMAKE_BUILD_TYPE=Debug "-DHALVANE_SANITIZE=address,undefined" -DHALVANE_BUILD_BENCHMARKS=OFF) ;;
  tsan) dir=build-tsan; opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALVANE_SANITIZE=thread -DHALVANE_BUILD_BENCHMARKS=OFF) ;;
  *) echo "usage: $0 [normal|asan|tsan] [ctest arguments...]" >&2; exit 2 ;;
esac

"$here/tools/install-deps.sh"
"$here/tools/build.sh" "$here/$dir" "${opts[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1 ignore_noninstrumented_modules=1 suppressions=$here/tools/tsan.supp}"
cd "$here/$dir"
# Window tests need an X server; xvfb-run gives them one that nobody sees.
if command -v xvfb-run >/dev/null 2>&1 && [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j "$(nproc)" "$@"
fi
exec ctest --output-on-failure -j "$(nproc)" "$@"
