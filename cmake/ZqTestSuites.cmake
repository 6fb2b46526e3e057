# One ctest entry per GoogleTest suite.
#
# A test program pays its start (the sanitizers, the shared test core, Qt and
# its plug-ins) and its leak check at exit in every process: one process per
# test spent more time starting than testing. A suite's tests share one
# process, as they were written to (each fixture sets up and tears down its
# own state); the suites still run side by side under ctest -j.
#
# zq_add_test_suites(<target> [LABELS ...] [ENVIRONMENT ...]) lists the
# program's suites when ctest starts (the program is asked again only when it
# is newer than its list) and adds "<Suite>" running --gtest_filter=<Suite>.*.

set(ZQ_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(zq_add_test_suites target)
  cmake_parse_arguments(ARG "" "" "LABELS;ENVIRONMENT" ${ARGN})
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(ZQ_SUITES_TARGET \"${target}\")
set(ZQ_SUITES_PROGRAM \"$<TARGET_FILE:${target}>\")
set(ZQ_SUITES_LIST \"${list_file}\")
set(ZQ_SUITES_LABELS \"${ARG_LABELS}\")
set(ZQ_SUITES_ENVIRONMENT \"${ARG_ENVIRONMENT}\")
include(\"${ZQ_TEST_SUITES_SCRIPT}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# Run by ctest through the include file above.
if(DEFINED ZQ_SUITES_PROGRAM)
  if(NOT EXISTS "${ZQ_SUITES_PROGRAM}")
    add_test(${ZQ_SUITES_TARGET}_NOT_BUILT ${ZQ_SUITES_TARGET}_NOT_BUILT)
    return()
  endif()
  if(NOT EXISTS "${ZQ_SUITES_LIST}" OR "${ZQ_SUITES_PROGRAM}" IS_NEWER_THAN "${ZQ_SUITES_LIST}")
    execute_process(COMMAND "${ZQ_SUITES_PROGRAM}" --gtest_list_tests
      OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE rc TIMEOUT 120)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "Cannot list the tests of ${ZQ_SUITES_PROGRAM} (${rc}):\n${errors}")
    endif()
    string(REPLACE ";" "\\;" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(content "")
    set(suite "")
    set(enabled FALSE)
    # A suite's line stands at the left and ends with its dot, perhaps
    # followed by a comment on its type parameter; its tests are indented.
    # A suite is added once it has a test that is not disabled.
    foreach(line IN LISTS lines)
      if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
        set(suite "${CMAKE_MATCH_1}")
        set(enabled FALSE)
        if(suite MATCHES "(^|/)DISABLED_")
          set(suite "")
        endif()
      elseif(suite AND NOT enabled AND line MATCHES "^  ([^ ]+)")
        set(test "${CMAKE_MATCH_1}")
        if(NOT test MATCHES "^DISABLED_")
          set(enabled TRUE)
          string(APPEND content "add_test([=[${suite}]=] [=[${ZQ_SUITES_PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n")
          string(APPEND content "set_tests_properties([=[${suite}]=] PROPERTIES LABELS [=[${ZQ_SUITES_LABELS}]=] ENVIRONMENT [=[${ZQ_SUITES_ENVIRONMENT}]=])\n")
        endif()
      endif()
    endforeach()
    file(WRITE "${ZQ_SUITES_LIST}" "${content}")
  endif()
  include("${ZQ_SUITES_LIST}")
endif()
