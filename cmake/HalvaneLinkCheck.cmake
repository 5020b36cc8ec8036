# halvane_forbid_in_link(<target> <regex>)
# Fails the configuration when anything matching <regex> (case-insensitive)
# reaches the link line of <target>: its libraries, transitively through
# every linked target, their link options and the global linker flags. The
# check runs once the whole project is configured, so libraries linked by
# folders configured later are seen too.

function(_halvane_collect_link_items target out_var)
  set(seen ${${out_var}})
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue item)
    # Unwrap $<LINK_ONLY:x> and similar single-argument generator expressions.
    string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" item "${item}")
    if(item STREQUAL "" OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${item}")
    if(TARGET "${item}")
      get_target_property(aliased "${item}" ALIASED_TARGET)
      if(aliased)
        list(APPEND queue "${aliased}")
      endif()
      foreach(prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES LINK_OPTIONS INTERFACE_LINK_OPTIONS
                   IMPORTED_LOCATION IMPORTED_LOCATION_RELEASE IMPORTED_LOCATION_RELWITHDEBINFO
                   IMPORTED_LOCATION_DEBUG)
        get_target_property(values "${item}" ${prop})
        if(values)
          list(APPEND queue ${values})
        endif()
      endforeach()
    endif()
  endwhile()
  set(${out_var} "${seen}" PARENT_SCOPE)
endfunction()

function(_halvane_check_link target regex)
  set(items "")
  _halvane_collect_link_items(${target} items)
  list(APPEND items ${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_CXX_STANDARD_LIBRARIES})
  string(TOLOWER "${regex}" lowered_regex)
  foreach(item ${items})
    string(TOLOWER "${item}" lowered)
    if(lowered MATCHES "${lowered_regex}")
      message(FATAL_ERROR "'${item}' reaches the link line of ${target}; "
                          "it may be linked into tests and benchmarks only.")
    endif()
  endforeach()
endfunction()

function(halvane_forbid_in_link target regex)
  # A deferred call expands its arguments when it runs: bake the values in now.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\" CALL _halvane_check_link \"${target}\" \"${regex}\")")
endfunction()
