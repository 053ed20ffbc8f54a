// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The licence as a redistributor checks it: reuse lint over the source tree (every file names
// its copyright and licence, in its head or in .reuse/dep5), and the licence text itself.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <cstdlib>

#include "tests/support/program_run.h"

namespace {

QString SourceDir() {
    const char* dir = std::getenv("LUMARO_SOURCE_DIR");
    return dir ? QString::fromLocal8Bit(dir) : QString();
}

TEST(Licence, EveryFileOfTheTreeNamesItsCopyrightAndLicence) {
    ASSERT_FALSE(SourceDir().isEmpty());
    const ProgramRun lint =
        RunCommand(QStringLiteral("reuse"), {QStringLiteral("--root"), SourceDir(), "lint"});
    EXPECT_EQ(lint.exitCode, 0) << lint.out << lint.err;
    EXPECT_NE(lint.out.find("compliant with version"), std::string::npos) << lint.out;
}

TEST(Licence, TheLicenceTextIsTheGplVersionThree) {
    QFile licence(SourceDir() + QStringLiteral("/LICENSE"));
    ASSERT_TRUE(licence.open(QIODevice::ReadOnly));
    const QByteArray text = licence.readAll();
    EXPECT_TRUE(text.contains("GNU GENERAL PUBLIC LICENSE"));
    EXPECT_TRUE(text.contains("Version 3, 29 June 2007"));
}

}  // namespace
