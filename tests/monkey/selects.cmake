# Checks that the filter `make monkey` gives ctest selects at least one test of this build
# tree, whichever way the tree names its tests (one per case, or one per shard).
#   cmake -DMAKEFILE=<Makefile> -DBUILD_DIR=<build tree> -P selects.cmake
file(STRINGS ${MAKEFILE} lines REGEX "^MONKEY_TESTS :=")
if(NOT lines)
    message(FATAL_ERROR "the Makefile defines no MONKEY_TESTS")
endif()
string(REGEX REPLACE "^MONKEY_TESTS := " "" filter "${lines}")
string(REPLACE "$$" "$" filter "${filter}")
# The names the sanitizer preset gives (see lumo_test_program), whatever this tree is.
if(NOT "test_monkey/shard0" MATCHES "${filter}")
    message(FATAL_ERROR "\"${filter}\" misses the sharded monkey test_monkey/shard0")
endif()
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${BUILD_DIR} -N -R "${filter}"
                OUTPUT_VARIABLE listed RESULT_VARIABLE failed)
string(REGEX MATCH "Total Tests: ([0-9]+)" total "${listed}")
if(failed OR NOT CMAKE_MATCH_1 GREATER 0)
    message(FATAL_ERROR "`make monkey` would run no test: \"${filter}\" matches none of\n${listed}")
endif()
message(STATUS "\"${filter}\" selects ${CMAKE_MATCH_1} tests")
