# SPDX-FileCopyrightText: The Lumaro developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The sanitizer and fuzzer builds. Included once from the top CMakeLists.txt, before any target,
# so that every library and program of the tree is built with the same instrumentation.
#   LUMARO_SANITIZE  address,undefined or thread: the ASan + UBSan and the TSan trees of ./test
#   LUMARO_FUZZ      the fuzzers (fuzz/, run by fuzz/run): a configuration of its own, built with
#                    clang, in which every library carries the fuzzer's coverage instrumentation
#                    and the sanitizers.
set(LUMARO_SANITIZE "" CACHE STRING "Sanitizers to build with: address,undefined or thread")
option(LUMARO_FUZZ "Build the libFuzzer targets under fuzz/ (clang only)" OFF)

if(LUMARO_SANITIZE)
    add_compile_options(-fsanitize=${LUMARO_SANITIZE} -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=${LUMARO_SANITIZE})
    # An undefined-behaviour report stops the test that caused it, so that it fails.
    if(LUMARO_SANITIZE MATCHES "undefined")
        add_compile_options(-fno-sanitize-recover=undefined)
    endif()
endif()

if(LUMARO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "LUMARO_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer -g)
    add_link_options(-fsanitize=address,undefined)
endif()
