# SPDX-FileCopyrightText: The Lumaro developers
# SPDX-License-Identifier: GPL-3.0-or-later

# lumaro_add_test(NAME <name> SOURCES <files...> LIBS <libs...> LABELS <labels...>
#                 [TIMEOUT <seconds>] [GUI] [WHOLE] [WRAPPER <command...>]
#                 [ENVIRONMENT <VAR=value...>])
# One GoogleTest binary. Each of its cases is a test of its own for ctest, named
# <name>.<Suite>.<Case>, so that ctest -j spreads a long binary over the cores; ctest learns the
# cases by running the binary with --gtest_list_tests once it is built. WHOLE registers the binary
# as one test named <name> instead, for cases that share one costly setup (the package build);
# WRAPPER runs it under a command (one that starts a server for it).
# Every case gets the binary's labels (unit, e2e, slow, package, and tsan for the ones the
# ThreadSanitizer build runs), its timeout (600 s unless named) and its environment: the programs
# it starts in LUMARO_BIN_DIR, its golden files in LUMARO_TEST_DATA, the offscreen platform for GUI
# tests, the results library of the uploads it makes in LUMARO_LIBRARY, and data and settings
# folders of its own (XDG_DATA_HOME, XDG_CONFIG_HOME), so that no test reads or writes the user's.
# Included from tests/CMakeLists.txt.
include(GoogleTest)

# Listing the cases is quick, but a sanitizer build on a loaded machine starts slowly.
set(LUMARO_TEST_DISCOVERY_TIMEOUT 120)

function(lumaro_add_test)
    cmake_parse_arguments(T "GUI;WHOLE" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS;ENVIRONMENT;WRAPPER" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
    target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 600)
    endif()
    # The uploads the tests make go to a library of their own, not the user's.
    set(env "LUMARO_BIN_DIR=${CMAKE_BINARY_DIR}/bin;LUMARO_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data"
        "LUMARO_LIBRARY=sqlite:${CMAKE_BINARY_DIR}/test-library/library.sqlite"
        "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-home/data"
        "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-home/config")
    if(T_GUI)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    list(APPEND env ${T_ENVIRONMENT})
    if(T_WHOLE)
        add_test(NAME ${T_NAME} COMMAND ${T_WRAPPER} $<TARGET_FILE:${T_NAME}>)
        set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}" TIMEOUT ${T_TIMEOUT}
            ENVIRONMENT "${env}")
        return()
    endif()
    gtest_discover_tests(${T_NAME}
        TEST_PREFIX "${T_NAME}."
        TEST_LIST ${T_NAME}_CASES
        # Named as gtest names them (a case of a table by its name), not by a dump of the value.
        NO_PRETTY_VALUES
        DISCOVERY_TIMEOUT ${LUMARO_TEST_DISCOVERY_TIMEOUT})
    # The discovered cases' properties. gtest_discover_tests would flatten a list-valued property
    # such as ENVIRONMENT, so a file of our own, read by ctest after the list of cases, sets them.
    set(properties "${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_properties.cmake")
    file(WRITE "${properties}"
        "foreach(test IN LISTS ${T_NAME}_CASES)\n"
        "    set_tests_properties(\"\${test}\" PROPERTIES\n"
        "        LABELS [==[${T_LABELS}]==]\n"
        "        TIMEOUT ${T_TIMEOUT}\n"
        "        ENVIRONMENT [==[${env}]==])\n"
        "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${properties}")
endfunction()
