// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli as a command line, run as the real program: options read as Linux programs read
// them, usage errors told in one line, standard output as a target and as a failure, --quiet, no
// Qt noise, a pulled cable told, every line the program's; and lumaro without a display.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QStringList>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lumaro_version.h"
#include "sim/pty_meter.h"
#include "tables/table_kinds.h"
#include "tests/cli/cli_run.h"
#include "tests/support/pdf_text.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_files.h"

namespace {

const char* const TRY_HELP = "Try 'lumaro-cli --help'.\n";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) {
        text += (text.empty() ? "" : " ") + arg;
    }
    return text;
}

// Every line on stderr is the program's ("lumaro-cli: ..."), but for the pointer to --help
// after a usage error.
void ExpectOnlyProgramLines(const std::string& err) {
    for (const std::string& line : Lines(err)) {
        EXPECT_TRUE(line.rfind("lumaro-cli: ", 0) == 0 || line + "\n" == TRY_HELP)
            << "not the program's line: " << line << "\nin:\n"
            << err;
    }
}

class CliCommandLineTest : public testing::Test {
  protected:
    void StartMeter(const MeterImage& image = MeterImage::Demo(), const SimOptions& options = {}) {
        m_meter = std::make_unique<PtyMeter>(image, options);
        ASSERT_TRUE(m_meter->Start());
    }
    std::vector<std::string> WithMeterPort(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--port", m_meter->PortPath()});
        return args;
    }

    TempFolder m_dir;
    std::unique_ptr<PtyMeter> m_meter;
};

// A command line that cannot be read: one line that says why, the pointer to --help, exit 2,
// nothing else said and nothing asked of the meter.
TEST_F(CliCommandLineTest, UsageErrorsAreOneLineAndAPointerToHelp) {
    StartMeter();
    const std::string port = m_meter->PortPath();
    const struct {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"--bogus", "ports"}, "unknown option '--bogus'"},
        {{"-x", "ports"}, "unknown option '-x'"},
        {{"--port"}, "--port needs a value"},
        {{"--trace"}, "--trace needs a value"},
        {{"--demo=yes", "ports"}, "--demo takes no value"},
        {{"--port", port, "upload-power", "--csv"}, "upload-power: --csv needs a value"},
        {{"--port", port, "upload-power", "--colour", "red", "--csv", "x.csv"},
         "upload-power: unknown option '--colour'"},
        {{"--port", port, "report", "--pdf", "a.pdf", "--pdf", "b.pdf"},
         "report: --pdf is given twice"},
        {{"upload-power", "--port", port, "--csv", "x.csv"},
         "upload-power: '--port' is an option of lumaro-cli: give it before the command"},
        {{"--csv", "x.csv", "--port", port, "upload-power"},
         "'--csv' is an option of the commands: give it after the command"},
        {{}, "no command given"},
        {{"--port", port}, "no command given"},
        {{"frobnicate"}, "unknown command 'frobnicate'"},
        {{"--port", port, "ports", "extra"}, "ports takes no argument: extra"},
        {{"--demo", "--port", port, "ports"}, "--demo and --port cannot be used together"},
        {{"--port", port, "set-threshold", "4", "1", "2"},
         "set-threshold needs SET and nine limits in dBm: the 1310 nm Pass, Warn and Fail, then "
         "1490 nm, then 1550 nm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const CliRunResult run = RunCliProcess(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "lumaro-cli: " + c.line + "\n" + TRY_HELP);
    }
    EXPECT_TRUE(m_meter->RequestLog().empty()) << "the meter was asked";
}

TEST_F(CliCommandLineTest, HelpAndVersionInTheirShortAndLongForms) {
    const std::string version = std::string("lumaro-cli ") + LUMARO_VERSION + "\n";
    const struct {
        std::vector<std::string> args;
        bool help;
    } cases[] = {
        {{"-h"}, true},
        {{"--help"}, true},
        {{"--he"}, true},  // a unique beginning of a long option
        {{"upload-power", "-h"}, true},
        {{"set-threshold", "--help"}, true},
        {{"-V"}, false},
        {{"--version"}, false},
        {{"-q", "-V"}, false},
    };
    for (const auto& c : cases) {
        const CliRunResult run = RunCliProcess(c.args);
        SCOPED_TRACE(c.args.front());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        if (c.help) {
            EXPECT_EQ(run.out.rfind("Usage: lumaro-cli [OPTION]... COMMAND", 0), 0u) << run.out;
        } else {
            EXPECT_EQ(run.out, version);
        }
    }
}

// Every console job of every table in the registry is a command: --help gives its usage line and
// its description, and the job takes -h/--help.
TEST_F(CliCommandLineTest, EveryTablesConsoleJobsAreInTheHelp) {
    const CliRunResult help = RunCliProcess({"--help"});
    ASSERT_EQ(help.exitCode, 0) << help.err;
    for (const TableKind* kind : TableKinds()) {
        for (const ConsoleJob& job : kind->consoleJobs) {
            SCOPED_TRACE(job.name);
            const std::string usage = std::string("\n  ") + job.name +
                                      (*job.synopsis ? std::string(" ") + job.synopsis : "") + "\n";
            const size_t at = help.out.find(usage);
            ASSERT_NE(at, std::string::npos) << help.out;
            const std::string firstLine =
                std::string(job.help).substr(0, std::string(job.help).find('\n'));
            EXPECT_EQ(help.out.find("                   " + firstLine + "\n", at),
                      at + usage.size())
                << help.out;
            const CliRunResult own = RunCliProcess({job.name, "-h"});
            EXPECT_EQ(own.exitCode, 0) << own.err;
            EXPECT_EQ(own.out, help.out);
        }
    }
}

// "--" ends the options, a value is taken whole whatever it starts with, "=" joins one to its
// option; the upload goes on with them.
TEST_F(CliCommandLineTest, ValuesAreNeverTakenForOptions) {
    StartMeter();
    const CliRunResult ports = RunCliProcess({"--port", "-h", "--port=--version", "--", "ports"});
    EXPECT_EQ(ports.exitCode, 0) << ports.err;
    EXPECT_EQ(ports.out, "-h\n--version\n");

    const std::string pdf = m_dir.File("note.pdf");
    const CliRunResult upload = RunCliProcess(WithMeterPort(
        {"upload-power", "--note", "-h", "--user=--quiet", "--company", "--", "--pdf", pdf, "--"}));
    ASSERT_EQ(upload.exitCode, 0) << upload.err;
    ExpectOnlyProgramLines(upload.err);
    const std::string text = PdfText(pdf, 1);
    for (const char* expected : {"Note:-h", "User Name:--quiet", "Company Name:--"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }

    // Negative limits are numbers, not options.
    const CliRunResult set = RunCliProcess(WithMeterPort(
        {"set-threshold", "4", "5", "1", "0.5", "-8", "-24", "-27", "2", "-6", "-8"}));
    EXPECT_EQ(set.exitCode, 0) << set.err;
    const CliRunResult wrongSet = RunCliProcess(WithMeterPort(
        {"set-threshold", "-1", "5", "1", "0.5", "-8", "-24", "-27", "2", "-6", "-8"}));
    EXPECT_EQ(wrongSet.exitCode, 2);
    EXPECT_EQ(
        wrongSet.err,
        std::string("lumaro-cli: the set must be a number from 0 to 9, not \"-1\"\n") + TRY_HELP);
}

// --csv - writes the table to standard output, byte for byte what the file would hold; the
// messages stay on stderr.
TEST_F(CliCommandLineTest, CsvDashWritesTheTableToStandardOutput) {
    StartMeter();
    for (const char* command : {"upload-power", "upload-thresholds"}) {
        SCOPED_TRACE(command);
        const std::string file = m_dir.File(std::string(command) + ".csv");
        const CliRunResult saved = RunCliProcess(WithMeterPort({command, "--csv", file}));
        ASSERT_EQ(saved.exitCode, 0) << saved.err;
        const std::string pdf = m_dir.File(std::string(command) + ".pdf");
        const CliRunResult piped =
            RunCliProcess(WithMeterPort({command, "--csv", "-", "--pdf", pdf}));
        ASSERT_EQ(piped.exitCode, 0) << piped.err;
        EXPECT_FALSE(piped.out.empty());
        EXPECT_EQ(piped.out, ReadFile(file));
        EXPECT_NE(piped.err.find("written to " + pdf), std::string::npos) << piped.err;
        ExpectOnlyProgramLines(piped.err);
    }
    const CliRunResult noPdfToStdout = RunCliProcess(WithMeterPort({"upload-power", "--pdf", "-"}));
    EXPECT_EQ(noPdfToStdout.exitCode, 2);
}

// "-" as a file name: standard output where a command can write there (--csv of an upload), else
// refused by the option's name and why, before anything is read or written. No file called "-"
// is ever made, in the folder the program runs in.
TEST(DashAsAFile, IsStandardOutputOrRefusedByName) {
    const struct {
        const char* program;
        QStringList args;
        const char* line;  // the usage error; nullptr for a command that runs
    } cases[] = {
        {"lumaro-cli",
         {"--demo", "--trace", "-", "ports"},
         "--trace -: the trace cannot go to standard output; give a file name"},
        {"lumaro",
         {"--demo", "--trace", "-"},
         "--trace -: the trace cannot go to standard output; give a file name"},
        {"lumaro",
         {"--demo", "--screenshot", "-"},
         "--screenshot -: the picture cannot go to standard output; give a file name"},
        {"lumaro-cli",
         {"--demo", "upload-power", "--pdf", "-"},
         "upload-power: --pdf -: the report cannot go to standard output (--csv - can); give a "
         "file name"},
        {"lumaro-cli",
         {"--demo", "upload-thresholds", "--csv", "-", "--pdf", "-"},
         "upload-thresholds: --pdf -: the report cannot go to standard output (--csv - can); "
         "give a file name"},
        {"lumaro-cli",
         {"report", "--csv", "-", "--pdf", "report.pdf"},
         "report: --csv -: the table is read from a saved file, not from standard input; give "
         "its name"},
        {"lumaro-cli",
         {"report", "--csv", "table.csv", "--pdf", "-"},
         "report: --pdf -: the report cannot go to standard output; give a file name"},
        {"lumaro-cli",
         {"--demo", "write-thresholds", "--csv", "-"},
         "write-thresholds: --csv -: the sets are read from a saved file, not from standard "
         "input; give its name"},
        {"lumaro-cli", {"-q", "--demo", "upload-thresholds", "--csv", "-"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.args.join(QLatin1Char(' ')).toStdString());
        TempFolder folder;
        ASSERT_TRUE(folder.Ok());
        const ProgramRun run = RunCommand(
            QStringLiteral("env"),
            QStringList{"-C", QString::fromStdString(folder.Path()), ProgramPath(c.program)} +
                c.args);
        const std::string program = c.program;
        if (c.line != nullptr) {
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(run.err, program + ": " + c.line + "\nTry '" + program + " --help'.\n");
            EXPECT_EQ(run.out, "");
        } else {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.out, ReadFile(TestData("threshold_demo.csv")));
        }
        EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "a file was made";
    }
}

// Standard output that cannot be written (a full disk) fails the command, once said.
TEST_F(CliCommandLineTest, AWriteErrorOnStandardOutputIsAnError) {
    const std::string full = m_dir.File("full");
    if (::mknod(full.c_str(), S_IFCHR | 0600, ::makedev(1, 7)) != 0) {
        GTEST_SKIP() << "making a device node needs root";
    }
    StartMeter();
    const std::vector<std::vector<std::string>> cases = {
        {"--port", "/dev/ttyUSB3", "ports"},
        {"--version"},
        {"--help"},
        WithMeterPort({"probe"}),
        WithMeterPort({"upload-thresholds", "--csv", "-"}),
    };
    for (const std::vector<std::string>& args : cases) {
        std::string command = "'" + CliBinary() + "'";
        for (const std::string& arg : args) {
            command += " '" + arg + "'";
        }
        const std::string err = m_dir.File("err");
        command += " >'" + full + "' 2>'" + err + "' </dev/null";
        SCOPED_TRACE(command);
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        const std::string said = ReadFile(err);
        std::vector<std::string> lines = Lines(said);
        // The failure is the last word, but for the note of the library entry the upload is in.
        if (!lines.empty() &&
            lines.back().rfind("lumaro-cli: kept in the library as entry ", 0) == 0) {
            lines.pop_back();
        }
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find("standard output: No space left on device"), std::string::npos)
            << said;
        int told = 0;
        for (const std::string& line : lines) {
            told += line.find("standard output") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(told, 1) << said;
        ExpectOnlyProgramLines(said);
    }
}

// -q: nothing on stderr when all goes well; the errors still when it does not.
TEST_F(CliCommandLineTest, QuietSaysOnlyWhatWentWrong) {
    StartMeter();
    const std::string csv = m_dir.File("power.csv");
    for (const std::vector<std::string>& args :
         {WithMeterPort({"-q", "upload-power", "--csv", csv, "--pdf", m_dir.File("power.pdf")}),
          WithMeterPort({"--quiet", "upload-thresholds", "--csv", m_dir.File("t.csv")}),
          WithMeterPort(
              {"-q", "set-threshold", "4", "5", "1", "0.5", "-8", "-24", "-27", "2", "-6", "-8"}),
          WithMeterPort({"-q", "write-thresholds", "--csv", m_dir.File("t.csv")}),
          std::vector<std::string>{"-q", "report", "--csv", csv, "--pdf", m_dir.File("r.pdf")}}) {
        const CliRunResult run = RunCliProcess(args);
        SCOPED_TRACE(Joined(args));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
    }
    const CliRunResult failed =
        RunCliProcess({"-q", "--port", m_dir.File("ttyUSB7"), "upload-power", "--csv", csv});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err,
              "lumaro-cli: Please check USB connection or state of meter!\n"
              "lumaro-cli: " +
                  m_dir.File("ttyUSB7") + " does not exist.\n");
}

// What a job says by kind: without -q every note, success and failure; with -q exactly its
// failures, the status-line texts that tell of one included, and none of its notes or successes.
TEST_F(CliCommandLineTest, QuietKeepsAJobsFailuresAndDropsItsNotes) {
    const std::string csv = m_dir.File("kinds.csv");
    const std::string demoSets = TestData("threshold_demo.csv");
    const std::string checkMeter = "lumaro-cli: Please check the USB connection or the meter!\n";
    const std::string interrupted = "lumaro-cli: Data is interrupted,please upload again!\n";
    auto fault = [](SimFault kind, int after) {
        SimOptions options;
        options.fault = kind;
        options.faultAfter = after;
        return options;
    };
    const struct {
        const char* name;
        MeterImage image;
        SimOptions options;
        std::vector<std::string> args;
        int exitCode;
        std::vector<std::string> notes;  // said without -q only
        std::string quietErr;            // all that -q says
    } cases[] = {
        {"power upload done",
         MeterImage::WithRecords(3),
         {},
         {"upload-power", "--csv", csv},
         0,
         {"3 records in the meter", "Data preparing……", "record 3 of 3",
          "Upload all the data successfully!"},
         ""},
        {"power count unanswered",
         MeterImage::Demo(),
         fault(SimFault::Silent, 1),
         {"upload-power", "--csv", csv},
         1,
         {},
         checkMeter},
        {"power index refused",
         MeterImage::WithRecords(3),
         fault(SimFault::BadHeaderBoth, 2),
         {"upload-power", "--csv", csv},
         1,
         {"3 records in the meter", "Data preparing……"},
         checkMeter + interrupted},
        {"power records cut short",
         MeterImage::WithRecords(60),
         fault(SimFault::UnplugAfter, 100),
         {"upload-power", "--csv", csv},
         1,
         {"60 records in the meter", "Data preparing……"},
         checkMeter + interrupted +
             "lumaro-cli: the upload broke off; the 38 records read so far "
             "are saved in " +
             csv + "\n"},
        {"power meter empty",
         MeterImage::WithRecords(0),
         {},
         {"upload-power", "--csv", csv},
         1,
         {"0 records in the meter"},
         "lumaro-cli: No Data\n"},
        {"threshold upload done",
         MeterImage::Demo(),
         {},
         {"upload-thresholds", "--csv", csv},
         0,
         {"set 10 of 10", "Upload all the data successfully!",
          "set 4, 1310nm: the limits are not Pass > Warn > Fail"},
         ""},
        {"threshold set refused",
         MeterImage::Demo(),
         fault(SimFault::BadHeaderBoth, 3),
         {"upload-thresholds", "--csv", csv},
         1,
         {},
         checkMeter + interrupted},
        {"set done",
         MeterImage::Demo(),
         {},
         {"set-threshold", "4", "5", "1", "0.5", "-8", "-24", "-27", "2", "-6", "-8"},
         0,
         {"Set No. 4 threshold successfully"},
         ""},
        {"set unanswered",
         MeterImage::Demo(),
         fault(SimFault::Silent, 1),
         {"set-threshold", "2", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
         1,
         {},
         checkMeter},
        {"write done",
         MeterImage::Demo(),
         {},
         {"write-thresholds", "--csv", demoSets},
         0,
         {"Writing set 0...", "Writing set 9...", "set 10 of 10",
          "Sets 0 to 9 were written and confirmed.",
          "all ten sets of " + demoSets + " were written"},
         ""},
        {"write unconfirmed",
         MeterImage::Demo(),
         fault(SimFault::Silent, 1 + 3),
         {"write-thresholds", "--csv", demoSets},
         1,
         {"Writing set 0...", "Writing set 3..."},
         checkMeter +
             "Sets 0 to 2 were written and confirmed; set 3 was sent but not confirmed; sets 4 "
             "to 9 were not sent.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool quiet : {false, true}) {
            StartMeter(c.image, c.options);
            std::vector<std::string> args = WithMeterPort(c.args);
            if (quiet) {
                args.insert(args.begin(), "-q");
            }
            const CliRunResult run = RunCliProcess(args);
            SCOPED_TRACE(Joined(args));
            EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
            if (quiet) {
                EXPECT_EQ(run.err, c.quietErr);
                continue;
            }
            for (const std::string& note : c.notes) {
                EXPECT_NE(run.err.find("lumaro-cli: " + note + "\n"), std::string::npos)
                    << note << " in:\n"
                    << run.err;
            }
            EXPECT_NE(run.err.find(c.quietErr), std::string::npos) << run.err;
        }
    }
}

// The progress lines on a stderr that is no terminal: one at each tenth of the way, ten for ten
// sets, counting what is done ("set 10 of 10" after the last), none before anything was done.
TEST_F(CliCommandLineTest, ProgressLinesCountTheTenthsDone) {
    const auto counted = [](const char* unit, int step, int total) {
        std::vector<std::string> lines;
        for (int done = step; done <= total; done += step) {
            lines.push_back("lumaro-cli: " + std::string(unit) + " " + std::to_string(done) +
                            " of " + std::to_string(total));
        }
        return lines;
    };
    const struct {
        const char* name;
        MeterImage image;
        std::vector<std::string> args;
        std::vector<std::string> progress;
    } cases[] = {
        {"ten sets read",
         MeterImage::Demo(),
         {"upload-thresholds", "--csv", m_dir.File("t.csv")},
         counted("set", 1, 10)},
        {"ten sets written",
         MeterImage::Demo(),
         {"write-thresholds", "--csv", TestData("threshold_demo.csv")},
         counted("set", 1, 10)},
        {"forty records",
         MeterImage::WithRecords(40),
         {"upload-power", "--csv", m_dir.File("p.csv")},
         counted("record", 4, 40)},
        {"five records",
         MeterImage::WithRecords(5),
         {"upload-power", "--csv", m_dir.File("p.csv")},
         counted("record", 1, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartMeter(c.image);
        const CliRunResult run = RunCliProcess(WithMeterPort(c.args));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::vector<std::string> progress;
        for (const std::string& line : Lines(run.err)) {
            const size_t of = line.find(" of ");
            if ((line.rfind("lumaro-cli: set ", 0) == 0 ||
                 line.rfind("lumaro-cli: record ", 0) == 0) &&
                of != std::string::npos &&
                line.find_first_not_of("0123456789", of + 4) == std::string::npos) {
                progress.push_back(line);
            }
        }
        EXPECT_EQ(progress, c.progress) << run.err;
    }
}

// Run without a login session (no XDG_RUNTIME_DIR, as root from cron): every command that makes
// Qt start, the PDF ones too, says nothing of Qt's own.
TEST_F(CliCommandLineTest, NoQtStartUpNoise) {
    StartMeter();
    const std::string csv = m_dir.File("power.csv");
    const std::string noSession = "env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM";
    for (const std::vector<std::string>& args :
         {WithMeterPort({"upload-power", "--csv", csv, "--pdf", m_dir.File("a.pdf")}),
          std::vector<std::string>{"report", "--csv", csv, "--pdf", m_dir.File("b.pdf")},
          WithMeterPort({"probe"}), std::vector<std::string>{"--demo", "ports"}}) {
        const CliRunResult run = RunCliProcess(args, noSession);
        SCOPED_TRACE(Joined(args));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err.find("QStandardPaths"), std::string::npos) << run.err;
        ExpectOnlyProgramLines(run.err);
    }
}

// A cable pulled part way: the records read so far are saved, and the program says how many and
// where, as after Ctrl+C.
TEST_F(CliCommandLineTest, APulledCableSaysWhatWasSaved) {
    SimOptions options;
    options.fault = SimFault::UnplugAfter;
    options.faultAfter = 100;  // the count, the index and its sixty reads, then 38 records
    StartMeter(MeterImage::WithRecords(60), options);
    const std::string csv = m_dir.File("cut.csv");
    const CliRunResult run = RunCliProcess(WithMeterPort({"upload-power", "--csv", csv}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("lumaro-cli: the upload broke off; the 38 records read so far are "
                           "saved in " +
                           csv + "\n"),
              std::string::npos)
        << run.err;
    ExpectOnlyProgramLines(run.err);
    const std::vector<std::string> rows = Lines(ReadFile(csv));
    ASSERT_GT(rows.size(), 38u);
}

// Every help text fits an 80-column terminal.
TEST(HelpTexts, FitEightyColumns) {
    for (const char* program : {"lumaro", "lumaro-cli", "lumaro-metersim"}) {
        SCOPED_TRACE(program);
        const ProgramRun run = RunProgram(QString::fromLatin1(program), {"--help"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_FALSE(run.out.empty());
        for (const std::string& line : Lines(run.out)) {
            EXPECT_LE(QString::fromStdString(line).size(), 80) << line;
        }
    }
}

// The three programs read their options alike, with one parser: a usage error is one line, the
// pointer to --help and exit 2; -h and -V in their short and long forms; a value is taken whole
// whatever it starts with; "--" ends the options; each option at most once.
TEST(OptionParsing, AllThreeProgramsReadTheirOptionsAlike) {
    struct Case {
        const char* program;
        QStringList args;
        int status;
        std::string out;  // "Usage: " for the help, whose start is checked
        std::string err;  // the line after "program: ", the pointer to --help after it
    };
    const std::string version = std::string(" ") + LUMARO_VERSION + "\n";
    const Case cases[] = {
        {"lumaro", {"--bogus"}, 2, "", "unknown option '--bogus'"},
        {"lumaro-cli", {"--bogus", "ports"}, 2, "", "unknown option '--bogus'"},
        {"lumaro-metersim", {"--bogus"}, 2, "", "unknown option '--bogus'"},
        {"lumaro", {"-x"}, 2, "", "unknown option '-x'"},
        {"lumaro-cli", {"-x", "ports"}, 2, "", "unknown option '-x'"},
        {"lumaro-metersim", {"-x"}, 2, "", "unknown option '-x'"},
        {"lumaro", {"--demo=yes"}, 2, "", "--demo takes no value"},
        {"lumaro-metersim", {"--log=yes"}, 2, "", "--log takes no value"},
        {"lumaro", {"--trace"}, 2, "", "--trace needs a value"},
        {"lumaro-metersim", {"--fault"}, 2, "", "--fault needs a value"},
        {"lumaro", {"--trace", "a", "--trace", "b"}, 2, "", "--trace is given twice"},
        {"lumaro-cli", {"--trace", "a", "--trace", "b", "ports"}, 2, "", "--trace is given twice"},
        {"lumaro-metersim",
         {"--fault", "echo", "--fault", "echo"},
         2,
         "",
         "--fault is given twice"},
        // The checks lumaro and lumaro-cli share.
        {"lumaro", {"--port="}, 2, "", "--port needs a device path"},
        {"lumaro-cli", {"--port=", "ports"}, 2, "", "--port needs a device path"},
        {"lumaro", {"--trace="}, 2, "", "--trace needs a file name"},
        {"lumaro-cli", {"--trace=", "ports"}, 2, "", "--trace needs a file name"},
        {"lumaro",
         {"--demo", "--port", "/dev/null"},
         2,
         "",
         "--demo and --port cannot be used together"},
        // A value that looks like an option is the value.
        {"lumaro",
         {"--tab", "-h", "--screenshot", "x.png"},
         2,
         "",
         "--tab needs threshold, power or acceptance"},
        {"lumaro-cli", {"--port", "-V", "--", "ports"}, 0, "-V\n", ""},
        {"lumaro-metersim", {"--fault", "-h"}, 2, "", "unknown fault: -h"},
        // After "--" nothing is an option.
        {"lumaro",
         {"--", "--demo"},
         2,
         "",
         "unexpected argument '--demo': a table file's name ends in .csv"},
        {"lumaro-cli", {"--", "--demo"}, 2, "", "unknown command '--demo'"},
        {"lumaro-metersim", {"--", "--log"}, 2, "", "unexpected argument '--log'"},
        // Help and version, short, long and shortened.
        {"lumaro", {"-h"}, 0, "Usage: ", ""},
        {"lumaro", {"--he"}, 0, "Usage: ", ""},
        {"lumaro-metersim", {"-h"}, 0, "Usage: ", ""},
        {"lumaro-metersim", {"--he"}, 0, "Usage: ", ""},
        {"lumaro", {"-V"}, 0, "lumaro" + version, ""},
        {"lumaro", {"--version"}, 0, "lumaro" + version, ""},
        {"lumaro-cli", {"-V"}, 0, "lumaro-cli" + version, ""},
        {"lumaro-metersim", {"-V"}, 0, "lumaro-metersim" + version, ""},
        {"lumaro-metersim", {"--version"}, 0, "lumaro-metersim" + version, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.args.join(QLatin1Char(' ')).toStdString());
        const ProgramRun run = RunProgram(QString::fromLatin1(c.program), c.args);
        EXPECT_EQ(run.exitCode, c.status) << run.err;
        if (c.out == "Usage: ") {
            EXPECT_EQ(run.out.rfind("Usage: " + std::string(c.program) + " [", 0), 0u) << run.out;
        } else {
            EXPECT_EQ(run.out, c.out);
        }
        const std::string program = c.program;
        EXPECT_EQ(run.err, c.err.empty()
                               ? std::string()
                               : program + ": " + c.err + "\nTry '" + program + " --help'.\n");
    }
}

// The options a --help lists after its heading: "--port", "-h", "--help", ... of each line that
// starts with an option, up to the next empty line.
std::set<std::string> HelpOptions(const std::string& help, const std::string& heading) {
    std::set<std::string> options;
    const size_t start = help.find("\n" + heading + "\n");
    if (start == std::string::npos) {
        return options;
    }
    std::istringstream in(help.substr(start + heading.size() + 2));
    for (std::string line; std::getline(in, line) && !line.empty();) {
        std::istringstream words(line);
        for (std::string word; words >> word && word[0] == '-';) {
            if (word.back() == ',') {
                word.pop_back();
            }
            options.insert(word);
        }
    }
    return options;
}

// README's table of the programs' own options says exactly what each program's --help lists:
// its rows, with "yes" in the column of each program that takes the option.
TEST(ReadmeOptions, AreWhatEachProgramTakes) {
    const std::string readme = ReadFile(TestData("../../README.md"));
    const size_t section = readme.find("## Command-line options\n");
    ASSERT_NE(section, std::string::npos);
    std::istringstream in(readme.substr(section));
    std::vector<std::string> columns;
    std::map<std::string, std::set<std::string>> listed;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("| option |", 0) != 0 && columns.empty()) {
            continue;
        }
        if (line.empty() || line[0] != '|') {
            break;
        }
        std::vector<std::string> cells;
        std::istringstream row(line.substr(1));
        for (std::string cell; std::getline(row, cell, '|');) {
            cells.push_back(cell);
        }
        if (columns.empty()) {
            columns = cells;
            continue;
        }
        for (size_t i = 1; i < cells.size() && i < columns.size(); ++i) {
            if (cells[i].find("yes") == std::string::npos) {
                continue;
            }
            // "`-q`, `--quiet`": each name between backquotes, without its value.
            for (size_t at = cells[0].find('`'); at != std::string::npos;
                 at = cells[0].find('`', cells[0].find('`', at + 1) + 1)) {
                const size_t end = cells[0].find('`', at + 1);
                const std::string name = cells[0].substr(at + 1, end - at - 1);
                listed[columns[i]].insert(name.substr(0, name.find(' ')));
            }
        }
    }
    const struct {
        const char* program;
        const char* heading;
    } programs[] = {{"lumaro", "Options:"}, {"lumaro-cli", "Options, before the command:"}};
    for (const auto& p : programs) {
        SCOPED_TRACE(p.program);
        const ProgramRun help = RunProgram(p.program, {"--help"});
        ASSERT_EQ(help.exitCode, 0);
        const std::set<std::string> options = HelpOptions(help.out, p.heading);
        EXPECT_TRUE(options.count("--version") == 1 && options.count("-V") == 1) << help.out;
        EXPECT_EQ(listed[std::string(" `") + p.program + "` "], options) << help.out;
    }
}

// lumaro with no display to open: one line that says what to use instead, exit 1, no abort; a
// platform the user chose is left to Qt, and --help needs no display.
TEST(LumaroWithoutDisplay, SaysSoInOneLine) {
    const QStringList noDisplay = {"-u", "DISPLAY",        "-u", "WAYLAND_DISPLAY",
                                   "-u", "QT_QPA_PLATFORM"};
    const ProgramRun run =
        RunCommand(QStringLiteral("env"), noDisplay + QStringList{ProgramPath("lumaro"), "--demo"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "lumaro: cannot open a display; use lumaro-cli for headless work\n");

    const ProgramRun help =
        RunCommand(QStringLiteral("env"), noDisplay + QStringList{ProgramPath("lumaro"), "--help"});
    EXPECT_EQ(help.exitCode, 0) << help.err;

    TempFolder dir;
    const QString png = QString::fromStdString(dir.File("shot.png"));
    const ProgramRun chosen =
        RunCommand(QStringLiteral("env"),
                   {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=offscreen",
                    ProgramPath("lumaro"), "--demo", "--screenshot", png});
    EXPECT_EQ(chosen.exitCode, 0) << chosen.err;
    EXPECT_FALSE(ReadFile(png.toStdString()).empty());
}

}  // namespace
