# SPDX-FileCopyrightText: The Lumaro developers
# SPDX-License-Identifier: GPL-3.0-or-later

# lumaro_add_test(NAME <name> SOURCES <files...> LIBS <libs...> LABELS <labels...>
#                 [TIMEOUT <seconds>] [GUI])
# One GoogleTest binary, registered with ctest under its labels: unit, e2e, slow, and tsan for the
# ones the ThreadSanitizer build runs. Every test finds the programs it starts in LUMARO_BIN_DIR
# and its golden files in LUMARO_TEST_DATA; GUI tests run on the offscreen platform. A test that
# names no timeout gets 600 s. Included from tests/CMakeLists.txt.
include(GoogleTest)

function(lumaro_add_test)
    cmake_parse_arguments(T "GUI" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
    target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 600)
    endif()
    set(env "LUMARO_BIN_DIR=${CMAKE_BINARY_DIR}/bin;LUMARO_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
    if(T_GUI)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}" TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "${env}")
endfunction()
