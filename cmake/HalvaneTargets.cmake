# Helpers that keep every subsystem's CMakeLists.txt a few lines long.

# halvane_subsystem(<target> [SOURCES_DIRS dir...] LIBS lib...)
# One static library per subsystem folder. Sources are picked up from the
# folder itself (and the listed subfolders), so adding a file needs no edit here.
function(halvane_subsystem target)
  cmake_parse_arguments(ARG "UNITY" "" "DIRS;LIBS;EXTRA_SOURCES" ${ARGN})
  set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(d ${ARG_DIRS})
    list(APPEND dirs ${CMAKE_CURRENT_SOURCE_DIR}/${d})
  endforeach()
  set(sources)
  foreach(d ${dirs})
    file(GLOB found CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.h ${d}/*.qrc)
    list(APPEND sources ${found})
  endforeach()
  # The unity units of a library with subfolders take its files in name
  # order, whatever their folder (as one flat folder would): moving a file
  # between the folders of its library changes no unit.
  if(ARG_UNITY AND ARG_DIRS)
    set(keyed)
    foreach(s ${sources})
      get_filename_component(n ${s} NAME)
      list(APPEND keyed "${n}|${s}")
    endforeach()
    list(SORT keyed)
    set(sources)
    foreach(k ${keyed})
      string(REGEX REPLACE "^[^|]*[|]" "" s "${k}")
      list(APPEND sources ${s})
    endforeach()
  endif()
  add_library(${target} STATIC ${sources} ${ARG_EXTRA_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
  if(ARG_UNITY AND HALVANE_SOURCE_BATCH GREATER 1)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HALVANE_SOURCE_BATCH})
  endif()
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  target_link_libraries(halvane_all INTERFACE ${target})
endfunction()

# Every CTest test has a bound, so a test that hangs fails as itself instead
# of stalling the suite: seconds per test case (or per add_test command), the
# sanitizer trees three times as long (their code runs several times
# slower). A longer bound is given where a test needs it, with the reason.
set(HALVANE_TEST_TIMEOUT 300 CACHE STRING "Seconds a CTest test may run before it fails as timed out")
if(HALVANE_SANITIZE)
  math(EXPR HALVANE_TEST_TIMEOUT_SCALED "${HALVANE_TEST_TIMEOUT} * 3")
else()
  set(HALVANE_TEST_TIMEOUT_SCALED ${HALVANE_TEST_TIMEOUT})
endif()

# The screen of a window test's own X server.
set(HALVANE_TEST_SCREEN 1920x1080)

# halvane_test_timeout(<seconds>): a bound scaled like the default one.
function(halvane_test_timeout seconds out)
  if(HALVANE_SANITIZE)
    math(EXPR seconds "${seconds} * 3")
  endif()
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()

# halvane_default_timeouts(): the default bound on every test that the
# calling folder's list added with add_test and that sets none of its own.
# Called at the end of such a list: CMake sets a test's properties only in
# the folder that added it.
function(halvane_default_timeouts)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(t ${tests})
    get_test_property(${t} TIMEOUT timeout)
    if(NOT timeout)
      set_tests_properties(${t} PROPERTIES TIMEOUT ${HALVANE_TEST_TIMEOUT_SCALED})
    endif()
  endforeach()
endfunction()

# halvane_test(<subsystem> LIBS lib... [OWN_DISPLAY] [ENV var=value...]
#              [TIMEOUT seconds] [SLOW case seconds...])
# One GoogleTest executable per subsystem folder of tests/, every test case
# registered with CTest. OWN_DISPLAY: each case has an X server of its own
# (HALVANE_TEST_DISPLAY, started by the test main; the process's own Qt stays
# offscreen unless ENV gives HALVANE_TEST_KEEP_DISPLAY=1), so window cases
# run side by side. ENV takes "NAME=value" entries for the whole executable;
# TIMEOUT (unscaled seconds) replaces the default bound of its cases, SLOW
# that of the named cases (say beside it why each needs it); both make the
# cases start first.
function(halvane_test name)
  cmake_parse_arguments(ARG "OWN_DISPLAY;SERIAL" "TIMEOUT" "LIBS;ENV;DIRS;SLOW" ${ARGN})
  if(ARG_SERIAL)
    message(FATAL_ERROR "halvane_test(${name}): SERIAL is gone; a window test takes OWN_DISPLAY and runs beside the others")
  endif()
  set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(d ${ARG_DIRS})
    list(APPEND dirs ${CMAKE_CURRENT_SOURCE_DIR}/${d})
  endforeach()
  set(sources)
  foreach(d ${dirs})
    file(GLOB found CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.h ${d}/*.qrc)
    list(APPEND sources ${found})
  endforeach()
  set(target test_${name})
  add_executable(${target} ${sources})
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
  if(HALVANE_TEST_BATCH GREATER 1)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HALVANE_TEST_BATCH})
    # GCC takes the test files a unit includes for headers and warns that a
    # test class derives from a fixture in an anonymous namespace, which is
    # only a fault in a header shared between translation units.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  # A test program's own code at -O1, the libraries it tests at the build's
  # -O2: a test unit then compiles in about two thirds of the time, and the
  # exhaustive tests, which spend their time in the libraries' kernels, run
  # about as fast. Values are the same at either level (no contraction, no
  # fast math), and -O1 code is the easier to step through.
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1>)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} halvane_testsupport GTest::gtest GTest::gmock)
  # The test main points HOME and XDG_* at build/test-home/test_<name>.
  set(timeout ${HALVANE_TEST_TIMEOUT_SCALED})
  # A longer bound marks long cases: CTest starts them first (COST) where it
  # has no timings of its own yet, as in a fresh clone, instead of leaving
  # them to run on alone at the end of the suite.
  set(cost "")
  if(ARG_TIMEOUT)
    halvane_test_timeout(${ARG_TIMEOUT} timeout)
    set(cost COST ${ARG_TIMEOUT})
  endif()
  # Listing the tests runs the executable's static set-up, which under the
  # sanitizers on a loaded machine takes longer than CMake's 5 s default.
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES TIMEOUT ${timeout} ${cost}
  )
  # The cases are known only when CTest lists them: their own bounds and
  # the environment go in a script CTest reads after the listing's (the
  # listing's properties are one flat list, where a second "NAME=value"
  # would be read as a property's name).
  set(env ${ARG_ENV})
  if(ARG_OWN_DISPLAY)
    list(APPEND env HALVANE_TEST_DISPLAY=${HALVANE_TEST_SCREEN})
  endif()
  set(script "")
  if(env)
    string(APPEND script "foreach(t IN LISTS ${target}_TESTS)\n"
                         "  set_tests_properties(\"\${t}\" PROPERTIES ENVIRONMENT [==[${env}]==])\n"
                         "endforeach()\n")
  endif()
  if(ARG_SLOW)
    list(LENGTH ARG_SLOW count)
    math(EXPR last "${count} - 1")
    foreach(i RANGE 0 ${last} 2)
      math(EXPR j "${i} + 1")
      list(GET ARG_SLOW ${i} case)
      list(GET ARG_SLOW ${j} seconds)
      halvane_test_timeout(${seconds} bound)
      string(APPEND script "set_tests_properties([==[${case}]==] PROPERTIES TIMEOUT ${bound} COST ${seconds})\n")
    endforeach()
  endif()
  if(script)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake)
    file(WRITE ${file} "${script}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
  endif()
endfunction()
