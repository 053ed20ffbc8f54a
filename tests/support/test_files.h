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
