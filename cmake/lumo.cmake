# The sanitizers' settings for every run of ours (tests, fuzzing, the monkey): leaks are
# reported, except those of the third-party libraries listed in tests/lsan.supp.
set(LUMO_SANITIZER_ENV
    ASAN_OPTIONS=detect_leaks=1
    LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0
    UBSAN_OPTIONS=print_stacktrace=1)

# lumo_library(NAME DIR [QT] DEPS ...): one static library per layer, sources taken from DIR.
# Only the layers marked QT may see Qt; the others link to nothing above the platform layer.
function(lumo_library name dir)
    cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    lumo_pch(${name})
    if(ARG_QT)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
    else()
        set_property(GLOBAL APPEND PROPERTY LUMO_QT_FREE ${name})
    endif()
endfunction()

# The slow tests and the benchmarks run in the optimised build only, so the dev and asan presets
# turn this off: their programs are then left out of the default build and the slow tests out
# of ctest, but stay in the compile database, so that clang-tidy still reads them there.
option(LUMO_SLOW "Build the slow tests and the benchmarks by default and register the slow tests" ON)
# What the release checks need: the slow test programs (and the benchmarks, target lumo_benchmarks).
add_custom_target(lumo_slow_tests)

# lumo_test(NAME DIR LABEL DEPS ...): one test program per layer, its cases registered with its
# label (core or gui) so that `ctest -L core` runs what a change to the model touched. Sources
# named *_slow_test.cpp make a second program, NAME_slow, whose cases are labelled slow
# instead: the dev and asan test presets leave them out, the release preset runs them.
function(lumo_test name dir)
    cmake_parse_arguments(ARG "" "LABEL" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    file(GLOB slow_sources CONFIGURE_DEPENDS ${dir}/*_slow_test.cpp)
    if(slow_sources)
        list(REMOVE_ITEM sources ${slow_sources})
        lumo_test_program(${name}_slow "${slow_sources}" slow ${ARG_DEPS})
    endif()
    if(sources)
        lumo_test_program(${name} "${sources}" ${ARG_LABEL} ${ARG_DEPS})
    endif()
    if(ARG_LABEL STREQUAL "core")
        set_property(GLOBAL APPEND PROPERTY LUMO_QT_FREE ${name})
    endif()
endfunction()

# One ctest test per case, so that `ctest -j2` spreads them over the cores. With
# LUMO_TEST_SHARDS set, each program runs instead as that many GoogleTest shards: under the
# sanitizers a process start alone (relocating the instrumented program, the leak scan at
# exit) costs 0.1-0.35 s, more than most cases take.
set(LUMO_TEST_SHARDS 0 CACHE STRING "Run each test program as this many shards; 0: one test per case")
function(lumo_test_program name sources label)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    lumo_pch(${name} TEST)
    if(label STREQUAL "slow")
        add_dependencies(lumo_slow_tests ${name})
        if(NOT LUMO_SLOW)
            set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
            return()
        endif()
    endif()
    set(environment "QT_QPA_PLATFORM=offscreen;${LUMO_SANITIZER_ENV}")
    if(LUMO_TEST_SHARDS LESS_EQUAL 0)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
            PROPERTIES LABELS ${label} ENVIRONMENT "${environment}")
        return()
    endif()
    math(EXPR last "${LUMO_TEST_SHARDS} - 1")
    foreach(index RANGE ${last})
        add_test(NAME ${name}/shard${index} COMMAND ${name})
        set_tests_properties(${name}/shard${index} PROPERTIES LABELS ${label} ENVIRONMENT
            "${environment};GTEST_TOTAL_SHARDS=${LUMO_TEST_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

# The first Qt target or library that `item` links, directly or through the targets it links;
# empty when there is none.
function(lumo_find_qt item out)
    set(${out} "" PARENT_SCOPE)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item MATCHES "(^|::|[/ ])(lib)?Qt[0-9]*(::|Core|Gui|Widgets)")
        set(${out} "${item}" PARENT_SCOPE)
        return()
    endif()
    if(NOT TARGET ${item})
        return()
    endif()
    get_target_property(type ${item} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(direct ${item} LINK_LIBRARIES)
        if(direct)
            list(APPEND links ${direct})
        endif()
    endif()
    get_target_property(interface ${item} INTERFACE_LINK_LIBRARIES)
    if(interface)
        list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
        lumo_find_qt("${link}" found)
        if(found)
            set(${out} "${item} -> ${found}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()

# Fails the configure when a layer below the shell (or its test program) links Qt, directly
# or through anything it links: the core draws through CDC and must build without Qt.
function(lumo_check_qt_free)
    get_property(targets GLOBAL PROPERTY LUMO_QT_FREE)
    foreach(target IN LISTS targets)
        lumo_find_qt(${target} found)
        if(found)
            message(FATAL_ERROR "${target} must not link Qt, but links ${found}")
        endif()
    endforeach()
endfunction()
