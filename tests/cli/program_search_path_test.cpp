// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built programs name no library search folder of their own: an empty entry in RUNPATH or
// RPATH makes the loader look in the current folder, where anyone's library could be picked up.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/program_run.h"

namespace {

TEST(ProgramSearchPath, NoProgramSearchesTheCurrentFolder) {
    for (const char* program : {"lumaro", "lumaro-cli", "lumaro-metersim"}) {
        SCOPED_TRACE(program);
        const ProgramRun run = RunCommand("readelf", {"-d", ProgramPath(program)});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_NE(run.out.find("(NEEDED)"), std::string::npos);
        EXPECT_EQ(run.out.find("(RUNPATH)"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("(RPATH)"), std::string::npos) << run.out;
    }
}

}  // namespace
