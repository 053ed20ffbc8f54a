// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Runs lumaro-cli as a real process and collects what it said.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/test_files.h"

struct CliRunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string CliBinary() {
    const char* dir = std::getenv("LUMARO_BIN_DIR");
    return std::string(dir ? dir : ".") + "/lumaro-cli";
}

// prefix runs the program under another one (setpriv, say).
inline CliRunResult RunCliProcess(const std::vector<std::string>& args,
                                  const std::string& prefix = "") {
    const std::string base = ::testing::TempDir() + "lumaro_cli_run_" + std::to_string(::getpid());
    std::string command = prefix + " '" + CliBinary() + "'";
    for (const std::string& arg : args) {
        command += " '" + arg + "'";
    }
    command += " >" + base + ".out 2>" + base + ".err </dev/null";
    CliRunResult result;
    const int status = std::system(command.c_str());
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadFile(base + ".out");
    result.err = ReadFile(base + ".err");
    std::remove((base + ".out").c_str());
    std::remove((base + ".err").c_str());
    return result;
}

// Whether the tests may run the program as an unprivileged user, for the checks that root passes.
inline bool CanRunAsNobody() {
    return ::geteuid() == 0 && std::system("command -v setpriv >/dev/null 2>&1") == 0;
}

inline const char* AS_NOBODY = "setpriv --reuid=nobody --regid=nogroup --clear-groups";
