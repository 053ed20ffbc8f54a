// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Debian package built as a maintainer builds it, from a clean copy of the tree: what the
// other package tests check (they need this one to have passed first).

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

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
          PackageFile("lumaro", "changes"), PackageFile("lumaro", "buildinfo"), SourceFile("dsc"),
          SourceFile("tar.xz")}) {
        EXPECT_TRUE(QFileInfo::exists(Q(build.folder + "/" + file))) << file << " was not made";
    }
    // The tests ran at build time and passed, without the package's own, which build and install
    // the package (they would build it within its build), and those of the checkout.
    const QString out = Q(build.run.out);
    EXPECT_TRUE(out.contains(QStringLiteral("100% tests passed"))) << Tail(build.run.out);
    // "Test #12: power_upload_test ..." or, a case each, "Test #12: power_upload_test.Suite.Case
    // ..."
    const QRegularExpression ran(QStringLiteral("Test +#[0-9]+: (\\w+)[\\w.]* "));
    QStringList tests;
    for (const QRegularExpressionMatch& test : ran.globalMatch(out)) {
        tests << test.captured(1);
    }
    EXPECT_TRUE(tests.contains(QStringLiteral("power_upload_test"))) << Tail(build.run.out);
    for (const char* left : {"package_build_test", "package_test", "reproducible_build_test",
                             "licence_test", "build_depends_test"}) {
        EXPECT_FALSE(tests.contains(QLatin1String(left))) << left << " ran at build time";
    }
    // The tests were built beside the programs: what a nocheck build leaves out
    // (reproducible_build_test's build) is built here.
    EXPECT_TRUE(BuiltPrograms(build.tree).contains(QStringLiteral("power_upload_test")))
        << BuiltPrograms(build.tree).join(QLatin1Char(' ')).toStdString();
}

// The source package is the tree: dpkg-source unpacks exactly the files git has, but for git's
// own, which it leaves out.
TEST(PackageBuild, SourcePackageUnpacksToTheTree) {
    const std::string folder = PackageDir() + "/first";
    ASSERT_TRUE(QFileInfo::exists(Q(folder + "/" + SourceFile("dsc"))));
    const std::string unpacked = PackageDir() + "/unpacked";
    QDir(Q(unpacked)).removeRecursively();
    const ProgramRun extract =
        RunCommand(QStringLiteral("dpkg-source"),
                   {"-x", Q(folder + "/" + SourceFile("dsc")), Q(unpacked)}, BUILD_TIMEOUT_MS);
    ASSERT_EQ(extract.exitCode, 0) << extract.out << extract.err;
    const ProgramRun files = RunCommand(
        QStringLiteral("bash"),
        {"-c", "cd \"$1\" && find . -type f -printf '%P\\n' | LC_ALL=C sort", "bash", Q(unpacked)});
    ASSERT_EQ(files.exitCode, 0) << files.err;
    QStringList tree = Q(TreeFiles(SourceDir())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(tree.isEmpty());
    tree.removeAll(QStringLiteral(".gitattributes"));
    tree.removeAll(QStringLiteral(".gitignore"));
    const QStringList unpackedFiles = Q(files.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& file : tree) {
        EXPECT_TRUE(unpackedFiles.contains(file)) << file.toStdString() << " is not in the source";
    }
    for (const QString& file : unpackedFiles) {
        EXPECT_TRUE(tree.contains(file)) << file.toStdString() << " is not in the tree";
    }
    QDir(Q(unpacked)).removeRecursively();
}

}  // namespace
