# Build-wide switches: warnings, exact floating point, plain x86-64 with SSE2
# only, ccache and the sanitizer configurations.

option(HALVANE_BUILD_TESTS "Build the GoogleTest executables" ON)
option(HALVANE_BUILD_BENCHMARKS "Build the Google Benchmark executables" ON)
# The test programs compile their files this many to a unit: most of a test
# file's compile was parsing and instantiating the same Qt, GoogleTest and
# library headers again (in units of 8 a fresh build's test objects took
# about two thirds of the time, widget and document tests less than half).
# Each test file keeps its own names in a namespace of its own
# (file_<name>), so the files of a unit cannot see each other's helpers.
# 0 or 1: every file alone, a quicker rebuild while working on one of them.
set(HALVANE_TEST_BATCH 8 CACHE STRING "Test files compiled together per unit (0: each alone)")
# The same for the sources of the libraries that take part (halvane_subsystem
# UNITY): their files spend most of their compile parsing the same Qt
# headers. The pixel library's kernel units stay apart (each is one large
# instance set already).
set(HALVANE_SOURCE_BATCH 8 CACHE STRING "Library source files compiled together per unit (0: each alone)")
set(HALVANE_SANITIZE "" CACHE STRING
    "Sanitizers to build with: empty, 'address,undefined' or 'thread'")

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# Results must be exact to the formula: no contraction into FMA, no fast-math,
# and nothing beyond SSE2 (the baseline of x86-64).
add_compile_options(
  -Wall -Wextra
  -ffp-contract=off
  -fno-fast-math
  -msse2 -mno-sse3 -mno-ssse3 -mno-sse4 -mno-avx
)

# GCC's variable tracking (location lists of optimised locals) took a quarter
# of each compile of the template-heavy units and tests with debug
# information, more than the optimiser. Without it the debug information
# still has every line, type, function and variable; optimised locals show
# where they live in fewer places ("optimized out" more often in gdb).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fno-var-tracking)
endif()

# The debug information of each object goes to a .dwo file beside it, which
# gdb reads from there: the linker no longer copies and relocates it, so the
# links of the test programs (a gigabyte each with the kernels' debug
# information) take a fraction of the time, memory and disk. The objects
# keep their line tables. Not in the sanitizer trees: their reports are
# symbolised from the executable alone.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT HALVANE_SANITIZE)
  add_compile_options(-gsplit-dwarf)
endif()

# Critical log lines name their source file, line and function in every
# build type, not only in debug builds.
add_compile_definitions(QT_MESSAGELOGCONTEXT)

if(HALVANE_SANITIZE)
  add_compile_options(-fsanitize=${HALVANE_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${HALVANE_SANITIZE})
  add_compile_definitions(HALVANE_SANITIZED=1)
  if(HALVANE_SANITIZE MATCHES "address")
    # Position-dependent executables: a PIE test program of this build carried
    # 29 million relative relocations (the sanitizers' per-check records), and
    # applying them took most of each test process's start.
    add_link_options(-no-pie)
    # At -O1 with the address checks, GCC's flow analysis calls members of
    # Boost's optional and of libstdc++'s regex automaton "maybe
    # uninitialized" in their own headers. The plain build keeps the warning
    # for our code.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      add_compile_options(-Wno-maybe-uninitialized)
    endif()
  endif()
endif()

# A link of one of the larger executables holds about 2.5 GiB with debug
# information and 6.5 GiB in a sanitizer build; as many links as there are
# cores at once ran the linker out of memory (killed, build stopped). Links
# share a pool sized to the machine's memory; compiles are not limited.
cmake_host_system_information(RESULT halvane_memory_mib QUERY TOTAL_PHYSICAL_MEMORY)
if(HALVANE_SANITIZE)
  set(halvane_link_mib 7168)
else()
  set(halvane_link_mib 3072)
endif()
math(EXPR halvane_links "${halvane_memory_mib} / ${halvane_link_mib}")
if(halvane_links LESS 1)
  set(halvane_links 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS halvane_link=${halvane_links})
set(CMAKE_JOB_POOL_LINK halvane_link)
