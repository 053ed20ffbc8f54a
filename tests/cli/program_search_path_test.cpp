// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built programs name no library search folder of their own: an empty entry in RUNPATH or
// RPATH makes the loader look in the current folder, where anyone's library could be picked up.
// Nor do the window and the command line link the database library: their library module does.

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

TEST(ProgramSearchPath, NeitherFrontEndLinksTheDatabaseLibrary) {
    for (const char* program : {"lumaro", "lumaro-cli"}) {
        SCOPED_TRACE(program);
        const ProgramRun run = RunCommand("readelf", {"-d", ProgramPath(program)});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_NE(run.out.find("libQt6Core"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("Sql"), std::string::npos) << run.out;
    }
    const ProgramRun module = RunCommand("readelf", {"-d", LIBRARY_MODULE});
    ASSERT_EQ(module.exitCode, 0) << module.err;
    EXPECT_NE(module.out.find("libQt6Sql"), std::string::npos) << module.out;
}

}  // namespace
