#pragma once
// What lumaro-cli says goes to stderr, one line at a time, "lumaro-cli: " first.

#include <cstdio>
#include <string>

inline void PrintCliLine(const std::string& text) {
    std::fprintf(stderr, "lumaro-cli: %s\n", text.c_str());
    std::fflush(stderr);
}
