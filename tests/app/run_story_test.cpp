// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ./run without a display, as a user runs it, on the programs built beside the tests: a copy of
// the script in a folder of its own whose build/bin is the tests' programs and whose
// scripts/common.sh installs and builds nothing. The story's steps in their order, and the
// acceptance report of the demo upload against set 0 agreeing with its verdicts' file.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/pdf_text.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_files.h"

namespace {

constexpr int STORY_TIMEOUT_MS = 240000;

struct Story {
    int exitCode = -1;
    std::string out;
    std::string err;
};

Story TellStory(const TempFolder& folder) {
    namespace fs = std::filesystem;
    const char* source = std::getenv("LUMARO_SOURCE_DIR");
    const fs::path root(folder.Path());
    fs::copy_file(fs::path(source ? source : ".") / "run", root / "run");
    fs::create_directories(root / "scripts");
    WriteFile((root / "scripts/common.sh").string(),
              "lumaro_ensure_packages() { :; }\nlumaro_build() { :; }\n");
    fs::create_directories(root / "build");
    fs::create_directory_symlink(fs::absolute(ProgramPath(QString()).toStdString()),
                                 root / "build/bin");

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // What the programs keep between runs (settings, the results library) stays in the folder.
    env.remove(QStringLiteral("LUMARO_LIBRARY"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(folder.File("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(folder.File("data")));
    process.setProcessEnvironment(env);
    process.start(QString::fromStdString((root / "run").string()), {});
    process.closeWriteChannel();
    Story story;
    if (!process.waitForFinished(STORY_TIMEOUT_MS)) {
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        story.exitCode = process.exitCode();
    }
    story.out = process.readAllStandardOutput().toStdString();
    story.err = process.readAllStandardError().toStdString();
    return story;
}

// The records of an acceptance CSV: number to overall verdict.
std::map<std::string, std::string> OverallVerdicts(const std::string& csv) {
    std::map<std::string, std::string> overall;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    std::getline(lines, line);
    while (std::getline(lines, line) && line != "\r" && !line.empty()) {
        if (line.back() == '\r') {
            line.pop_back();
        }
        overall[line.substr(0, line.find(','))] = line.substr(line.rfind(',') + 1);
    }
    return overall;
}

TEST(RunStory, JudgesTheDemoUploadAgainstSetZeroAfterItsOtherSteps) {
    const TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const Story story = TellStory(folder);
    ASSERT_EQ(story.exitCode, 0) << story.out << story.err;

    // The steps, each printed as a command, in their order; the check follows the report.
    const char* steps[] = {
        "lumaro-cli --port ",
        " upload-power --csv out/demo-power.csv --pdf out/demo-power.pdf",
        " upload-thresholds --csv out/demo-thresholds.csv --pdf out/demo-thresholds.pdf",
        " set-threshold 4 5 1 0.5 ",
        " upload-thresholds --csv out/demo-thresholds-after.csv\n",
        "lumaro-cli report --csv out/demo-power.csv --pdf out/demo-power-from-csv.pdf",
        "lumaro-cli check --csv out/demo-power.csv --thresholds out/demo-thresholds.csv --set 0 "
        "--pdf out/demo-acceptance.pdf --verdicts out/demo-acceptance.csv --company Demo\\ Fibre",
        "Checked against: Set 0\n",
        "--screenshot out/lumaro-threshold.png --tab threshold --upload",
        "--screenshot out/lumaro-power.png --tab power --upload",
        "--screenshot out/lumaro-opened.png out/demo-thresholds.csv",
        "The demo wrote:",
    };
    size_t at = 0;
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        const size_t found = story.out.find(step, at);
        ASSERT_NE(found, std::string::npos) << story.out;
        at = found;
    }
    for (const char* file :
         {"demo-power.csv", "demo-power.pdf", "demo-thresholds.csv", "demo-thresholds.pdf",
          "demo-thresholds-after.csv", "demo-power-from-csv.pdf", "demo-acceptance.pdf",
          "demo-acceptance.csv", "lumaro-threshold.png", "lumaro-power.png", "lumaro-opened.png"}) {
        SCOPED_TRACE(file);
        EXPECT_GT(std::filesystem::file_size(folder.File(std::string("out/") + file)), 0u);
        EXPECT_NE(story.out.find(std::string("  out/") + file + " "), std::string::npos);
    }

    // The summary printed counts what the verdicts' file holds, and the exit status says so.
    const std::map<std::string, std::string> overall =
        OverallVerdicts(ReadFile(folder.File("out/demo-acceptance.csv")));
    ASSERT_FALSE(overall.empty());
    std::map<std::string, int> count;
    for (const auto& [number, verdict] : overall) {
        ++count[verdict];
    }
    const int failing = count["Fail"] + count["High"];
    char result[200];
    std::snprintf(result, sizeof result,
                  "\n%d of %zu readings pass (%.1f %%); %d warn; %d fail (%d too weak, %d too "
                  "strong)",
                  count["Pass"], overall.size(), 100.0 * count["Pass"] / double(overall.size()),
                  count["Warn"], failing, count["Fail"], count["High"]);
    EXPECT_NE(story.out.find(result), std::string::npos) << result << "\n" << story.out;
    EXPECT_NE(story.out.find(failing > 0 ? "check's exit status 3: a reading fails."
                                         : "check's exit status 0: no reading fails."),
              std::string::npos);

    // The report: its header, set 0's limits, the rule, and every record's overall verdict.
    const std::string pdf = folder.File("out/demo-acceptance.pdf");
    const int pages = std::stoi(PdfInfo(pdf, "Pages"));
    std::string text;
    for (int page = 1; page <= pages; ++page) {
        text += PdfText(pdf, page);
    }
    for (const char* part :
         {"Acceptance Report", "Company Name:Demo Fibre Networks", "Checked against: Set 0",
          "1490 nm Pass -8.00 / Warn -24.00 / Fail -27.00 dBm",
          "Pass: Warn \u2264 level \u2264 Pass. Warn: Fail \u2264 level < Warn.",
          "Fail: below Fail or LO. High: above Pass or HI."}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
    static const std::regex row(R"(^\s*(\d+)\s{2,}.*\s(\S+)\s*$)");
    std::map<std::string, std::string> printed;
    std::istringstream lines(text);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_match(line, match, row)) {
            printed[match[1]] = match[2];
        }
    }
    EXPECT_EQ(printed, overall);
}

}  // namespace
