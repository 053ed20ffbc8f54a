// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli check, presets and upload-power with limits, run as real processes over the golden
// files: every verdict, every exit status, and nothing written when the input is bad.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_files.h"

namespace {

class CliCheckTest : public testing::Test {
  protected:
    std::string PathOf(const char* name) const { return m_dir.filePath(name).toStdString(); }
    std::string Pdf() const { return PathOf("acceptance.pdf"); }
    std::string Verdicts() const { return PathOf("verdicts.csv"); }
    // Hidden entries are listed too, so a leftover dot file also counts as something written. The
    // dot and dot-dot entries are left out, which makes an untouched folder give an empty list.
    QStringList Entries() const {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // lumaro-cli check with args, where POWER stands for power_verdicts.csv, SETS for
    // threshold_demo.csv, DATA/NAME for that golden file, PDF and VERDICTS for the files it writes.
    CliRunResult Check(const std::vector<std::string>& args) const {
        // The command name goes first, so an option that must stand before it, such as -q, cannot
        // be passed through here; those tests call RunCliProcess themselves.
        std::vector<std::string> run = {"check"};
        for (const std::string& arg : args) {
            if (arg == "POWER") {
                run.push_back(TestData("power_verdicts.csv"));
            } else if (arg == "SETS") {
                run.push_back(TestData("threshold_demo.csv"));
            } else if (arg == "PDF") {
                run.push_back(Pdf());
            } else if (arg == "VERDICTS") {
                run.push_back(Verdicts());
            } else if (arg.rfind("DATA/", 0) == 0) {
                // The five characters of "DATA/" are cut off: "DATA/power_warn.csv" becomes the
                // path of power_warn.csv among the golden files.
                run.push_back(TestData(arg.substr(5)));
            } else {
                run.push_back(arg);
            }
        }
        return RunCliProcess(run);
    }

    // Made anew for each test and removed with its contents when the fixture is destroyed, so no
    // test sees another's files.
    QTemporaryDir m_dir;
};

// One row of the results table. The arguments are put together as the power file, then the limits,
// then the extra options.
struct StatusCase {
    const char* name;
    // The bare name of a golden file; the test puts DATA/ in front of it.
    const char* power;
    std::vector<std::string> limits;  // what stands for LIMITS
    std::vector<std::string> more;
    int status;
    const char* summary;  // the result line
};

class CliCheckStatusTest : public CliCheckTest, public testing::WithParamInterface<StatusCase> {};

// The result line and the exit status: 0 when nothing fails, 3 for a Fail or a High, and with
// --strict for a Warn too.
TEST_P(CliCheckStatusTest, SaysTheResultAndExitsByIt) {
    const StatusCase& c = GetParam();
    std::vector<std::string> args = {"--csv", std::string("DATA/") + c.power};
    args.insert(args.end(), c.limits.begin(), c.limits.end());
    args.insert(args.end(), c.more.begin(), c.more.end());
    const CliRunResult run = Check(args);
    EXPECT_EQ(run.exitCode, c.status) << run.err;
    // The newlines on both sides make the whole line match: "2 of 4" cannot be found inside "12 of
    // 4", and a missing or extra "relative, not judged" ending fails the case.
    EXPECT_NE(run.out.find(std::string("\n") + c.summary + "\n"), std::string::npos) << run.out;
    // The summary belongs on standard output, and no report is asked for here, so nothing is due
    // on the error stream.
    EXPECT_EQ(run.err, "");
}

const std::vector<std::string> SET_0 = {"--thresholds", "SETS", "--set", "0"};

// The counts add up to the file's readings: 4 pass, 2 warn, 6 fail and 1 relative make 13, and 4
// of 13 is 30.8 %. A relative reading is not judged but stays in the total, which is why
// PassStrict shows 2 of 3 with nothing failing. The gpon-c+ limits at 1490 nm lie 3 dB lower than
// set 0's for Warn and Fail, so a reading of -27.01 dBm fails against set 0 but only warns with
// that preset. WarnAlone and WarnStrict print the same line and differ in the status alone.
INSTANTIATE_TEST_SUITE_P(
    Golden, CliCheckStatusTest,
    testing::Values(
        StatusCase{"EveryVerdict",
                   "power_verdicts.csv",
                   SET_0,
                   {},
                   3,
                   "4 of 13 readings pass (30.8 %); 2 warn; 6 fail (4 too weak, 2 too strong); 1 "
                   "relative, not judged"},
        StatusCase{"EveryVerdictPresetCPlus",
                   "power_verdicts.csv",
                   {"--preset", "gpon-c+"},
                   {},
                   3,
                   "5 of 13 readings pass (38.5 %); 3 warn; 4 fail (2 too weak, 2 too strong); 1 "
                   "relative, not judged"},
        StatusCase{"WarnAlone",
                   "power_warn.csv",
                   SET_0,
                   {},
                   0,
                   "2 of 4 readings pass (50.0 %); 2 warn; 0 fail (0 too weak, 0 too strong)"},
        StatusCase{"WarnStrict",
                   "power_warn.csv",
                   SET_0,
                   {"--strict"},
                   3,
                   "2 of 4 readings pass (50.0 %); 2 warn; 0 fail (0 too weak, 0 too strong)"},
        StatusCase{"PassStrict",
                   "power_pass.csv",
                   SET_0,
                   {"--strict"},
                   0,
                   "2 of 3 readings pass (66.7 %); 0 warn; 0 fail (0 too weak, 0 too strong); 1 "
                   "relative, not judged"},
        StatusCase{"WarnPresetBPlus",
                   "power_warn.csv",
                   {"--preset", "gpon-b+"},
                   {},
                   0,
                   "2 of 4 readings pass (50.0 %); 2 warn; 0 fail (0 too weak, 0 too strong)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The summary per wavelength as the page shows it, the verdicts file byte for byte, and the
// report carrying the rule, the limits and every reading's verdict.
TEST_F(CliCheckTest, WritesTheVerdictsAndTheReport) {
    const CliRunResult run =
        Check({"--csv", "POWER", "--thresholds", "SETS", "--set", "0", "--pdf", "PDF", "--verdicts",
               "VERDICTS", "--company", "ACME Fibre", "--note", "Route 7"});
    // Stops here on another status, since everything below reads files this run should have
    // written. Status 3 still comes with both files complete: failing readings are a result, not
    // an error.
    ASSERT_EQ(run.exitCode, 3) << run.err;
    // The golden readings sit just past the limits: -27.01 is below Fail at -27.00, and -7.99 is
    // above Pass at -8.00 and so is the one High. The counts 8, 1, 2, 1 and 1 add up to 13.
    for (const char* line :
         {"Checked against: Set 0\n",
          "1490 nm Pass -8.00 / Warn -24.00 / Fail -27.00 dBm;  min -27.01 / mean -18.18 / max "
          "-7.99 dBm\n",
          "        13 readings: 8 Pass, 1 Warn, 2 Fail, 1 High, 1 no verdict (1 relative)\n"}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    }
    EXPECT_EQ(ReadFile(Verdicts()), ReadFile(TestData("acceptance_verdicts_set0.csv")));
    EXPECT_NE(run.err.find("report of 1 page written to " + Pdf()), std::string::npos) << run.err;

    const std::string text = PdfText(Pdf(), 1);
    for (const char* expected :
         {"Acceptance Report", "Company Name:ACME Fibre", "Note:Route 7",
          "Pass: Warn \u2264 level \u2264 Pass. Warn: Fail \u2264 level < Warn.",
          "Fail: below Fail or LO. High: above Pass or HI.",
          "1310 nm Pass 5.00 / Warn 1.00 / Fail 0.50 dBm", "Page 1 of 1"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    // Each record's line ends in its verdict, as the golden verdicts file holds it.
    const std::string golden = ReadFile(TestData("acceptance_verdicts_set0.csv"));
    std::istringstream lines(text);
    std::string line;
    int records = 0;
    while (std::getline(lines, line)) {
        // Lines of the page that yield no numbers, such as headings, are passed over; otherwise
        // the first number is taken as the record's number.
        const std::vector<std::string> numbers = RowNumbers(line + "\n");
        if (numbers.empty()) {
            continue;
        }
        // The line break before and the comma after pin the match to a whole first field, so
        // record 1 is not found in the line of record 11.
        const size_t at = golden.find("\r\n" + numbers.front() + ",");
        ASSERT_NE(at, std::string::npos) << line;
        // The match starts at the line break, so 2 is added to skip it. With breaks at 100 and
        // 140, the record is the 38 characters from 102.
        const std::string record = golden.substr(at + 2, golden.find("\r\n", at + 2) - at - 2);
        // The overall verdict is the last field of the record.
        const std::string verdict = record.substr(record.rfind(',') + 1);
        // Measured back from the last character that is not a space, so padding at the line's end
        // does not matter. For "Fail" ending at index 60, the four characters from 57 are
        // compared.
        EXPECT_EQ(line.substr(line.find_last_not_of(' ') + 1 - verdict.size(), verdict.size()),
                  verdict)
            << line;
        ++records;
    }
    // Without this count the loop would also pass on a page where no record line was recognised.
    EXPECT_EQ(records, 13);
}

TEST_F(CliCheckTest, VerdictsToStandardOutputAndTheSummaryToErrors) {
    // With "-" the verdicts take over standard output, so the summary moves to the error stream
    // and gets the program's prefix there.
    const CliRunResult run =
        Check({"--csv", "POWER", "--thresholds", "SETS", "--set", "0", "--verdicts", "-"});
    EXPECT_EQ(run.exitCode, 3) << run.err;
    // Equality rather than a search: one summary line mixed into the output would spoil the CSV
    // for a program reading it.
    EXPECT_EQ(run.out, ReadFile(TestData("acceptance_verdicts_set0.csv")));
    EXPECT_NE(run.err.find("lumaro-cli: Checked against: Set 0\n"), std::string::npos) << run.err;
    // The same file and preset as WarnPresetBPlus, so the status is 0; -q then leaves the error
    // stream empty by dropping the summary as well.
    const CliRunResult quiet = RunCliProcess({"-q", "check", "--csv", TestData("power_warn.csv"),
                                              "--preset", "gpon-b+", "--verdicts", "-"});
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.err, "");
}

// One row of the refusals table. Status 2 marks a command line that is wrong in itself, and 1 a
// file or limit that cannot be used.
struct RefusalCase {
    const char* name;
    std::vector<std::string> args;  // after "check", with Check's stand-ins
    int status;
    // Only the start of the error text, without the program's prefix, so a row can stop before a
    // path or a system message that varies.
    const char* message;
};

class CliCheckRefusalTest : public CliCheckTest, public testing::WithParamInterface<RefusalCase> {};

// Bad input: one clear line, the status, and not a file written.
TEST_P(CliCheckRefusalTest, SaysWhyAndWritesNothing) {
    const RefusalCase& c = GetParam();
    const CliRunResult run = Check(c.args);
    EXPECT_EQ(run.exitCode, c.status) << run.err;
    // Searching backwards from position 0 can match only at the very start, so nothing may be
    // printed before the message.
    EXPECT_EQ(run.err.rfind(std::string("lumaro-cli: ") + c.message, 0), 0u) << run.err;
    // One line, and for a usage error where to look.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), c.status == 2 ? 2 : 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, CliCheckRefusalTest,
    testing::Values(
        RefusalCase{"NoLimits",
                    {"--csv", "POWER", "--pdf", "PDF"},
                    2,
                    "check needs --thresholds FILE --set N or --preset NAME"},
        RefusalCase{"BothLimits",
                    {"--csv", "POWER", "--thresholds", "SETS", "--set", "0", "--preset", "gpon-b+"},
                    2,
                    "check: give --thresholds FILE --set N or --preset NAME, not both"},
        RefusalCase{"SetWithoutFile",
                    {"--csv", "POWER", "--set", "0"},
                    2,
                    "check: --thresholds FILE and --set N go together"},
        RefusalCase{"SetTen",
                    {"--csv", "POWER", "--thresholds", "SETS", "--set", "10", "--pdf", "PDF"},
                    2,
                    "check: the set must be a number from 0 to 9, not \"10\""},
        RefusalCase{"SetMinusOne",
                    {"--csv", "POWER", "--thresholds", "SETS", "--set", "-1", "--pdf", "PDF"},
                    2,
                    "check: the set must be a number from 0 to 9, not \"-1\""},
        RefusalCase{"UnknownPreset",
                    {"--csv", "POWER", "--preset", "gpon-x", "--pdf", "PDF"},
                    2,
                    "check: no preset \"gpon-x\"; the presets are gpon-b+, gpon-c+"},
        RefusalCase{
            "NoTable", {"--preset", "gpon-b+"}, 2, "check needs --csv FILE, a saved power table"},
        RefusalCase{"Operand",
                    {"--csv", "POWER", "--preset", "gpon-b+", "extra"},
                    2,
                    "check takes no argument: extra"},
        RefusalCase{"VerdictsOverTheTable",
                    {"--csv", "POWER", "--preset", "gpon-b+", "--verdicts", "POWER"},
                    2,
                    "check: --verdicts names a file the command also reads or writes"},
        RefusalCase{"SetNotInOrder",
                    {"--csv", "POWER", "--thresholds", "SETS", "--set", "4", "--pdf", "PDF",
                     "--verdicts", "VERDICTS"},
                    1,
                    "Cannot judge: Set 4 is not in order at 1310 nm (Pass 5.00, Warn 0.50, Fail "
                    "1.00 dBm; Pass >= Warn >= Fail is needed); nothing written"},
        RefusalCase{"PowerFileIsThresholds",
                    {"--csv", "SETS", "--preset", "gpon-b+", "--verdicts", "VERDICTS"},
                    1,
                    "Cannot read the power table "},
        RefusalCase{"ThresholdFileIsPower",
                    {"--csv", "POWER", "--thresholds", "POWER", "--set", "1", "--pdf", "PDF"},
                    1,
                    "Cannot read the threshold sets "},
        RefusalCase{"VerdictsFolderMissing",
                    {"--csv", "POWER", "--preset", "gpon-b+", "--verdicts", "/nonexistent/v.csv"},
                    1,
                    "Cannot save"}),
    [](const auto& info) { return std::string(info.param.name); });

// A power file that does not read is named with the reader's line and field.
TEST_F(CliCheckTest, BadPowerFileIsToldByLineAndField) {
    const std::string csv = PathOf("bad.csv");
    WriteFile(csv,
              ",1310nm,1310nm,1310nm,1490nm,1490nm,1550nm,1550nm\r\n"
              "NO.,REF,Power,CW/Burst,REF,Power,REF,Power\r\n"
              "1,-,2.00dBm,CW,-,-20.00dBm,-,-5.00dBm\r\n"
              "7,-,2.00dBm,CW,-,-20.00dBm,-,-5.00dBm\r\n");
    const CliRunResult run = RunCliProcess({"check", "--csv", csv, "--preset", "gpon-b+"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "lumaro-cli: Cannot read the power table " + csv +
                           ": line 4, field 1: NO. is \"7\", 2 expected\n");
}

TEST_F(CliCheckTest, PresetsListsTheirLimits) {
    const CliRunResult run = RunCliProcess({"presets"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Compared whole, so the order of the presets and the spacing count too. The two differ only
    // in Warn and Fail at 1490 nm.
    EXPECT_EQ(run.out,
              "gpon-b+\n"
              "  1310 nm Pass 5.00 / Warn 1.00 / Fail 0.50 dBm\n"
              "  1490 nm Pass -8.00 / Warn -24.00 / Fail -27.00 dBm\n"
              "  1550 nm no limit\n"
              "gpon-c+\n"
              "  1310 nm Pass 5.00 / Warn 1.00 / Fail 0.50 dBm\n"
              "  1490 nm Pass -8.00 / Warn -27.00 / Fail -30.00 dBm\n"
              "  1550 nm no limit\n");
}

// upload-power with LIMITS judges what it read as check judges the file it saved: the same
// verdicts and the same status.
TEST_F(CliCheckTest, UploadPowerJudgesWhatItRead) {
    const std::string csv = PathOf("demo.csv");
    const CliRunResult upload =
        RunCliProcess({"--demo", "upload-power", "--csv", csv, "--thresholds",
                       TestData("threshold_demo.csv"), "--set", "0", "--verdicts", Verdicts()});
    // The demo readings include failures against set 0, so the status compared below is 3 and not
    // a plain success.
    ASSERT_EQ(upload.exitCode, 3) << upload.err;
    const std::string verdicts = ReadFile(Verdicts());
    // Keeps the later comparison from passing on two empty files.
    ASSERT_FALSE(verdicts.empty());
    const std::string again = PathOf("again.csv");
    // Judges the saved table with the same limits but writes to another file, so the upload's
    // verdicts are not overwritten before they are compared.
    const CliRunResult check =
        Check({"--csv", csv, "--thresholds", "SETS", "--set", "0", "--verdicts", again});
    EXPECT_EQ(check.exitCode, upload.exitCode) << check.err;
    EXPECT_EQ(ReadFile(again), verdicts);
    // The two runs name different verdict files, so the outputs can agree only if standard output
    // does not mention that path.
    EXPECT_EQ(check.out, upload.out);

    // A wrong set is refused before the meter is asked for anything.
    const std::string none = PathOf("none.csv");
    const CliRunResult refused = RunCliProcess(
        {"--demo", "upload-power", "--csv", none, "--preset", "gpon-q", "--verdicts", Verdicts()});
    EXPECT_EQ(refused.exitCode, 2);
    // The missing table shows that no upload was saved. The verdicts file cannot show it, as the
    // first upload already made one.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(none)));
}

}  // namespace
