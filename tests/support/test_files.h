// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files in tests: reading what was written, writing fixtures, and the golden files in tests/data.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string TestData(const std::string& name) {
    const char* dir = std::getenv("LUMARO_TEST_DATA");
    return std::string(dir ? dir : "tests/data") + "/" + name;
}

// The environment entry that turns LeakSanitizer off in a sanitizer build's program traced by
// strace: it cannot work under ptrace and would fail the program at its exit.
inline std::string LeaksUncheckedUnderTrace() {
    const char* options = std::getenv("ASAN_OPTIONS");
    return std::string("ASAN_OPTIONS=") + (options && *options ? std::string(options) + ":" : "") +
           "detect_leaks=0";
}
