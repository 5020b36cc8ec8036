#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   ./test.sh            the normal build (build/)
#   ./test.sh asan       AddressSanitizer + UndefinedBehaviorSanitizer (build-asan/)
#   ./test.sh tsan       ThreadSanitizer (build-tsan/), for the threaded code
#   ./test.sh clang      the normal flags built with clang (build-clang/), to
#                        keep the code building with both compilers
# Extra arguments after the configuration go to ctest (e.g. -R RpcLog).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
config="${1:-normal}"
extra=()
[ $# -gt 0 ] && shift

case "$config" in
  normal) dir=build; opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  # Assertions on, -O1 as the sanitizer's makers advise: at -O0 the exhaustive
  # tests and the start of every test process took hours. Line tables only in
  # both sanitizer trees: a report names every frame's file and line, and the
  # trees are a fraction of the size (full debug information filled disks).
  asan) dir=build-asan; opts=(-DCMAKE_BUILD_TYPE=Debug "-DHALVANE_SANITIZE=address,undefined" -DHALVANE_BUILD_BENCHMARKS=OFF
          "-DCMAKE_C_FLAGS_DEBUG=-O1 -g1" "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1") ;;
  tsan) dir=build-tsan; opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALVANE_SANITIZE=thread -DHALVANE_BUILD_BENCHMARKS=OFF
          "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG") ;;
  # Without debug information: this tree is there to prove that clang builds
  # and passes, and it stays a fraction of the size.
  clang) dir=build-clang; extra=(clang libomp-dev)
    opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
          "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g0 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g0 -DNDEBUG") ;;
  *) echo "usage: $0 [normal|asan|tsan|clang] [ctest arguments...]" >&2; exit 2 ;;
esac

"$here/tools/install-deps.sh" "${extra[@]}"
"$here/tools/build.sh" "$here/$dir" "${opts[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1 ignore_noninstrumented_modules=1 suppressions=$here/tools/tsan.supp}"
cd "$here/$dir"
# Each window test starts an X server of its own (Xvfb) that nobody sees,
# whether or not this session has a display.
command -v Xvfb >/dev/null 2>&1 || echo "Xvfb is not installed: the window tests skip"
exec ctest --output-on-failure -j "$(nproc)" "$@"
