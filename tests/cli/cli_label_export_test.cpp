// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli library export with the readings' labels, run as a real process over a real SQLite
// library: labels set with library label print in the report's last column, an entry without
// them prints its report as ever, and the table's CSV stays the table's.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <sstream>
#include <string>
#include <vector>

#include "library/library_store.h"
#include "library/library_url.h"
#include "tests/cli/cli_run.h"
#include "tests/support/pdf_text.h"
#include "tests/support/qt_test_environment.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_files.h"

namespace {

// Two entries are stored in this process through LibraryStore, then the separate program labels,
// exports and shows them, and its PDF and CSV output is read back. SetUp fills m_url and m_ids, on
// which Cli and Exported depend; the SQLite file is all that the two processes share. The first
// entry gets the labels and the second stays without them for comparison. GoogleTest takes
// ownership of the environment, and the pointer is kept only so that its registration runs before
// main.
const ::testing::Environment* const g_qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<QCoreApplication>);

// The label test expects the printed row numbers 1 to 3, so a change here changes what it must
// expect.
constexpr int READINGS = 3;

class CliLabelExportTest : public testing::Test {
  protected:
    // A failed ASSERT here keeps the test body from running, so the body can index m_ids[0] and
    // m_ids[1] without a check.
    void SetUp() override {
        ASSERT_TRUE(m_files.Ok());
        m_url = "sqlite:" + m_files.File("library.sqlite");
        LibraryStore store(ParseLibraryUrl(QString::fromStdString(m_url)));
        ASSERT_TRUE(store.Open()) << store.Error().toStdString();
        for (int n = 0; n < 2; ++n) {
            LibraryEntry entry;
            entry.when = QDateTime::currentDateTimeUtc();
            entry.kind = QStringLiteral("power");
            entry.source = QStringLiteral("/dev/ttyUSB0");
            entry.company = QStringLiteral("Fibre & Co");
            entry.table = QByteArray::fromStdString(ReadFile(TestData("power_pass.csv")));
            entry.recordCount = entry.readCount = READINGS;
            for (int row = 0; row < READINGS; ++row) {
                // Rows are stored from 0, while --reading counts from 1: reading 3 is row 2. The
                // fill byte is row + n, so the entries differ: 0, 1, 2 in the first and 1, 2, 3 in
                // the second.
                entry.readings.push_back({row, QByteArray(30, char(row + n)), QString()});
            }
            const std::optional<qint64> id = store.Add(entry);
            ASSERT_TRUE(id) << store.Error().toStdString();
            m_ids.push_back(std::to_string(*id));
        }
    }
    CliRunResult Cli(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"--library", m_url};
        all.insert(all.end(), args.begin(), args.end());
        // A program that hangs is killed after 60 seconds and fails the test instead of stalling
        // it.
        return RunCliProcess(all, "timeout -s KILL 60");
    }
    std::string Exported(const std::string& id, const std::string& name) {
        const std::string path = m_files.File(name);
        const CliRunResult exported = Cli({"library", "export", id, "--pdf", path});
        // ASSERT cannot be used in a function that returns a value, so a failed export is recorded
        // and the reading goes on.
        EXPECT_EQ(exported.exitCode, 0) << exported.err;
        return PdfText(path, 1);
    }

    TempFolder m_files;
    std::string m_url;
    std::vector<std::string> m_ids;
};

TEST_F(CliLabelExportTest, LabelsPrintInTheirColumnAndNowhereElse) {
    // END closes the label as a marker: it is missing from the report only if the text was cut.
    // The four-byte UTF-8 character takes two UTF-16 units in a QString.
    const std::string longLabel =
        "Cabinet 12, feeder 3, splitter 1:32 port 17, \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d "
        "\xf0\x9f\x99\x82 14 rue des Tilleuls, appartement 3B, second floor END";
    for (const auto& [reading, text] :
         std::vector<std::pair<std::string, std::string>>{{"1", "ONT-4711"}, {"3", longLabel}}) {
        const CliRunResult labelled =
            Cli({"library", "label", m_ids[0], "--reading", reading, text});
        ASSERT_EQ(labelled.exitCode, 0) << labelled.err;
    }

    const std::string text = Exported(m_ids[0], "labelled.pdf");
    // The escaped bytes are the UTF-8 ellipsis that stands where the long label was cut.
    for (const char* expected : {"Optical Power Data Report", "Label", "ONT-4711", "Cabinet 12",
                                 "\xe2\x80\xa6", "2.00dBm"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    EXPECT_EQ(text.find("END"), std::string::npos) << text;
    // The row without a label has none printed: its line ends with its last level.
    EXPECT_EQ(RowNumbers(text), (std::vector<std::string>{"1", "2", "3"}));
    std::istringstream lines(text);
    bool rowTwo = false;
    for (std::string line; std::getline(lines, line);) {
        // The space after the 2 keeps a line that starts with 2.00dBm or 20 from passing for row
        // 2. Blank lines are ruled out first, as compare would throw at npos.
        if (line.find_first_not_of(' ') != std::string::npos &&
            line.compare(line.find_first_not_of(' '), 2, "2 ") == 0) {
            rowTwo = true;
            // The last 7 characters before trailing blanks are taken, the length of 2.00dBm: with
            // the last one at index 59, the piece starts at 53.
            EXPECT_EQ(line.substr(line.find_last_not_of(' ') + 1 - 7, 7), "2.00dBm") << line;
        }
    }
    // Without this the loop would pass on a report that has no row 2 at all.
    EXPECT_TRUE(rowTwo) << text;

    const std::string plain = Exported(m_ids[1], "plain.pdf");
    EXPECT_NE(plain.find("Optical Power Data Report"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("Label"), std::string::npos) << plain;

    // The table's file is as it was stored, labels or not.
    for (const std::string& id : m_ids) {
        const CliRunResult shown = Cli({"library", "show", id, "--csv", "-"});
        ASSERT_EQ(shown.exitCode, 0) << shown.err;
        EXPECT_EQ(shown.out, ReadFile(TestData("power_pass.csv"))) << id;
    }
}

}  // namespace
