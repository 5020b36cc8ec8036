# The bundle-resources folder and the install layout.
#
# The worker finds its resources at <dir of the executable>/../share/halvane.
# The build tree follows the same rule: resources/bundle/ is copied to
# <build>/share/halvane at build time, next to <build>/src/halvane-worker, so
# run.sh, the host simulator and the tests need no environment variable.
# `cmake --install` lays out bin/halvane-worker, bin/halvane-host and
# share/halvane under the prefix by the same rule.

set(HALVANE_BUNDLE_SOURCE_DIR ${CMAKE_SOURCE_DIR}/resources/bundle)
set(HALVANE_BUNDLE_DIR ${CMAKE_BINARY_DIR}/share/halvane)

file(GLOB_RECURSE halvane_bundle_files CONFIGURE_DEPENDS ${HALVANE_BUNDLE_SOURCE_DIR}/*)
file(GLOB halvane_bundle_entries RELATIVE ${HALVANE_BUNDLE_SOURCE_DIR} CONFIGURE_DEPENDS ${HALVANE_BUNDLE_SOURCE_DIR}/*)
set(halvane_bundle_stamp ${CMAKE_BINARY_DIR}/CMakeFiles/halvane_bundle.stamp)
# Each folder the sources hold is replaced whole, so a file removed from the
# sources does not linger in the build tree; what other rules put beside
# them stays.
set(halvane_bundle_clear)
foreach(entry ${halvane_bundle_entries})
  list(APPEND halvane_bundle_clear COMMAND ${CMAKE_COMMAND} -E rm -rf ${HALVANE_BUNDLE_DIR}/${entry})
endforeach()
add_custom_command(
  OUTPUT ${halvane_bundle_stamp}
  ${halvane_bundle_clear}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${HALVANE_BUNDLE_SOURCE_DIR} ${HALVANE_BUNDLE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${halvane_bundle_stamp}
  DEPENDS ${halvane_bundle_files}
  COMMENT "Copying the bundle resources to ${HALVANE_BUNDLE_DIR}"
  VERBATIM)
add_custom_target(halvane_bundle ALL DEPENDS ${halvane_bundle_stamp})
add_dependencies(halvane-worker halvane_bundle)

# Installed binaries are stripped (the RelWithDebInfo worker is some 150 MB
# with its line tables); the build tree keeps them whole for a debugger.
# `-DHALVANE_INSTALL_STRIPPED=OFF` installs them with their debug information.
option(HALVANE_INSTALL_STRIPPED "Strip the installed executables" ON)
if(HALVANE_INSTALL_STRIPPED)
  install(CODE "if(NOT DEFINED CMAKE_INSTALL_DO_STRIP)\n  set(CMAKE_INSTALL_DO_STRIP ON)\nendif()")
endif()
install(TARGETS halvane-worker RUNTIME DESTINATION bin)
if(TARGET halvane-host)
  install(TARGETS halvane-host RUNTIME DESTINATION bin)
endif()
install(DIRECTORY ${HALVANE_BUNDLE_DIR}/ DESTINATION share/halvane)

# The generator of the built-in presets (tools/make-presets.sh runs it).
add_subdirectory(${CMAKE_SOURCE_DIR}/tools/presets ${CMAKE_BINARY_DIR}/tools/presets)
