// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Debian package built as a maintainer builds it, from a clean copy of the tree: what the
// other package tests check (they need this one to have passed first).

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "tests/package/package_build.h"

namespace {

using namespace package_build;

TEST(PackageBuild, DpkgBuildpackageMakesThePackagesFromACleanTree) {
    ASSERT_FALSE(SourceDir().empty());
    ASSERT_FALSE(PackageDir().empty());
    ASSERT_FALSE(ChangelogField("Version").empty()) << "debian/changelog cannot be read";
    const Build build = BuildPackage(PackageDir() + "/first");
    ASSERT_EQ(build.run.exitCode, 0) << Tail(build.run.out) << Tail(build.run.err);
    for (const std::string& file :
         {PackageFile("lumaro", "deb"), PackageFile("lumaro-dbgsym", "deb"),
          PackageFile("lumaro", "changes"), PackageFile("lumaro", "buildinfo")}) {
        EXPECT_TRUE(QFileInfo::exists(Q(build.folder + "/" + file))) << file << " was not made";
    }
    // Only what the package ships was built: the three programs and the tool that draws the
    // icons, no test, benchmark or fuzzer.
    const QStringList built =
        QDir(Q(build.tree + "/obj-" +
               Trimmed(
                   RunCommand(QStringLiteral("dpkg-architecture"), {"-qDEB_HOST_MULTIARCH"}).out) +
               "/bin"))
            .entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(built,
              QStringList({"lumaro", "lumaro-cli", "lumaro-icon-export", "lumaro-metersim"}));
}

}  // namespace
