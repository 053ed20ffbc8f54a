// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bash completions of lumaro-cli and lumaro-metersim, run in bash as the shell runs them: the
// words of the line in COMP_WORDS, the one being completed in COMP_CWORD, the offers read back
// from COMPREPLY.

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tables/table_kinds.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_files.h"

namespace {

// Each test hands a command line to Complete, which writes a short bash script, runs it in a new
// bash and returns the sorted offers to compare with a list. The script sources the completion
// found through CompletionFile, under LUMARO_COMPLETION_DIR or else in the relative folder
// "completion", and carries the words through Quoted so that bash sees them unchanged. Expected
// lists are written out by hand, except for the serial devices, read from /dev, and the console
// jobs, read from the table registry. The preset test also changes this process's environment and
// has to put PATH back for the tests after it.
std::string CompletionFile(const std::string& program) {
    const char* dir = std::getenv("LUMARO_COMPLETION_DIR");
    return std::string(dir ? dir : "completion") + "/" + program;
}

// A word as bash reads it between single quotes.
std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) {
        // Nothing can be escaped between single quotes, so a quote closes the string, adds an
        // escaped quote and opens it again: it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// What the completion of program offers for the line words, the last word being completed;
// sorted, as the shell shows them.
std::vector<std::string> Complete(const std::vector<std::string>& words) {
    const std::string program = words.front();
    // Any name other than lumaro-cli gets the metersim function, so a third program needs its own
    // case here.
    std::string function = program == "lumaro-cli" ? "_lumaro_cli" : "_lumaro_metersim";
    // The two exit codes tell failures apart: 3 when sourcing the file fails, 4 when the file
    // loads but registers no completion for the program.
    std::string script = "source " + Quoted(CompletionFile(program)) + " || exit 3\n";
    script += "complete -p " + program + " >/dev/null || exit 4\n";
    script += "COMP_WORDS=(";
    for (const std::string& word : words) {
        // The quotes also keep an empty last word as an element of the array; unquoted it would
        // vanish and COMP_CWORD would point past the end.
        script += Quoted(word) + " ";
    }
    // Bash counts from 0 with the program itself first, so {"lumaro-cli", "up"} gives
    // COMP_CWORD=1. The list must hold at least the program's name.
    script += ")\nCOMP_CWORD=" + std::to_string(words.size() - 1) + "\n";
    // The script ends with the status of printf, so what the completion function returns is not
    // checked. With no offers printf still prints one empty line, which the loop below drops.
    script += function + "\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n";
    const ProgramRun run = RunCommand(
        QStringLiteral("bash"), {"--norc", "--noprofile", "-c", QString::fromStdString(script)});
    // These are EXPECT and not ASSERT because a fatal assertion cannot be used in a function that
    // returns a value; after a failure the offers read so far are still returned.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Whatever a completion prints to stderr would land in the line the user is typing, so even a
    // successful run must be silent there.
    EXPECT_EQ(run.err, "");
    std::vector<std::string> offers;
    std::string line;
    for (const char c : run.out) {
        if (c == '\n') {
            if (!line.empty()) {
                offers.push_back(line);
            }
            line.clear();
        } else {
            line += c;
        }
    }
    // The order is by byte, and the expected lists must follow it: '-' comes before '0', so
    // bad-header-both precedes bad-header0. Duplicates are kept, so an option offered twice fails
    // the comparison.
    std::sort(offers.begin(), offers.end());
    return offers;
}

using Offers = std::vector<std::string>;

// The serial devices this machine has, as --port offers them.
Offers SerialDevices(const std::string& beginning) {
    Offers devices;
    // With an error code, a /dev that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/dev", ignored)) {
        const std::string name = entry.path().filename().string();
        const std::string path = entry.path().string();
        for (const char* kind : {"ttyUSB", "ttyACM", "ttyS"}) {
            // rfind from position 0 tests for a prefix. The kind is matched against the bare name
            // and beginning against the whole path, so "/dev/ttyS1" takes in /dev/ttyS10 as well.
            if (name.rfind(kind, 0) == 0 && path.rfind(beginning, 0) == 0) {
                devices.push_back(path);
                break;
            }
        }
    }
    // A directory is listed in no particular order, while Complete returns its offers sorted.
    std::sort(devices.begin(), devices.end());
    return devices;
}

// An empty list of offers is a check too: free text and numbers get no suggestions, and "-8" after
// set-threshold 4 is not taken for the start of an option. A lone "=" stands as its own word
// because bash splits --port=/dev/ttyUSB0 there into three words.
TEST(CliCompletion, CommandsAndOptionsOfLumaroCli) {
    const struct {
        std::vector<std::string> words;
        Offers offers;
    } cases[] = {
        {{"lumaro-cli", ""},
         {"check", "library", "ports", "presets", "probe", "report", "set-threshold",
          "upload-power",
          "upload-thresholds", "write-thresholds"}},
        {{"lumaro-cli", "up"}, {"upload-power", "upload-thresholds"}},
        {{"lumaro-cli", "--"},
         {"--demo", "--help", "--library", "--no-library", "--port", "--quiet", "--trace",
          "--version"}},
        {{"lumaro-cli", "--library", "sqlite:x", "library", ""},
         {"check", "compare", "delete", "export", "label", "list", "name-meter", "restore",
          "show"}},
        {{"lumaro-cli", "library", "export", "3", "--"}, {"--pdf"}},
        {{"lumaro-cli", "library", "compare", "3", "4", "--"}, {"--drop"}},
        {{"lumaro-cli", "library", "label", "3", "--r"}, {"--reading"}},
        {{"lumaro-cli", "library", "label", "3", "--reading", ""}, {}},
        {{"lumaro-cli", "library", "list", "--k"}, {"--kind"}},
        {{"lumaro-cli", "library", "list", "--kind", ""}, {"power", "thresholds"}},
        {{"lumaro-cli", "library", "show", "3", "--"}, {"--csv"}},
        {{"lumaro-cli", "-q", "--port", "/dev/ttyUSB0", "--trace", "t.trace", "pro"}, {"probe"}},
        {{"lumaro-cli", "--port", "=", "/dev/ttyUSB0", "w"}, {"write-thresholds"}},
        {{"lumaro-cli", "upload-power", "--"},
         {"--company", "--csv", "--help", "--note", "--pdf", "--preset", "--set", "--strict",
          "--thresholds", "--user", "--verdicts"}},
        {{"lumaro-cli", "check", "--set", ""}, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {{"lumaro-cli", "--demo", "upload-thresholds", "--csv", "t.csv", "--p"}, {"--pdf"}},
        {{"lumaro-cli", "report", ""},
         {"--company", "--csv", "--help", "--note", "--pdf", "--user"}},
        {{"lumaro-cli", "write-thresholds", "--"}, {"--csv", "--help"}},
        {{"lumaro-cli", "upload-power", "--note", ""}, {}},
        {{"lumaro-cli", "set-threshold", "4", ""}, {}},
        {{"lumaro-cli", "set-threshold", "4", "-8"}, {}},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const std::string& word : c.words) {
            line += word + " ";
        }
        SCOPED_TRACE(line);
        EXPECT_EQ(Complete(c.words), c.offers);
    }
}

// Every console job of every table in the registry is a command the completion offers, with the
// options the job takes.
TEST(CliCompletion, EveryTablesConsoleJobsWithTheirOptions) {
    // The lookup goes one way, from job to command. Commands that belong to no table, such as
    // ports, are covered by the fixed list in the test above.
    const Offers commands = Complete({"lumaro-cli", ""});
    for (const TableKind* kind : TableKinds()) {
        for (const ConsoleJob& job : kind->consoleJobs) {
            SCOPED_TRACE(job.name);
            EXPECT_NE(std::find(commands.begin(), commands.end(), job.name), commands.end());
            Offers options;
            // There is no default: a kind of options added later leaves the list empty and is
            // compared as such until it gets a case.
            switch (job.options) {
                case ConsoleJobOptions::UploadTargets:
                    options = {"--company", "--csv", "--help", "--note", "--pdf", "--user"};
                    break;
                // A check takes the same options as a judged upload: the six of UploadTargets and
                // five more for judging.
                case ConsoleJobOptions::JudgedUpload:
                case ConsoleJobOptions::Check:
                    options = {"--company",    "--csv",    "--help",    "--note",
                               "--pdf",        "--preset", "--set",     "--strict",
                               "--thresholds", "--user",   "--verdicts"};
                    break;
                case ConsoleJobOptions::SavedTable:
                    options = {"--csv", "--help"};
                    break;
                case ConsoleJobOptions::None:
                case ConsoleJobOptions::Numbers:
                    options = {"--help"};
                    break;
            }
            EXPECT_EQ(Complete({"lumaro-cli", job.name, "--"}), options);
        }
    }
}

TEST(CliCompletion, PortOffersSerialDevicesAndFileOptionsOfferFiles) {
    EXPECT_EQ(Complete({"lumaro-cli", "--port", ""}), SerialDevices("/dev/"));
    EXPECT_EQ(Complete({"lumaro-cli", "--port", "/dev/ttyS"}), SerialDevices("/dev/ttyS"));
    EXPECT_EQ(Complete({"lumaro-cli", "--port", "=", "/dev/ttyS1"}), SerialDevices("/dev/ttyS1"));

    TempFolder dir;
    // The space in the name shows that an offer stays in one piece, since Complete splits the
    // output only at line ends.
    WriteFile(dir.File("site 12.csv"), "");
    WriteFile(dir.File("site 12.pdf"), "");
    WriteFile(dir.File("other.csv"), "");
    std::filesystem::create_directory(dir.File("sites"));
    // Files are not filtered by their extension: --csv offers the PDF and the folder too. The
    // space sorts before 's', which puts "sites" last.
    const Offers site = {dir.File("site 12.csv"), dir.File("site 12.pdf"), dir.File("sites")};
    EXPECT_EQ(Complete({"lumaro-cli", "upload-power", "--csv", dir.File("site")}), site);
    EXPECT_EQ(Complete({"lumaro-cli", "report", "--csv", "x.csv", "--pdf", dir.File("site")}),
              site);
    EXPECT_EQ(Complete({"lumaro-cli", "--trace", dir.File("o")}), Offers{dir.File("other.csv")});
    EXPECT_EQ(Complete({"lumaro-metersim", "--replay", dir.File("o")}),
              Offers{dir.File("other.csv")});
}

// --preset offers the names lumaro-cli presets lists: the program's own, and a user's.
TEST(CliCompletion, PresetOffersThePresetsNames) {
    TempFolder home;
    std::filesystem::create_directories(home.File("lumaro/presets"));
    WriteFile(home.File("lumaro/presets/gpon-x.csv"),
              ",1310nm,1310nm,1310nm,1490nm,1490nm,1490nm,1550nm,1550nm,1550nm\r\n"
              "NO.,PASS,WARN,FAIL,PASS,WARN,FAIL,PASS,WARN,FAIL\r\n0,,,,,,,,,\r\n");
    const char* bin = std::getenv("LUMARO_BIN_DIR");
    // The folder of the built programs goes first, so that a lumaro-cli found through PATH is the
    // one under test and not an installed one.
    const std::string path = std::string(bin ? bin : "bin") + ":" + std::getenv("PATH");
    // Copied into a string before setenv, which may invalidate the pointer getenv returned.
    const std::string oldPath = std::getenv("PATH");
    setenv("PATH", path.c_str(), 1);
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas between the braces; a list of one name needs none.
    EXPECT_EQ(Complete({"lumaro-cli", "check", "--preset", "gpon"}),
              (Offers{"gpon-b+", "gpon-c+", "gpon-x"}));
    EXPECT_EQ(Complete({"lumaro-cli", "upload-power", "--preset", "=", "gpon-c"}),
              Offers{"gpon-c+"});
    setenv("PATH", oldPath.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
}

TEST(CliCompletion, OptionsAndNamedValuesOfLumaroMetersim) {
    const struct {
        std::vector<std::string> words;
        Offers offers;
    } cases[] = {
        {{"lumaro-metersim", "--f"}, {"--fault", "--fault-after"}},
        {{"lumaro-metersim", "--fault", "un"}, {"unplug", "unplug-after-reply"}},
        {{"lumaro-metersim", "--fault", "=", "bad-header"},
         {"bad-header-both", "bad-header0", "bad-header1"}},
        {{"lumaro-metersim", "--delivery", ""}, {"chunked", "instant", "paced"}},
        {{"lumaro-metersim", "--image", "e"}, {"empty"}},
        {{"lumaro-metersim", "--fault-after", ""}, {}},
        {{"lumaro-metersim", "--image", "demo", "--re"}, {"--replay"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.back());
        EXPECT_EQ(Complete(c.words), c.offers);
    }
    // Only the number of options is held here, so adding or removing one means changing it.
    EXPECT_EQ(Complete({"lumaro-metersim", "--"}).size(), 12u);
}

}  // namespace
