// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The package is reproducible: built a second time from the same tree, later, in a folder of
// another name and depth, under another time zone, locale and umask, and without the tests
// (DEB_BUILD_OPTIONS=nocheck: only what the package ships is built), it is the same byte for byte
// as package_build_test's, which built and ran the tests. When it is not, diffoscope names what
// differs.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStandardPaths>

#include "tests/package/package_build.h"
#include "tests/support/test_files.h"

namespace {

using namespace package_build;

// diffoscope's report of two different packages can be long: the start says what differs.
constexpr size_t DIFFOSCOPE_SHOWN_BYTES = 20000;

TEST(ReproducibleBuild, SecondBuildElsewhereGivesTheSamePackages) {
    const std::string first = PackageDir() + "/first";
    ASSERT_TRUE(QFileInfo::exists(Q(first + "/" + PackageFile("lumaro", "deb"))))
        << "no first build (package_build_test)";
    // dpkg-buildpackage takes SOURCE_DATE_EPOCH from the changelog in both builds.
    const Build second = BuildPackage(
        PackageDir() + "/second/built-again-in-another-folder",
        "umask 0002; export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS=nocheck;");
    ASSERT_EQ(second.run.exitCode, 0) << Tail(second.run.out) << Tail(second.run.err);
    // Only what the package ships was built: the three programs and the tool that draws the
    // icons, no test, benchmark or fuzzer.
    EXPECT_EQ(BuiltPrograms(second.tree),
              QStringList({"lumaro", "lumaro-cli", "lumaro-icon-export", "lumaro-metersim"}));

    for (const std::string& package : {std::string("lumaro"), std::string("lumaro-dbgsym")}) {
        SCOPED_TRACE(package);
        const std::string a = first + "/" + PackageFile(package, "deb");
        const std::string b = second.folder + "/" + PackageFile(package, "deb");
        const std::string bytesA = ReadFile(a);
        const std::string bytesB = ReadFile(b);
        ASSERT_FALSE(bytesA.empty()) << a;
        ASSERT_FALSE(bytesB.empty()) << b;
        if (bytesA == bytesB) {
            continue;
        }
        std::string why = "diffoscope is not installed";
        if (!QStandardPaths::findExecutable(QStringLiteral("diffoscope")).isEmpty()) {
            const ProgramRun diff = RunCommand(QStringLiteral("diffoscope"),
                                               {"--text", "-", Q(a), Q(b)}, BUILD_TIMEOUT_MS);
            why = diff.out.substr(0, DIFFOSCOPE_SHOWN_BYTES) + diff.err;
        }
        ADD_FAILURE() << a << " and " << b << " differ:\n" << why;
    }
}

}  // namespace
