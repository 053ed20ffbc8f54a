// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli upload-thresholds, set-threshold and write-thresholds, run as real processes against a
// simulated meter in this test.

#include <gtest/gtest.h>

#include <signal.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <memory>
#include <string>

#include "sim/pty_meter.h"
#include "tests/support/pdf_text.h"
#include "tests/support/program_run.h"
#include "tests/support/test_files.h"
#include "tests/threshold/written_sets.h"
#include "threshold/threshold_values.h"

namespace {

// The meter's limit of a set for grid column c (the meter keeps Fail, Warn, Pass per wavelength).
float MeterLimit(const MeterImage& image, int set, int column) {
    // Columns 1 to 9 run Pass, Warn, Fail for 1310, 1490 and 1550 nm; column 0 is the set number
    // and must not be passed. Column 1 gives group 0, inGroup 0 and so index 2; column 5 gives
    // group 1, inGroup 1 and index 4. Warn keeps its place, while Pass and Fail swap.
    const int group = (column - 1) / 3;
    const int inGroup = (column - 1) % 3;
    return image.thresholds[set][3 * group + (2 - inGroup)];
}

// The command code is the second byte of a request, so the probe and read requests in the log do
// not count. An empty log gives false.
bool HasWrite(const std::vector<MeterFrame>& log) {
    for (const MeterFrame& request : log) {
        if (request[1] == CMD_WRITE_THRESHOLD_SET) {
            return true;
        }
    }
    return false;
}

// Waits until the meter has heard this many requests, the one the command now waits on included.
bool WaitForRequests(const PtyMeter& meter, size_t count) {
    // At most 500 rounds of 20 ms, so about ten seconds. The log is looked at again after the
    // loop, so a timeout comes back as false and the caller has to assert on it.
    for (int i = 0; i < 500 && meter.RequestLog().size() < count; ++i) {
        QThread::msleep(20);
    }
    return meter.RequestLog().size() >= count;
}

// Ctrl+C to a command that still runs (never to a pid of 0, which is the whole process group).
void StopProcess(QProcess& process) {
    // The pid is taken before the state is checked, because processId() gives 0 once the process
    // has ended.
    const qint64 pid = process.processId();
    // A failed ASSERT returns from this helper alone, not from the test that called it; the test
    // goes on to its own wait for the process to finish.
    ASSERT_EQ(process.state(), QProcess::Running);
    ASSERT_GT(pid, 0);
    ::kill(static_cast<pid_t>(pid), SIGINT);
}

// Runs the command line program against one simulated meter at a time. A test starts the meter,
// runs the program on that meter's port, then judges the exit code, the text on standard error and
// what the meter logged or stored. GoogleTest builds a new fixture for each test, so files and
// meters do not carry over.
class CliThresholdsTest : public ::testing::Test {
  protected:
    // May be called more than once in a test: the new meter replaces the old one, whose image and
    // request log are gone after that. Take a snapshot first if they are still needed.
    void StartMeter(const MeterImage& image = MeterImage::Demo(), const SimOptions& options = {}) {
        m_meter = std::make_unique<PtyMeter>(image, options);
        ASSERT_TRUE(m_meter->Start());
    }
    // The path is prepended first and the option second, so the program sees "--port PATH" ahead
    // of the test's own arguments. StartMeter must have run, as m_meter is dereferenced here.
    ProgramRun Cli(QStringList args) {
        args.prepend(QString::fromStdString(m_meter->PortPath()));
        args.prepend("--port");
        return RunProgram("lumaro-cli", args);
    }
    // Gives a path inside the test's own directory without creating the file, so a test can check
    // that a command did or did not make it.
    QString Csv(const char* name = "thresholds.csv") const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    // Null until StartMeter. Declared after m_dir, so the meter is destroyed before the directory
    // is removed.
    std::unique_ptr<PtyMeter> m_meter;
};

TEST_F(CliThresholdsTest, UploadWritesTheFileAsSaveWould) {
    StartMeter();
    const ProgramRun run = Cli({"upload-thresholds", "--csv", Csv()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Compared byte for byte, so line ends, header and the two-decimal limits all have to agree
    // with the stored file.
    EXPECT_EQ(ReadFile(Csv().toStdString()), ReadFile(TestData("threshold_demo.csv")));
    EXPECT_NE(run.err.find("lumaro-cli: Upload all the data successfully!\n"), std::string::npos);
    EXPECT_NE(run.err.find("set 10 of 10"), std::string::npos) << run.err;
    // Limits out of order bring a warning, not a failure: the exit code above is still 0 and the
    // set is in the file as the meter holds it.
    EXPECT_NE(run.err.find("set 4, 1310nm: the limits are not Pass > Warn > Fail"),
              std::string::npos)
        << run.err;
}

TEST_F(CliThresholdsTest, UploadPrintsTheReportToAPdf) {
    StartMeter();
    const QString pdf = m_dir.filePath("limits.pdf");
    const ProgramRun run =
        Cli({"upload-thresholds", "--pdf", pdf, "--company", "ACME Fibre", "--note", "cabinet 12"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(QFile::exists(Csv())) << "no CSV was asked for";
    EXPECT_EQ(PdfInfo(pdf.toStdString(), "Pages"), "1");
    const std::string text = PdfText(pdf.toStdString(), 1);
    // No user name was passed, so just its label is looked for, while the company and the note are
    // checked with their values.
    for (const char* expected :
         {"Threshold Data Report", "Company Name:ACME Fibre", "User Name:", "Note:cabinet 12",
          "PASS1310", "FAIL1550", "-24.00dBm", "Page Num:1/1"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    }
    // Set 4 as the meter holds it, with its limits out of order: printed as they are.
    EXPECT_NE(text.find("5.00dBm"), std::string::npos);
}

TEST_F(CliThresholdsTest, UploadThatReadNothingKeepsTheFile) {
    SimOptions options;
    options.fault = SimFault::BadHeaderBoth;
    // The probe and four more requests are answered before the fault sets in, so the upload breaks
    // off part way rather than at the first contact.
    options.faultAfter = 1 + 4;
    StartMeter(MeterImage::Demo(), options);
    // Known old content tells an untouched file from one that was emptied or partly rewritten by
    // the failed upload.
    WriteFile(Csv().toStdString(), "yesterday\r\n");
    const ProgramRun run = Cli({"upload-thresholds", "--csv", Csv()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("lumaro-cli: Please check the USB connection or the meter!\n"
                           "lumaro-cli: Data is interrupted,please upload again!\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadFile(Csv().toStdString()), "yesterday\r\n");
}

TEST_F(CliThresholdsTest, SetWritesTheLimitsAsThePageConvertsThem) {
    StartMeter();
    const ProgramRun run =
        Cli({"set-threshold", "6", "-8", "-24", "-27", "-12.345", "-29", "-32", "2", "-6", "-8"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("lumaro-cli: Set No. 6 threshold successfully\n"), std::string::npos);
    // Read from the meter after the program has ended, so this is what was stored and not just
    // what the program reported.
    const MeterImage image = m_meter->ImageSnapshot();
    // Each limit goes through the two-decimal text the grid would show: -12.345 is sent as -12.35.
    const char* shown[] = {"-8.00",  "-24.00", "-27.00", "-12.35", "-29.00",
                           "-32.00", "2.00",   "-6.00",  "-8.00"};
    for (int column = 1; column <= 9; ++column) {
        EXPECT_EQ(MeterLimit(image, 6, column), DbmTextToMilliwatts(shown[column - 1])) << column;
    }
    // Set 5 stands next to the written one, so a write that lands one set too low would show here.
    EXPECT_EQ(image.thresholds[5], MeterImage::Demo().thresholds[5]) << "only set 6 is written";
}

// "-inf" is how an upload shows a limit of 0 mW: set-threshold takes it back, as a saved file
// holding "-infdBm" is written, wherever it stands.
TEST_F(CliThresholdsTest, SetTakesMinusInfinityAsZeroMilliwatts) {
    // The same meter serves the three runs below, so each run writes over what the run before left
    // in set 7.
    StartMeter(OtherLimits());
    // Columns 1, 5 and 9 are 1310 nm Pass, 1490 nm Warn and 1550 nm Fail: every wavelength and
    // every kind of limit is tried once.
    for (const int column : {1, 5, 9}) {
        SCOPED_TRACE(column);
        // Built anew in each round, so exactly one limit is "-inf" and the other eight must still
        // arrive as typed.
        QStringList limits = {"5", "1", "0.5", "-8", "-24", "-27", "2", "-6", "-8"};
        limits[column - 1] = "-inf";
        const ProgramRun run = Cli(QStringList{"set-threshold", "7"} + limits);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find("lumaro-cli: Set No. 7 threshold successfully\n"), std::string::npos)
            << run.err;
        const MeterImage image = m_meter->ImageSnapshot();
        for (int other = 1; other <= 9; ++other) {
            // Minus infinity dBm is exactly 0 mW, since 10^(-inf/10) is 0. The others are put
            // through the two-limit text conversion directly, which agrees here because none has
            // more than two decimals.
            const float expected =
                other == column ? 0.0f : DbmTextToMilliwatts(limits[other - 1].toStdString());
            EXPECT_EQ(MeterLimit(image, 7, other), expected) << other;
        }
    }
}

TEST_F(CliThresholdsTest, BadArgumentsSendNothing) {
    StartMeter();
    const QStringList nine = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // The largest float is about 3.4028e38, or 385.318 dBm. 385.32 dBm is about 3.404e38 mW and
    // does not fit. 385.316 would fit as typed, but it is rounded to 385.32 before it is
    // converted, so it is refused too.
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {QStringList{"set-threshold", "10"} + nine, "from 0 to 9"},
        {QStringList{"set-threshold", "-1"} + nine, "from 0 to 9"},
        {QStringList{"set-threshold", "x"} + nine, "from 0 to 9"},
        {{"set-threshold", "3", "1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "limit 9"},
        {{"set-threshold", "3", "1", "2", "3", "4", "5", "6", "7", "8", "1e3"}, "limit 9"},
        {{"set-threshold", "3", "1", "2", "3", "4", "5", "6", "7", "8", "inf"}, "limit 9"},
        {{"set-threshold", "3", "1", "2", "3"}, "nine limits"},
        // What the window would refuse: limits whose milliwatts are infinite.
        {{"set-threshold", "3", "400", "2", "3", "4", "5", "6", "7", "8", "9"},
         "Set No. 3, 1310nm Pass: the limit \"400.00\" is beyond what the meter can hold"},
        {{"set-threshold", "3", "1", "2", "3", "4", "5", "6", "7", "8", "385.32"},
         "Set No. 3, 1550nm Fail: the limit \"385.32\""},
        {{"set-threshold", "0", "1", "2", "3", "4", "385.316", "6", "7", "8", "9"},
         "Set No. 0, 1490nm Warn"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Cli(c.args);
        // Arguments that are refused give 2, which sets them apart from the 1 of a job that was
        // started and failed.
        EXPECT_EQ(run.exitCode, 2) << c.args.join(' ').toStdString();
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // The one meter serves all the cases, so an empty log here covers every run, the probe
    // included.
    EXPECT_TRUE(m_meter->RequestLog().empty()) << "the meter was asked";
}

TEST_F(CliThresholdsTest, SetThatTheMeterDidNotConfirmFails) {
    SimOptions options;
    options.fault = SimFault::Silent;
    // The probe is answered and the write after it is not, so the failure comes from the missing
    // confirmation and not from a port without a meter.
    options.faultAfter = 1;
    StartMeter(MeterImage::Demo(), options);
    const ProgramRun run = Cli({"set-threshold", "2", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("lumaro-cli: Please check the USB connection or the meter!\n"),
              std::string::npos)
        << run.err;
}

// Only a whole reply that starts AA 07 confirms a write: whatever else comes back, set-threshold
// and write-thresholds say the set was sent but not confirmed, and fail. A meter that answers as
// its frame format says still confirms.
TEST_F(CliThresholdsTest, OnlyAnAa07ReplyConfirmsAWrite) {
    const QStringList setOne = {"set-threshold", "2", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const QStringList writeAll = {"write-thresholds", "--csv",
                                  QString::fromStdString(TestData("threshold_demo.csv"))};
    for (const WriteReplyCase& c : WRITE_REPLY_CASES) {
        for (const QStringList& args : {setOne, writeAll}) {
            SCOPED_TRACE(std::string(c.name) + ", " + args[0].toStdString());
            SimOptions options;
            options.fault = c.fault;
            options.faultAfter = 1;  // the probe is answered
            // A new meter for every pair of reply and command: the count of answered requests and
            // the log both start from zero, so the written sets checked below belong to this run
            // alone.
            StartMeter(MeterImage::Demo(), options);
            const ProgramRun run = Cli(args);
            const bool good = c.fault == SimFault::None;
            const bool one = args == setOne;
            EXPECT_EQ(run.exitCode, good ? 0 : 1) << run.err;
            // A single set has one sentence for each outcome. The whole file is written from set 0
            // upward, so a bad first reply leaves set 0 in doubt and sets 1 to 9 unsent.
            const char* says = good  ? (one ? "Set No. 2 threshold successfully\n"
                                            : "Sets 0 to 9 were written and confirmed.\n")
                               : one ? "Set 2 was sent but not confirmed.\n"
                                     : "Set 0 was sent but not confirmed; sets 1 to 9 were not "
                                       "sent.\n";
            EXPECT_NE(run.err.find(says), std::string::npos) << run.err;
            // set-threshold sends set 2 whether or not the reply is good, so its expectation does
            // not depend on the case. write-thresholds must stop after set 0 when that set is not
            // confirmed.
            EXPECT_EQ(WrittenSets(m_meter->RequestLog()),
                      one ? std::vector<int>{2}
                          : (good ? std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}
                                  : std::vector<int>{0}));
        }
    }
}

// A fleet of meters set up alike: the sets read from one meter, written into another.
TEST_F(CliThresholdsTest, UploadThenWriteLeavesTheSetsAsTheyWere) {
    StartMeter();
    ASSERT_EQ(Cli({"upload-thresholds", "--csv", Csv()}).exitCode, 0);
    MeterImage other = MeterImage::Demo();
    for (auto& set : other.thresholds) {
        // 1 mW is 0 dBm. Starting the second meter with the same value everywhere keeps a set that
        // was skipped from passing as one that was copied.
        set.fill(1.0f);
    }
    // Has to come before the next StartMeter, which destroys the meter that was read.
    const MeterImage saved = m_meter->ImageSnapshot();
    StartMeter(other);
    const ProgramRun run = Cli({"write-thresholds", "--csv", Csv()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Sets 0 to 9 were written and confirmed."), std::string::npos)
        << run.err;
    const MeterImage written = m_meter->ImageSnapshot();
    for (int set = 0; set < THRESHOLD_SETS; ++set) {
        for (int i = 0; i < THRESHOLD_LIMITS; ++i) {
            const double was = 10 * std::log10(saved.thresholds[set][i]);
            const double is = 10 * std::log10(written.thresholds[set][i]);
            // The file holds dBm with two decimals, so a limit can move by up to 0.005 dB on the
            // way; the extra 1e-4 takes up float rounding. The comparison is in dB because the
            // same step in milliwatts grows with the limit.
            EXPECT_NEAR(is, was, 0.005 + 1e-4) << set << "," << i;
        }
    }
}

TEST_F(CliThresholdsTest, MalformedFileIsRefusedBeforeAnythingIsSent) {
    StartMeter();
    std::string bytes = ReadFile(TestData("threshold_placeholder.csv"));
    // Both texts are seven characters long, so the rest of the file stays where it was. The text
    // has to be in the file: replace() throws when find() returns npos. Field 7 follows the set
    // number, three 1310 nm limits and two 1490 nm limits.
    bytes.replace(bytes.find("0.30dBm"), 7, "0.30 dB");  // set 0, 1490 nm Fail: field 7
    WriteFile(Csv().toStdString(), bytes);
    ProgramRun run = Cli({"write-thresholds", "--csv", Csv()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("line 3, field 7"), std::string::npos) << run.err;
    // A file of the other kind is told apart by its content and gets its own message instead of a
    // field error.
    run = Cli({"write-thresholds", "--csv", QString::fromStdString(TestData("power_full.csv"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("power records, not threshold sets"), std::string::npos) << run.err;
    EXPECT_TRUE(m_meter->RequestLog().empty()) << "the meter was asked";
}

TEST_F(CliThresholdsTest, WriteStopsAtTheFirstSetTheMeterDidNotConfirm) {
    // One probe, then a write a set: the meter goes silent from the fourth set's write on.
    SimOptions options;
    options.fault = SimFault::Silent;
    // The probe and sets 0 to 2 are answered. The write of set 3 still reaches the meter, which is
    // why it must be reported as sent but not confirmed.
    options.faultAfter = 1 + 3;
    StartMeter(MeterImage::Demo(), options);
    const ProgramRun run =
        Cli({"write-thresholds", "--csv", QString::fromStdString(TestData("threshold_demo.csv"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("lumaro-cli: Please check the USB connection or the meter!\n"
                           "Sets 0 to 2 were written and confirmed; set 3 was sent but not "
                           "confirmed; sets 4 to 9 were not sent.\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(WrittenSets(m_meter->RequestLog()), (std::vector<int>{0, 1, 2, 3}));
    // Five requests in all: a probe before every set, or a second try at set 3, would make the log
    // longer.
    EXPECT_EQ(m_meter->RequestLog().size(), 1u + 4u) << "one probe for the whole job";
}

// A file holding a limit the meter cannot hold is refused whole before the meter is asked.
TEST_F(CliThresholdsTest, WriteRefusesLimitsTheMeterCannotHold) {
    StartMeter();
    // A number near 10^400 is beyond a double, whose largest value is about 1.8e308, so it is read
    // as infinity and the message shows "inf" instead of the digits.
    const std::string huge(400, '9');
    const struct {
        const char* field;  // replaces set 5's 1490 nm Warn, "-24.00dBm"
        const char* says;
    } cases[] = {
        {"nandBm", "Set No. 5, 1490nm Warn: the limit \"nan\""},
        {"infdBm", "Set No. 5, 1490nm Warn: the limit \"inf\""},
        {"385.32dBm", "Set No. 5, 1490nm Warn: the limit \"385.32\""},
        {"400dBm", "Set No. 5, 1490nm Warn: the limit \"400.00\""},
        {nullptr, "Set No. 5, 1490nm Warn: the limit \"inf\""},  // a 400-digit number
    };
    for (const auto& c : cases) {
        // Read again for each case, so the file carries one bad limit at a time.
        std::string bytes = ReadFile(TestData("threshold_demo.csv"));
        // Finds the start of set 5's line first; without it the search below could hit the same
        // limit in an earlier set. The 9 in replace() is the length of "-24.00dBm", while the new
        // text may be shorter or longer.
        const size_t line = bytes.find("\r\n5,");
        const size_t at = bytes.find("-24.00dBm", line);
        const std::string field = c.field ? std::string(c.field) : huge + "dBm";
        bytes.replace(at, 9, field);
        WriteFile(Csv().toStdString(), bytes);
        const ProgramRun run = Cli({"write-thresholds", "--csv", Csv()});
        EXPECT_EQ(run.exitCode, 1) << field.substr(0, 12);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Nothing was written."), std::string::npos) << run.err;
    }
    EXPECT_TRUE(m_meter->RequestLog().empty()) << "the meter was asked";
}

// Two meters: the sets go to the one found first; when it is unplugged part way, the command
// stops and says which sets it wrote. The other meter is never asked.
TEST_F(CliThresholdsTest, WriteNeverSpreadsOneFileOverTwoMeters) {
    SimOptions options;
    options.fault = SimFault::UnplugAfter;
    // The probe and the writes of sets 0 to 3 are answered before the meter disappears, which
    // gives the "Sets 0 to 3" below.
    options.faultAfter = 1 + 4;
    StartMeter(MeterImage::Demo(), options);
    PtyMeter other(MeterImage::Demo());
    ASSERT_TRUE(other.Start());
    // Cli() puts the first meter's port in front, so the program gets two --port options, with the
    // meter that will be unplugged ahead of the other.
    const ProgramRun run =
        Cli({"--port", QString::fromStdString(other.PortPath()), "write-thresholds", "--csv",
             QString::fromStdString(TestData("threshold_placeholder.csv"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Sets 0 to 3 were written and confirmed; "), std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("all ten sets"), std::string::npos) << run.err;
    EXPECT_TRUE(other.RequestLog().empty()) << "the other meter was asked";
    EXPECT_EQ(other.ImageSnapshot().thresholds, MeterImage::Demo().thresholds);
    other.Stop();
}

// Ctrl+C in set k's reply wait: the meter may have stored set k, and the command says so.
TEST_F(CliThresholdsTest, StoppedWriteSaysWhatIsKnownOfEachSet) {
    SimOptions options;
    options.fault = SimFault::Silent;
    options.faultAfter = 1 + 3;
    StartMeter(MeterImage::Demo(), options);
    QProcess process;
    // Started directly and not through Cli(), because the test has to signal the program while it
    // runs.
    process.start(ProgramPath("lumaro-cli"),
                  {"--port", QString::fromStdString(m_meter->PortPath()), "write-thresholds",
                   "--csv", QString::fromStdString(TestData("threshold_demo.csv"))});
    ASSERT_TRUE(process.waitForStarted());
    std::string err;
    // The text is gathered over several reads, since the phrase may arrive in pieces. The loop
    // also ends when the program exits early, so a failed start cannot hang the test.
    while (err.find("Writing set 3...") == std::string::npos &&
           process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(1000);
        err += process.readAllStandardError().toStdString();
    }
    // The probe and the writes of sets 0 to 3: the command is in set 3's five-second reply wait.
    ASSERT_TRUE(WaitForRequests(*m_meter, 1 + 4));
    StopProcess(process);
    ASSERT_TRUE(process.waitForFinished(10000));
    // Adds what was printed between the last read and the exit, which includes the closing
    // sentence.
    err += process.readAllStandardError().toStdString();
    // The shell convention for a program ended by a signal: with SIGINT being 2, the code is 130.
    EXPECT_EQ(process.exitCode(), 128 + SIGINT) << err;
    EXPECT_NE(err.find("lumaro-cli: Sets 0 to 2 were written and confirmed; set 3 was sent but "
                       "not confirmed; sets 4 to 9 were not sent.\n"),
              std::string::npos)
        << err;
    EXPECT_EQ(err.find("Please check"), std::string::npos) << "a stop is no meter fault: " << err;
}

TEST_F(CliThresholdsTest, StoppedSetSaysWhatIsKnown) {
    SimOptions options;
    options.fault = SimFault::Silent;
    options.faultAfter = 1;
    StartMeter(MeterImage::Demo(), options);
    QProcess process;
    process.start(ProgramPath("lumaro-cli"),
                  {"--port", QString::fromStdString(m_meter->PortPath()), "set-threshold", "3", "1",
                   "2", "3", "4", "5", "6", "7", "8", "9"});
    ASSERT_TRUE(process.waitForStarted());
    // Up to two seconds for the write to arrive. A signal sent before that would find nothing
    // sent, and the sentence expected below would be wrong.
    for (int i = 0; i < 100 && !HasWrite(m_meter->RequestLog()); ++i) {
        QThread::msleep(20);
    }
    ASSERT_TRUE(HasWrite(m_meter->RequestLog()));
    // The meter has the request at this point; the pause gives the program time to get into its
    // wait for the reply.
    QThread::msleep(200);
    StopProcess(process);
    ASSERT_TRUE(process.waitForFinished(10000));
    const std::string err = process.readAllStandardError().toStdString();
    EXPECT_EQ(process.exitCode(), 128 + SIGINT) << err;
    // The whole of standard error is compared, so a progress line or a message about the
    // connection would fail the test as well.
    EXPECT_EQ(err, "lumaro-cli: Set 3 was sent but not confirmed.\n");
}

// Ctrl+C before the first set was read: the files stay, and the sentence says so.
TEST_F(CliThresholdsTest, UploadStoppedBeforeAnySetWasRead) {
    SimOptions options;
    options.fault = SimFault::Silent;
    options.faultAfter = 1;
    StartMeter(MeterImage::Demo(), options);
    QProcess process;
    process.start(ProgramPath("lumaro-cli"), {"--port", QString::fromStdString(m_meter->PortPath()),
                                              "upload-thresholds", "--csv", Csv()});
    ASSERT_TRUE(process.waitForStarted());
    // The probe is answered and the second request is the first one left without a reply, so the
    // stop falls in that wait.
    for (int i = 0; i < 100 && m_meter->RequestLog().size() < 2; ++i) {
        QThread::msleep(20);
    }
    QThread::msleep(200);
    StopProcess(process);
    ASSERT_TRUE(process.waitForFinished(10000));
    const std::string err = process.readAllStandardError().toStdString();
    EXPECT_NE(err.find("stopped before any set was read; nothing was written to"),
              std::string::npos)
        << err;
}

// Two write-thresholds at once on one meter: the second finds the port busy and says who holds it.
TEST_F(CliThresholdsTest, SecondWriteNamesTheProgramHoldingThePort) {
    SimOptions options;
    options.delivery = SimDelivery::Paced;
    StartMeter(MeterImage::Demo(), options);
    const QStringList args = {"--port", QString::fromStdString(m_meter->PortPath()),
                              "write-thresholds", "--csv",
                              QString::fromStdString(TestData("threshold_demo.csv"))};
    QProcess first;
    first.start(ProgramPath("lumaro-cli"), args);
    ASSERT_TRUE(first.waitForStarted());
    std::string err;
    // Writing set 1 means that set 0 is done and the program holds the port, so the second program
    // cannot get there first.
    while (err.find("Writing set 1...") == std::string::npos &&
           first.state() != QProcess::NotRunning) {
        first.waitForReadyRead(1000);
        err += first.readAllStandardError().toStdString();
    }
    ASSERT_EQ(first.state(), QProcess::Running) << err;
    // Returns when the second program has ended. The first must still be running until then, or
    // the port would be free.
    const ProgramRun second = RunProgram("lumaro-cli", args);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("Please check USB connection or state of meter!"), std::string::npos)
        << second.err;
    EXPECT_NE(second.err.find(m_meter->PortPath() + " is in use by lumaro-cli (pid " +
                              std::to_string(first.processId()) + ")"),
              std::string::npos)
        << second.err;
    // The refused second program must not disturb the first, which has to finish its ten sets with
    // exit code 0.
    ASSERT_TRUE(first.waitForFinished(30000));
    err += first.readAllStandardError().toStdString();
    EXPECT_EQ(first.exitCode(), 0) << err;
}

}  // namespace

namespace {

// set-threshold and write-thresholds keep what the meter confirmed in the library, as the
// window's Set and Set all do: the sets written, "written to PORT", and a write that wrote
// nothing keeps nothing.
TEST_F(CliThresholdsTest, WritesAreKeptInTheLibraryAsConfirmed) {
    StartMeter();
    // A new library file in the test's directory, so the records are numbered from 1 and can be
    // asked for by number below.
    const QString library = QStringLiteral("sqlite:") + m_dir.filePath("library.sqlite");
    ASSERT_EQ(Cli({"--library", library, "set-threshold", "3", "-10", "-12", "-14", "-20", "-22",
                   "-24", "-5", "-7", "-9"})
                  .exitCode,
              0);
    // Kept out of the library, so that the write that follows becomes record 2. The file already
    // holds the new limits of set 3.
    ASSERT_EQ(Cli({"--no-library", "upload-thresholds", "--csv", Csv()}).exitCode, 0);
    ASSERT_EQ(Cli({"--library", library, "write-thresholds", "--csv", Csv()}).exitCode, 0);
    // The meter is stopped but not destroyed: its port path is still needed for the failing
    // command and for the text looked for in the list.
    m_meter->Stop();
    ASSERT_NE(Cli({"--library", library, "set-threshold", "3", "-10", "-12", "-14", "-20", "-22",
                   "-24", "-5", "-7", "-9"})
                  .exitCode,
              0);

    const ProgramRun list = RunProgram("lumaro-cli", {"--library", library, "library", "list"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    const std::string written = "\tthresholds\twritten to " + m_meter->PortPath() + "\t";
    // The failed third write must not leave a record, so no line starts with number 3.
    EXPECT_EQ(list.out.find("\n3\t"), std::string::npos) << list.out;
    for (const char* line : {"\n1\t", "\n2\t"}) {
        const size_t at = list.out.find(line);
        ASSERT_NE(at, std::string::npos) << list.out;
        EXPECT_NE(list.out.find(written, at), std::string::npos) << list.out;
    }
    // The number after the port is the count of sets: 1 for set-threshold and 10 for the whole
    // file.
    EXPECT_NE(list.out.find(written + "1\tcomplete"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find(written + "10\tcomplete"), std::string::npos) << list.out;
    const ProgramRun one = RunProgram("lumaro-cli", {"--library", library, "library", "show", "1"});
    ASSERT_EQ(one.exitCode, 0) << one.err;
    EXPECT_NE(one.out.find("\n3\t-10.00\t-12.00\t-14.00\t-20.00\t-22.00\t-24.00\t-5.00\t-7.00\t"
                           "-9.00"),
              std::string::npos)
        << one.out;
    const ProgramRun all =
        RunProgram("lumaro-cli", {"--library", library, "library", "show", "2", "--csv", "-"});
    // The file was uploaded and then written back, so the kept record has to give the same bytes
    // again.
    EXPECT_EQ(all.out, ReadFile(Csv().toStdString()));
}

}  // namespace
