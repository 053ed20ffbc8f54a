// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lumaro program itself: its options and its screenshot, run as a real process.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <fstream>

#include "threshold/threshold_csv.h"
#include "ui/dialog_units.h"

namespace {

// Starts the lumaro program as a separate process and checks what its caller can see: the exit
// code, the two output streams and the picture files. Each test goes through RunLumaro, which
// finds the program in the folder named by LUMARO_BIN_DIR, waits for it to end and returns a
// RunResult. Pictures go to a temporary folder removed at the end of the test, and are judged by
// their size, by a pixel or by how many pixels have one colour.
struct RunResult {
    // Stays -1 when the program gave no exit code of its own, so such a run cannot match the 0, 1
    // or 2 the tests expect.
    int exitCode = -1;
    QString out;
    QString err;
};

// Blocks until the program ends. Without an environment argument the program inherits that of the
// test process.
RunResult RunLumaro(const QStringList& arguments, const QProcessEnvironment& environment =
                                                      QProcessEnvironment::systemEnvironment()) {
    const QString bin = qEnvironmentVariable("LUMARO_BIN_DIR") + QStringLiteral("/lumaro");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(bin, arguments);
    RunResult result;
    // waitForFinished is false when the program did not start or still runs after 60 seconds; a
    // crash does finish, but not as NormalExit. The kill and second wait end a hung program before
    // its QProcess is destroyed, and the result goes back with -1 and empty texts.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

TEST(LumaroBinaryTest, HelpAndVersionPrintAndSucceed) {
    const RunResult help = RunLumaro({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--port PATH", "--demo", "--screenshot FILE", "--version"}) {
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;
    }
    // The pages --tab names, from the window's page table.
    EXPECT_TRUE(
        help.out.contains(QLatin1String("--tab PAGE         with --screenshot: the page to show,\n"
                                        "                     threshold (the default), power or "
                                        "acceptance\n")))
        << help.out.toStdString();
    const RunResult version = RunLumaro({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    // The whole output is compared, final newline included, so a single extra line fails the test.
    EXPECT_EQ(version.out, QStringLiteral("lumaro 1.0\n"));
}

TEST(LumaroBinaryTest, BadOptionsAreRefusedWithExitCode2) {
    // Each entry is one full command line: an unknown option, a stray word, options with a missing
    // or empty value, --demo together with --port, --upload on its own, and a --tab page that does
    // not exist.
    const QStringList cases[] = {
        {QStringLiteral("--frobnicate")},
        {QStringLiteral("extra")},
        {QStringLiteral("--port")},
        {QStringLiteral("--screenshot")},
        {QStringLiteral("--screenshot=")},
        {QStringLiteral("--demo"), QStringLiteral("--port"), QStringLiteral("/dev/null")},
        {QStringLiteral("--upload")},
        {QStringLiteral("--screenshot"), QStringLiteral("x.png"), QStringLiteral("--tab"),
         QStringLiteral("records")},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const RunResult run = RunLumaro(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("lumaro: "))) << run.err.toStdString();
        // The complaint belongs on the error stream alone, so a caller reading standard output
        // gets nothing from a refused run.
        EXPECT_TRUE(run.out.isEmpty());
    }
    // Page names are case-sensitive: Power is refused, while power is accepted in the upload test.
    const RunResult badTab = RunLumaro({QStringLiteral("--screenshot"), QStringLiteral("x.png"),
                                        QStringLiteral("--tab"), QStringLiteral("Power")});
    EXPECT_TRUE(badTab.err.startsWith(
        QStringLiteral("lumaro: --tab needs threshold, power or acceptance\n")))
        << badTab.err.toStdString();
}

TEST(LumaroBinaryTest, ScreenshotSavesTheMainWindow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("window.png"));
    const RunResult run =
        RunLumaro({QStringLiteral("--demo"), QStringLiteral("--screenshot"), file});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage image(file);
    ASSERT_FALSE(image.isNull());
    const DialogUnits units(MakeDialogFont(QStringLiteral("MS Shell Dlg"), 8));
    // With base units of 6 by 13, 485 x 346 dialog units are 485 * 6 / 4 = 727.5 and 346 * 13 / 8
    // = 562.25, rounded to 728 x 562 pixels.
    EXPECT_EQ(image.size(), units.Map(0, 0, 485, 346).size());
    // pixel() returns alpha in the top byte; the mask leaves red, green and blue to compare with
    // the grey.
    EXPECT_EQ(image.pixel(2, 2) & 0xffffff, 0x808080u);

    // The folders missing/dir do not exist, so the save fails. That is exit code 1, apart from the
    // 2 of a refused command line.
    const RunResult unwritable = RunLumaro(
        {QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("missing/dir/window.png"))});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_FALSE(unwritable.err.isEmpty());
}

// The demo's pictures: a page after its upload from the demo meter, the set out of order
// coloured on the threshold page, records on the optical power page.
TEST(LumaroBinaryTest, ScreenshotAfterAnUploadShowsThePageAsTheUserSeesIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto countPixels = [](const QImage& image, QRgb colour) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff) ? 1 : 0;
            }
        }
        return count;
    };
    const QRgb inconsistent = qRgb(250, 0, 111);
    const QString before = dir.filePath(QStringLiteral("before.png"));
    const QString after = dir.filePath(QStringLiteral("after.png"));
    // Taken without --upload as the control: the colour must be absent here for its count in the
    // second picture to mean anything.
    ASSERT_EQ(RunLumaro({"--demo", "--screenshot", before}).exitCode, 0);
    const RunResult run =
        RunLumaro({"--demo", "--screenshot", after, "--tab", "threshold", "--upload"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(countPixels(QImage(before), inconsistent), 0);
    // A count above 1000 asks for filled cells, not a few stray pixels, without tying the test to
    // exact cell sizes.
    EXPECT_GT(countPixels(QImage(after), inconsistent), 1000) << "set 4 is not coloured";

    const QString power = dir.filePath(QStringLiteral("power.png"));
    ASSERT_EQ(RunLumaro({"--demo", "--screenshot", power, "--tab", "power", "--upload"}).exitCode,
              0);
    const QImage powerImage(power);
    ASSERT_FALSE(powerImage.isNull());
    EXPECT_NE(powerImage, QImage(before));
}

// lumaro FILE.csv --screenshot: the table opens on its page before the picture; set 2 is out of
// order in the file and coloured so. A bad file is refused with its line, and no picture.
TEST(LumaroBinaryTest, ATableNamedAtStartUpOpensOnItsPage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string csv = dir.filePath(QStringLiteral("limits.csv")).toStdString();
    const std::string table = FormatThresholdCsv([](int column, int row) {
        if (column == 0) {
            return std::to_string(row);
        }
        // Pass > Warn > Fail everywhere but set 2, whose 1310 nm Pass is below its Fail.
        const int inGroup = (column - 1) % 3;
        // The columns after the set number run in threes: -10.00, -15.00, -20.00. In row 2 the
        // first of each three becomes -30.00, below the other two.
        return std::to_string(row == 2 && inGroup == 0 ? -30 : -10 - 5 * inGroup) + ".00";
    });
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the program opens it. Binary mode keeps the line ends as formatted.
    std::ofstream(csv, std::ios::binary) << table;
    const QString shot = dir.filePath(QStringLiteral("opened.png"));
    const RunResult run =
        RunLumaro({"--tab", "power", "--screenshot", shot, QString::fromStdString(csv)});
    // --tab wins over the table's page: the power page shows, with nothing coloured.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QRgb inconsistent = qRgb(250, 0, 111);
    auto countPixels = [&](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += (image.pixel(x, y) & 0xffffff) == (inconsistent & 0xffffff) ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_EQ(countPixels(QImage(shot)), 0);
    // Without --tab the table's own page is shown. The picture overwrites the earlier one at the
    // same path.
    ASSERT_EQ(RunLumaro({"--screenshot", shot, QString::fromStdString(csv)}).exitCode, 0);
    EXPECT_GT(countPixels(QImage(shot)), 1000) << "set 2 is not coloured";

    // Reopening the file empties it first, so it now holds the first half of the table with x,y
    // stuck to the cut end.
    std::ofstream(csv, std::ios::binary) << table.substr(0, table.size() / 2) << "x,y\r\n";
    // A name not used before, since shot already exists from the earlier runs and could not show
    // that no picture was written.
    const QString none = dir.filePath(QStringLiteral("none.png"));
    const RunResult bad = RunLumaro({"--screenshot", none, QString::fromStdString(csv)});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("line "))) << bad.err.toStdString();
    EXPECT_FALSE(QFile::exists(none));
}

// Run without a login session (no runtime folder), the window says nothing of Qt's own.
TEST(LumaroBinaryTest, NoQtStartUpNoiseWithoutASession) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt warns through QStandardPaths when this variable is unset. Only the copy passed to the
    // program loses it; the test process keeps its own.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    const QString shot = dir.filePath(QStringLiteral("shot.png"));
    const RunResult run =
        RunLumaro({QStringLiteral("--demo"), QStringLiteral("--screenshot"), shot}, environment);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QLatin1String("QStandardPaths"))) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(shot));
}

}  // namespace
