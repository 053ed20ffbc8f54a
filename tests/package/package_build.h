// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Building the Debian package as a maintainer does: a clean copy of the source tree (the files git
// tracks or would track, so nothing of a build folder comes along) in a folder of its own, and
// dpkg-buildpackage -us -uc run in it: the source package, then the binary packages, with the
// tests that run at build time unless DEB_BUILD_OPTIONS says nocheck. The packages land beside the
// copy.

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/support/program_run.h"

namespace package_build {

// A build of everything from scratch: a few minutes, far more on a small machine.
constexpr int BUILD_TIMEOUT_MS = 3000 * 1000;
// The build's parallel jobs: the machine is shared with the other tests.
constexpr int MAX_JOBS = 8;

inline std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

inline std::string Trimmed(const std::string& text) {
    return Q(text).trimmed().toStdString();
}

// The source tree the tests were configured from, and the folder the packages are built in.
inline std::string SourceDir() {
    return Env("LUMARO_SOURCE_DIR");
}
inline std::string PackageDir() {
    return Env("LUMARO_PACKAGE_DIR");
}

// The Debian version of the package, as the changelog's first entry gives it ("1.0": the package
// is native, of the project's own version).
inline std::string ChangelogField(const std::string& field) {
    const ProgramRun run = RunCommand(QStringLiteral("dpkg-parsechangelog"),
                                      {"-l", Q(SourceDir() + "/debian/changelog"), "-S", Q(field)});
    return run.exitCode == 0 ? Trimmed(run.out) : std::string();
}

inline std::string Architecture() {
    const ProgramRun run = RunCommand(QStringLiteral("dpkg"), {"--print-architecture"});
    return run.exitCode == 0 ? Trimmed(run.out) : std::string();
}

// lumaro_1.0_amd64.deb, lumaro-dbgsym_1.0_amd64.deb, lumaro_1.0_amd64.changes.
inline std::string PackageFile(const std::string& package, const std::string& extension) {
    return package + "_" + ChangelogField("Version") + "_" + Architecture() + "." + extension;
}

// The source package's files: lumaro_1.0.dsc, lumaro_1.0.tar.xz.
inline std::string SourceFile(const std::string& extension) {
    return "lumaro_" + ChangelogField("Version") + "." + extension;
}

// The files of the source tree as git has them (tracked, or untracked and not ignored), sorted.
inline std::string TreeFiles(const std::string& tree) {
    const ProgramRun run = RunCommand(
        QStringLiteral("bash"),
        {"-c", "git -C \"$1\" ls-files --cached --others --exclude-standard | LC_ALL=C sort",
         "bash", Q(tree)});
    return run.exitCode == 0 ? run.out : std::string();
}

// The programs a build made, in the build folder dh made in TREE.
inline QStringList BuiltPrograms(const std::string& tree) {
    const std::string multiarch =
        Trimmed(RunCommand(QStringLiteral("dpkg-architecture"), {"-qDEB_HOST_MULTIARCH"}).out);
    return QDir(Q(tree + "/obj-" + multiarch + "/bin")).entryList(QDir::Files, QDir::Name);
}

struct Build {
    ProgramRun run;
    std::string folder;  // holds the copy of the tree and, beside it, what dpkg-buildpackage made
    std::string tree;    // the copy of the tree the package was built in
};

// Copies the source tree into FOLDER/lumaro-VERSION (FOLDER made anew) and builds the package
// there. ENVIRONMENT is put before the build's command line in a shell: variables, a umask.
inline Build BuildPackage(const std::string& folder, const std::string& environment = "") {
    Build build;
    build.folder = folder;
    build.tree = folder + "/lumaro-" + ChangelogField("Version");
    QDir(Q(folder)).removeRecursively();
    if (!QDir().mkpath(Q(build.tree))) {
        build.run.err = "cannot create " + build.tree;
        return build;
    }
    const int jobs = std::clamp(QThread::idealThreadCount(), 1, MAX_JOBS);
    const std::string script =
        "set -e\n"
        "git -C \"$1\" ls-files -z --cached --others --exclude-standard"
        " | (cd \"$1\" && tar --null --ignore-failed-read -T - -cf -) | tar -xf - -C \"$2\"\n"
        "cd \"$2\"\n" +
        environment + " exec dpkg-buildpackage -us -uc -j" + std::to_string(jobs) + "\n";
    build.run =
        RunCommand(QStringLiteral("bash"), {"-c", Q(script), "bash", Q(SourceDir()), Q(build.tree)},
                   BUILD_TIMEOUT_MS);
    return build;
}

// The last lines of a long output, for a failure message.
inline std::string Tail(const std::string& text, size_t bytes = 6000) {
    return text.size() <= bytes ? text : "..." + text.substr(text.size() - bytes);
}

}  // namespace package_build
