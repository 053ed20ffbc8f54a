// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What ./test installs on a fresh machine is enough to build the package: every build dependency
// of debian/control, with build-essential, which dpkg-buildpackage takes for granted, is met by
// the packages scripts/common.sh names alone. dpkg-checkbuilddeps judges it against a package
// database that holds only those packages, as this machine has them installed (their versions
// and what they provide).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <cstdlib>

#include "tests/support/program_run.h"

namespace {

QString SourceDir() {
    const char* dir = std::getenv("LUMARO_SOURCE_DIR");
    return dir ? QString::fromLocal8Bit(dir) : QString();
}

// The packages scripts/common.sh installs for ./test: its two lists.
QSet<QString> TestPackages() {
    const ProgramRun lists =
        RunCommand(QStringLiteral("bash"),
                   {"-c",
                    ". \"$1\"/scripts/common.sh && printf '%s\\n' \"${LUMARO_RUN_PACKAGES[@]}\" "
                    "\"${LUMARO_TEST_PACKAGES[@]}\"",
                    "bash", SourceDir()});
    EXPECT_EQ(lists.exitCode, 0) << lists.err;
    const QStringList names =
        QString::fromStdString(lists.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return QSet<QString>(names.begin(), names.end());
}

// The entries of this machine's package database for the installed packages among NAMES.
QString StatusOf(const QSet<QString>& names, QSet<QString>* found) {
    QFile status(QStringLiteral("/var/lib/dpkg/status"));
    EXPECT_TRUE(status.open(QIODevice::ReadOnly)) << "no dpkg database on this machine";
    const QRegularExpression package(QStringLiteral("^Package: (\\S+)$"),
                                     QRegularExpression::MultilineOption);
    const QRegularExpression installed(QStringLiteral("^Status: install ok installed$"),
                                       QRegularExpression::MultilineOption);
    QString kept;
    for (const QString& entry : QString::fromUtf8(status.readAll()).split(QStringLiteral("\n\n"))) {
        const QRegularExpressionMatch name = package.match(entry);
        if (name.hasMatch() && names.contains(name.captured(1)) &&
            installed.match(entry).hasMatch()) {
            kept += entry.trimmed() + QStringLiteral("\n\n");
            found->insert(name.captured(1));
        }
    }
    return kept;
}

TEST(BuildDepends, TheTestPackagesMeetEveryBuildDependency) {
    ASSERT_FALSE(SourceDir().isEmpty());
    const QSet<QString> wanted = TestPackages();
    ASSERT_TRUE(wanted.contains(QStringLiteral("dpkg-dev"))) << "the lists were not read";

    QSet<QString> found;
    QTemporaryDir admin;
    ASSERT_TRUE(admin.isValid());
    QFile status(admin.filePath(QStringLiteral("status")));
    ASSERT_TRUE(status.open(QIODevice::WriteOnly));
    status.write(StatusOf(wanted, &found).toUtf8());
    status.close();
    QStringList absent = QStringList(wanted.begin(), wanted.end());
    absent.removeIf([&found](const QString& name) { return found.contains(name); });
    absent.sort();
    ASSERT_TRUE(absent.isEmpty()) << "not installed here, so not judged: "
                                  << absent.join(QLatin1Char(' ')).toStdString();

    // Unmet dependencies are named on stderr ("Unmet build dependencies: build-essential:native").
    const ProgramRun check = RunCommand(QStringLiteral("dpkg-checkbuilddeps"),
                                        {QStringLiteral("--admindir=") + admin.path(),
                                         SourceDir() + QStringLiteral("/debian/control")});
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
}

}  // namespace
