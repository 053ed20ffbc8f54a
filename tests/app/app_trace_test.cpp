// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's part in --trace: both pages' links write into the trace the program opened, and a
// trace that cannot be written keeps lumaro from starting.

#include <gtest/gtest.h>

#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "link/link_trace.h"
#include "link/link_trace_reader.h"
#include "power/power_ids.h"
#include "power/power_page.h"
#include "sim/pty_meter.h"
#include "tests/support/gui_wait.h"
#include "tests/support/message_answerer.h"
#include "tests/support/test_files.h"
#include "threshold/threshold_ids.h"
#include "threshold/threshold_page.h"

namespace {

// Drives a real window against a simulated meter, pressing each page's upload button in turn, then
// reads the trace file back and compares the commands in it with the meter's own request log.
// CommandsWritten turns the file into that list of commands. The second case runs the lumaro
// program as a child process and judges it by exit status and error text.
constexpr int UPLOAD_TIMEOUT_MS = 120000;

// The commands the trace shows written on the port.
std::vector<uint8_t> CommandsWritten(const std::string& trace, const std::string& port) {
    const LinkTraceParse parse = ParseLinkTrace(ReadFile(trace));
    EXPECT_EQ(parse.error, "");
    std::vector<uint8_t> commands;
    for (const LinkTraceLine& line : parse.lines) {
        // A written line counts as one command, so the total can be compared with the meter's
        // requests. Lines of one byte or none are skipped.
        if (line.port == port && line.kind == LinkTraceKind::Written && line.bytes.size() > 1) {
            commands.push_back(line.bytes[FRAME_COMMAND]);
        }
    }
    return commands;
}

TEST(AppTraceTest, BothPagesWriteIntoTheTraceTheWindowIsGiven) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("window.trace").toStdString();
    std::string error;
    const std::shared_ptr<LinkTrace> trace = LinkTrace::Open(path, nullptr, &error);
    ASSERT_TRUE(trace) << error;
    PtyMeter meter(MeterImage::Demo());
    ASSERT_TRUE(meter.Start());

    MainWindow window;
    window.SetMeterPorts(FixedSerialPorts({meter.PortPath()}));
    // Set before the first click, as the last check compares totals and a request sent earlier
    // would be absent from the trace.
    window.SetLinkTrace(trace);
    window.show();
    MessageAnswerer answerer;
    QTest::mouseClick(window.PageOf<ThresholdPage>()->findChild<QPushButton*>(
                          ControlName(ThresholdControl::Upload)),
                      Qt::LeftButton);
    // The second upload waits for the first to end, since both pages are given the same single
    // port.
    ASSERT_TRUE(WaitFor([&] { return !window.PageOf<ThresholdPage>()->IsJobRunning(); },
                        UPLOAD_TIMEOUT_MS));
    QTest::mouseClick(
        window.PageOf<PowerPage>()->findChild<QPushButton*>(ControlName(PowerControl::Upload)),
        Qt::LeftButton);
    ASSERT_TRUE(
        WaitFor([&] { return !window.PageOf<PowerPage>()->IsJobRunning(); }, UPLOAD_TIMEOUT_MS));
    // The file is read by path while the trace is still open, so what it has buffered must be
    // written out first.
    trace->Flush();

    const std::vector<uint8_t> commands = CommandsWritten(path, meter.PortPath());
    auto count = [&commands](uint8_t command) {
        return std::count(commands.begin(), commands.end(), command);
    };
    EXPECT_GT(count(CMD_READ_THRESHOLD_SET), 0) << "the threshold page's upload";
    EXPECT_EQ(count(CMD_READ_INDEX_BLOCK), INDEX_BLOCKS) << "the optical power page's upload";
    EXPECT_EQ(meter.RequestLog().size(), commands.size()) << "every request is in the trace";
}

TEST(AppTraceTest, AnUnwritableTraceKeepsTheWindowFromStarting) {
    QTemporaryDir dir;
    // The parent folder does not exist, so creating the file fails with the "No such file or
    // directory" expected below.
    const QString path = dir.filePath("no such folder/window.trace");
    QProcess lumaro;
    lumaro.start(qEnvironmentVariable("LUMARO_BIN_DIR") + QStringLiteral("/lumaro"),
                 {QStringLiteral("--demo"), QStringLiteral("--trace"), path});
    // A window that did open would keep the process running, and the wait would then fail after 60
    // seconds.
    ASSERT_TRUE(lumaro.waitForFinished(60000));
    EXPECT_EQ(lumaro.exitCode(), 1);
    EXPECT_EQ(QString::fromLocal8Bit(lumaro.readAllStandardError()),
              QStringLiteral("lumaro: cannot write the trace to %1: No such file or directory\n")
                  .arg(path));
}

}  // namespace
