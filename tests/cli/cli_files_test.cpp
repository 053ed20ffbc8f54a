// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The files lumaro-cli writes and reads, against hostile targets: what is not a file (a folder, a
// device, a pipe, a socket), a full disk, links into a read-only mount or to nowhere, another
// user's file in a shared folder, the trace and a table naming one file, and the tables a
// spreadsheet saved. Run as real processes against a simulated meter in this test.

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "sim/pty_meter.h"
#include "tests/cli/cli_run.h"
#include "tests/cli/small_disk.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_files.h"

namespace {

// Long enough for any of these runs; a run that waits on a file is killed at it.
const std::string WITHIN_A_MINUTE = "timeout -s KILL 60";
const std::string OLD_PDF = "%PDF-1.4 the report of last week\n";
const std::string OLD_CSV = "the table of last week\r\n";

uid_t NobodyUid() {
    return 65534;
}

class CliFilesTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.Ok());
        m_meter = std::make_unique<PtyMeter>(MeterImage::Demo());
        ASSERT_TRUE(m_meter->Start());
    }
    std::string File(const std::string& name) const { return m_dir.File(name); }
    CliRunResult Run(std::vector<std::string> args, const std::string& prefix = WITHIN_A_MINUTE) {
        args.insert(args.begin(), {"--port", m_meter->PortPath()});
        return RunCliProcess(args, prefix);
    }
    bool MeterWasAsked() const { return !m_meter->RequestLog().empty(); }
    static QStringList Entries(const std::string& folder) {
        return QDir(QString::fromStdString(folder))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    // The meter's port open to every user, for runs as another one.
    void OpenThePortToAll() {
        ASSERT_EQ(::chmod(m_meter->PortPath().c_str(), 0666), 0);
        ASSERT_EQ(::chmod(File("").c_str(), 0755), 0);
    }

    TempFolder m_dir;
    std::unique_ptr<PtyMeter> m_meter;
};

mode_t TypeOf(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// Makes a thing that is no file at path; false when this kind cannot be made here.
bool MakeNonFile(const std::string& kind, const std::string& path) {
    if (kind == "folder") {
        return ::mkdir(path.c_str(), 0755) == 0;
    }
    if (kind == "device") {  // a device node of the test's own, like a null device
        return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    }
    if (kind == "pipe") {
        return ::mkfifo(path.c_str(), 0666) == 0;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::strcpy(address.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);  // the socket file stays
    return bound;
}

// Item: a folder, a device, a pipe or a socket is never written into or renamed over. Each is
// refused before the meter is asked, with what it is, and stays as it was.
TEST_F(CliFilesTest, WhatIsNotAFileIsRefusedBeforeTheMeterIsAsked) {
    struct Kind {
        const char* name;
        const char* csvSays;  // after "Cannot save to PATH: "
        const char* pdfSays;  // after "Cannot write the report to PATH: "
    };
    const Kind kinds[] = {
        {"folder", "it is a folder, not a file.",
         "There is a folder of that name: it is not a file, and the PDF file cannot take its "
         "place."},
        {"device", "it is a device, not a file.",
         "There is a device of that name: it is not a file, and the PDF file cannot take its "
         "place."},
        {"pipe", "it is a pipe, not a file.",
         "There is a named pipe of that name: it is not a file, and the PDF file cannot take its "
         "place."},
        {"socket", "it is a socket, not a file.",
         "There is a socket of that name: it is not a file, and the PDF file cannot take its "
         "place."},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::string target = File(kind.name);
        if (!MakeNonFile(kind.name, target)) {
            if (::geteuid() == 0 || std::string(kind.name) != "device") {
                ADD_FAILURE() << "cannot make the " << kind.name;
            }
            continue;  // a device node needs root
        }
        const mode_t type = TypeOf(target);
        const struct {
            std::vector<std::string> args;
            bool pdf;
        } runs[] = {
            {{"upload-power", "--pdf", target}, true},
            {{"upload-thresholds", "--csv", File("ok.csv"), "--pdf", target}, true},
            {{"upload-thresholds", "--csv", target}, false},
            {{"upload-power", "--csv", target, "--pdf", File("ok.pdf")}, false},
            {{"report", "--csv", TestData("threshold_demo.csv"), "--pdf", target}, true},
        };
        for (const auto& run : runs) {
            SCOPED_TRACE(run.args.front());
            const CliRunResult result = Run(run.args);
            EXPECT_EQ(result.exitCode, 1) << result.err;
            const std::string says =
                run.pdf ? "lumaro-cli: Cannot write the report to " + target + ": " + kind.pdfSays
                        : "lumaro-cli: Cannot save to " + target + ": " + kind.csvSays;
            EXPECT_NE(result.err.find(says + "\n"), std::string::npos)
                << result.err << "\nwanted: " << says;
            EXPECT_EQ(TypeOf(target), type) << "it was replaced";
        }
        EXPECT_FALSE(MeterWasAsked());
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(File("ok.csv"))));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(File("ok.pdf"))));
}

// Item: a table to read that is not a file is refused at once, not waited on: a pipe without a
// writer would hold the program, and with it every stop signal, for ever.
TEST_F(CliFilesTest, AnInputThatIsNotAFileIsRefusedInsteadOfWaitedOn) {
    ASSERT_TRUE(MakeNonFile("pipe", File("table.fifo")));
    const bool device = MakeNonFile("device", File("table.device"));
    struct Case {
        std::string input;
        const char* kind;
    };
    std::vector<Case> cases = {{File("table.fifo"), "a pipe"}, {File(""), "a folder"}};
    if (device) {
        cases.push_back({File("table.device"), "a device"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const CliRunResult report = Run({"report", "--csv", c.input, "--pdf", File("out.pdf")});
        EXPECT_EQ(report.exitCode, 1) << report.err;
        EXPECT_NE(report.err.find("lumaro-cli: Cannot make a report of " + c.input +
                                  ": the path names " + c.kind + ", not a file\n"),
                  std::string::npos)
            << report.err;
        const CliRunResult write = Run({"write-thresholds", "--csv", c.input});
        EXPECT_EQ(write.exitCode, 1) << write.err;
        EXPECT_NE(write.err.find("lumaro-cli: " + c.input + ": the path names " + c.kind +
                                 ", not a file\n"),
                  std::string::npos)
            << write.err;
    }
    EXPECT_FALSE(MeterWasAsked());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(File("out.pdf"))));
}

// Items: on a full disk nothing is lost and nothing is claimed. The file that was there is kept
// byte for byte, no temporary file stays behind, the failure is told and the exit status is 1;
// "the file that was there is kept" is said only where there was one.
TEST_F(CliFilesTest, AFullDiskKeepsTheOldFileAndSaysSo) {
    SmallDisk disk(File("disk"));
    SKIP_UNLESS_MOUNTED(disk);
    const std::string oldPdf = disk.File("old.pdf");
    const std::string oldCsv = disk.File("old.csv");
    WriteFile(oldPdf, OLD_PDF);
    WriteFile(oldCsv, OLD_CSV);
    ASSERT_TRUE(disk.Fill());
    const QStringList before = Entries(disk.Path());
    const std::string pdfFailed =
        "The PDF file could not be written completely (No space left on "
        "device); ";
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> says;
    } cases[] = {
        {"report over an old one",
         {"report", "--csv", TestData("threshold_demo.csv"), "--pdf", oldPdf},
         {"Cannot write the report to " + oldPdf + ": " + pdfFailed +
          "the file that was there is kept."}},
        {"report where there was none",
         {"report", "--csv", TestData("power_full.csv"), "--pdf", disk.File("new.pdf")},
         {"Cannot write the report to " + disk.File("new.pdf") + ": " + pdfFailed +
          "no file was made."}},
        {"upload-power --pdf",
         {"upload-power", "--pdf", oldPdf},
         {"Cannot write the report to " + oldPdf + ": " + pdfFailed +
          "the file that was there is kept."}},
        {"upload-thresholds --csv --pdf",
         {"upload-thresholds", "--csv", oldCsv, "--pdf", oldPdf},
         {"The file could not be saved. Please check the folder and the free disk space.",
          "Cannot write the report to " + oldPdf + ": " + pdfFailed +
              "the file that was there is kept."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRunResult run = Run(c.args);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        for (const std::string& says : c.says) {
            EXPECT_NE(run.err.find("lumaro-cli: " + says + "\n"), std::string::npos)
                << run.err << "\nwanted: " << says;
        }
        EXPECT_EQ(run.err.find(" written to "), std::string::npos) << run.err;
        EXPECT_EQ(ReadFile(oldPdf), OLD_PDF);
        EXPECT_EQ(ReadFile(oldCsv), OLD_CSV);
        EXPECT_EQ(Entries(disk.Path()), before);
    }
}

// Item: the check looks where the file will really be written. A link into a read-only mount or
// to a folder that does not exist is refused before the meter is asked, with the folder at
// fault; a link that leads somewhere writable is saved through, and stays a link.
TEST_F(CliFilesTest, ALinkIsCheckedWhereItLeads) {
    SmallDisk readOnly(File("ro"));
    SKIP_UNLESS_MOUNTED(readOnly);
    WriteFile(readOnly.File("existing.csv"), OLD_CSV);
    ASSERT_TRUE(readOnly.MakeReadOnly());
    const std::string ro = readOnly.Path();
    const struct {
        const char* link;
        std::string target;
        const char* option;
        std::string says;
    } cases[] = {
        {"new-in-ro.csv", ro + "/new.csv", "--csv", "files cannot be created in " + ro + "."},
        {"existing-in-ro.csv", ro + "/existing.csv", "--csv",
         "files cannot be created in " + ro + "."},
        {"relative-into-ro.csv", "ro/new.csv", "--csv", "files cannot be created in " + ro + "."},
        {"to-nowhere.csv", File("missing/new.csv"), "--csv",
         "the folder " + File("missing") + " does not exist."},
        {"new-in-ro.pdf", ro + "/new.pdf", "--pdf",
         "The PDF file cannot be created in that folder: it is not writable."},
        {"to-nowhere.pdf", File("missing/new.pdf"), "--pdf",
         "The folder for the PDF file does not exist."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const std::string link = File(c.link);
        ASSERT_EQ(::symlink(c.target.c_str(), link.c_str()), 0);
        const CliRunResult run = Run({"upload-thresholds", c.option, link});
        EXPECT_EQ(run.exitCode, 1) << run.err;
        const std::string lead =
            std::string(c.option) == "--csv" ? "Cannot save to " : "Cannot write the report to ";
        EXPECT_NE(run.err.find("lumaro-cli: " + lead + link + ": " + c.says + "\n"),
                  std::string::npos)
            << run.err << "\nwanted: " << c.says;
        EXPECT_EQ(TypeOf(link), S_IFLNK);
        EXPECT_FALSE(MeterWasAsked());
    }
    EXPECT_EQ(ReadFile(readOnly.File("existing.csv")), OLD_CSV);

    // Links that lead somewhere writable, to nothing yet and to an older table.
    ASSERT_EQ(::mkdir(File("real").c_str(), 0755), 0);
    WriteFile(File("real/old.csv"), OLD_CSV);
    for (const char* name : {"new.csv", "old.csv"}) {
        SCOPED_TRACE(name);
        const std::string link = File(std::string("link-to-") + name);
        ASSERT_EQ(::symlink((std::string("real/") + name).c_str(), link.c_str()), 0);
        const CliRunResult run = Run({"upload-thresholds", "--csv", link});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(TypeOf(link), S_IFLNK);
        EXPECT_EQ(ReadFile(File(std::string("real/") + name)),
                  ReadFile(TestData("threshold_demo.csv")));
    }
    EXPECT_EQ(Entries(File("real")), (QStringList{"new.csv", "old.csv"}));
}

// Item: in a shared folder with the sticky bit only a file's owner may replace it. Saving over
// another user's file there is refused up front with that reason, before the meter is asked.
TEST_F(CliFilesTest, AnotherUsersFileInAStickyFolderIsRefusedUpFront) {
    if (!CanRunAsNobody()) {
        GTEST_SKIP() << "needs root and setpriv to run the program as another user";
    }
    OpenThePortToAll();
    const std::string shared = File("shared");
    ASSERT_EQ(::mkdir(shared.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string csv = shared + "/root.csv";
    const std::string pdf = shared + "/root.pdf";
    WriteFile(csv, OLD_CSV);
    WriteFile(pdf, OLD_PDF);
    ASSERT_EQ(::chmod(csv.c_str(), 0666), 0);  // even writable by all, it is not nobody's
    ASSERT_EQ(::chmod(pdf.c_str(), 0666), 0);
    const struct {
        const char* option;
        std::string path;
        std::string says;
    } cases[] = {
        {"--csv", csv,
         "Cannot save to " + csv + ": the file there belongs to another user, and in " + shared +
             " only its owner may replace it."},
        {"--pdf", pdf,
         "Cannot write the report to " + pdf +
             ": The PDF file there belongs to another user, and only they may replace it in that "
             "folder."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const CliRunResult run =
            Run({"upload-thresholds", c.option, c.path}, WITHIN_A_MINUTE + " " + AS_NOBODY);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find("lumaro-cli: " + c.says + "\n"), std::string::npos)
            << run.err << "\nwanted: " << c.says;
    }
    EXPECT_FALSE(MeterWasAsked());
    EXPECT_EQ(ReadFile(csv), OLD_CSV);
    EXPECT_EQ(ReadFile(pdf), OLD_PDF);
    EXPECT_EQ(Entries(shared), (QStringList{"root.csv", "root.pdf"}));
}

// Items: in a shared folder (sticky and writable by all, like /tmp) another user cannot steer
// what root saves: their link to a file of root's elsewhere is not followed, for the CSV, the PDF
// and the trace alike, and their own file there is not replaced. Each is refused before the meter
// is asked; the file the link leads to keeps its owner, mode and bytes.
TEST_F(CliFilesTest, ALinkOrFileOfAnotherUserInASharedFolderIsRefusedBeforeTheMeterIsAsked) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to make the links and files of another user";
    }
    const std::string shared = File("sticky");
    ASSERT_EQ(::mkdir(shared.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string rootsFile = File("roots-own.txt");
    const std::string rootsContents = "root's own file\n";
    WriteFile(rootsFile, rootsContents);
    ASSERT_EQ(::chmod(rootsFile.c_str(), 0600), 0);
    const auto planted = [&](const std::string& name, bool link) {
        const std::string path = shared + "/" + name;
        if (link) {
            EXPECT_EQ(::symlink(rootsFile.c_str(), path.c_str()), 0);
        } else {
            WriteFile(path, OLD_CSV);
            EXPECT_EQ(::chmod(path.c_str(), 0666), 0);
        }
        EXPECT_EQ(::lchown(path.c_str(), NobodyUid(), NobodyUid()), 0);
        return path;
    };
    const std::string linkSays = " is a link of another user in the shared folder " + shared;
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {"csv through a link",
         {"upload-power", "--csv", planted("records.csv", true)},
         "Cannot save to " + shared + "/records.csv: " + shared + "/records.csv" + linkSays +
             ", and is not followed."},
        {"pdf through a link",
         {"upload-power", "--pdf", planted("report.pdf", true)},
         "Cannot write the report to " + shared +
             "/report.pdf: The name of the PDF file leads through a link of another user in a "
             "shared folder; such a link is not followed."},
        {"trace through a link",
         {"--trace", planted("upload.trace", true), "upload-power", "--csv", File("ok.csv")},
         "cannot write the trace to " + shared + "/upload.trace: " + shared + "/upload.trace" +
             linkSays + ", and is not followed"},
        {"csv over their file",
         {"upload-power", "--csv", planted("theirs.csv", false)},
         "Cannot save to " + shared +
             "/theirs.csv: the file there belongs to another user, and "
             "in " +
             shared + " only its owner may replace it."},
        {"trace over their file",
         {"--trace", planted("theirs.trace", false), "upload-power", "--csv", File("ok.csv")},
         "cannot write the trace to " + shared +
             "/theirs.trace: the file there belongs to "
             "another user, and in " +
             shared + " only its owner may replace it"},
    };
    const QStringList plantedEntries = Entries(shared);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRunResult run = Run(c.args);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find("lumaro-cli: " + c.says + "\n"), std::string::npos)
            << run.err << "\nwanted: " << c.says;
        EXPECT_FALSE(MeterWasAsked());
        struct stat info {};
        ASSERT_EQ(::stat(rootsFile.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 0u);
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        EXPECT_EQ(ReadFile(rootsFile), rootsContents);
        EXPECT_EQ(ReadFile(shared + "/theirs.csv"), OLD_CSV);
        EXPECT_EQ(ReadFile(shared + "/theirs.trace"), OLD_CSV);
        EXPECT_EQ(Entries(shared), plantedEntries);
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(File("ok.csv"))));
}

// After the new file takes the old one's place, its folder is synced, so that a power cut
// right after the save does not bring the old file back. Seen in the system calls the program
// makes: the rename, then the folder opened and fsynced.
TEST_F(CliFilesTest, ASaveSyncsTheFolderAfterTheRename) {
    // ./test installs strace: without it this check would prove nothing, so it fails.
    if (std::system("command -v strace >/dev/null 2>&1") != 0) {
        FAIL() << "needs strace (scripts/common.sh installs it)";
    }
    ASSERT_EQ(::mkdir(File("csv").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(File("pdf").c_str(), 0755), 0);
    const std::string csv = File("csv/limits.csv");
    const std::string pdf = File("pdf/limits.pdf");
    WriteFile(csv, OLD_CSV);
    const std::string log = File("calls.log");
    const CliRunResult run =
        Run({"upload-thresholds", "--csv", csv, "--pdf", pdf},
            WITHIN_A_MINUTE + " strace -E '" + LeaksUncheckedUnderTrace() + "' -f -qq -o " + log +
                " -e trace=rename,renameat,renameat2,openat,open,fsync");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> calls;
    std::istringstream lines(ReadFile(log));
    for (std::string line; std::getline(lines, line);) {
        // strace lines up the results in a column: one space is enough here.
        line.erase(std::unique(line.begin(), line.end(),
                               [](char a, char b) { return a == ' ' && b == ' '; }),
                   line.end());
        calls.push_back(line);
    }
    ASSERT_FALSE(calls.empty());
    std::string shown;  // the calls that matter here, for a failure
    for (const std::string& line : calls) {
        if (line.find("rename") != std::string::npos || line.find("fsync") != std::string::npos ||
            line.find("O_DIRECTORY") != std::string::npos) {
            shown += line + '\n';
        }
    }
    // The first line at or after from that holds every one of the texts.
    const auto lineWith = [&calls](size_t from, const std::vector<std::string>& texts) {
        for (size_t i = from; i < calls.size(); ++i) {
            bool all = true;
            for (const std::string& text : texts) {
                all = all && calls[i].find(text) != std::string::npos;
            }
            if (all) {
                return i;
            }
        }
        return calls.size();
    };
    for (const std::string& file : {csv, pdf}) {
        SCOPED_TRACE(file);
        const std::string folder = file.substr(0, file.rfind('/'));
        const size_t renamed = lineWith(0, {"rename", "\"" + file + "\"", ") = 0"});
        ASSERT_LT(renamed, calls.size()) << shown;
        // The folder opened after the rename, and an fsync of what that returned.
        const size_t opened = lineWith(renamed, {"open", "\"" + folder + "\"", "O_DIRECTORY"});
        ASSERT_LT(opened, calls.size()) << shown;
        const std::string fd = calls[opened].substr(calls[opened].rfind("= ") + 2);
        const size_t whole = lineWith(opened, {"fsync(" + fd + ")"});
        const size_t begun = lineWith(opened, {"fsync(" + fd + " <unfinished"});
        const size_t synced = std::min(whole, begun);
        ASSERT_LT(synced, calls.size()) << shown;
        // A call that another thread's log lines cut in two ends on a later line.
        const size_t ended = synced == whole ? synced : lineWith(synced + 1, {"fsync resumed"});
        ASSERT_LT(ended, calls.size()) << shown;
        EXPECT_NE(calls[ended].find(") = 0"), std::string::npos) << calls[ended];
    }
}

// Item: a save run as root replaces a user's file with one that is still the user's, with the
// same mode.
TEST_F(CliFilesTest, ASaveAsRootKeepsTheOwnerAndModeOfTheFileItReplaces) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    const struct {
        const char* name;
        mode_t mode;
    } files[] = {{"user.csv", 0640}, {"user.pdf", 0604}};
    for (const auto& f : files) {
        WriteFile(File(f.name), "old\n");
        ASSERT_EQ(::chown(File(f.name).c_str(), NobodyUid(), NobodyUid() - 1), 0);
        ASSERT_EQ(::chmod(File(f.name).c_str(), f.mode), 0);
    }
    const CliRunResult run =
        Run({"upload-thresholds", "--csv", File("user.csv"), "--pdf", File("user.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(File("user.csv")), ReadFile(TestData("threshold_demo.csv")));
    EXPECT_EQ(ReadFile(File("user.pdf")).rfind("%PDF-", 0), 0u);
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        struct stat info {};
        ASSERT_EQ(::stat(File(f.name).c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, NobodyUid());
        EXPECT_EQ(info.st_gid, NobodyUid() - 1);
        EXPECT_EQ(info.st_mode & 07777, f.mode) << std::oct << (info.st_mode & 07777);
    }
}

// Item: --trace naming the file of --csv or --pdf would lose one of them (or empty the table
// write-thresholds reads): refused as a usage error before anything is opened.
TEST_F(CliFilesTest, ATraceNamingTheFileOfATableIsRefused) {
    const std::string table = File("table.csv");
    const std::string thresholds = File("thresholds.csv");
    WriteFile(table, OLD_CSV);
    WriteFile(thresholds, ReadFile(TestData("threshold_demo.csv")));
    ASSERT_EQ(::symlink(table.c_str(), File("link.csv").c_str()), 0);
    ASSERT_EQ(::link(table.c_str(), File("hard.csv").c_str()), 0);
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {"csv", {"--trace", table, "upload-thresholds", "--csv", table}, "--csv"},
        {"pdf", {"--trace", table, "upload-power", "--pdf", table}, "--pdf"},
        {"with =", {"--trace=" + table, "upload-thresholds", "--csv=" + table}, "--csv"},
        {"beside another target",
         {"--trace", table, "upload-power", "--csv", File("other.csv"), "--pdf", table},
         "--pdf"},
        {"through a link",
         {"--trace", File("link.csv"), "upload-thresholds", "--csv", table},
         "--csv"},
        {"a hard link",
         {"--trace", File("hard.csv"), "upload-thresholds", "--csv", table},
         "--csv"},
        {"a file not there yet",
         {"--trace", File("./new.csv"), "upload-thresholds", "--csv", File("new.csv")},
         "--csv"},
        {"the table to write",
         {"--trace", thresholds, "write-thresholds", "--csv", thresholds},
         "--csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRunResult run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        const std::string command = c.args[c.args[0] == "--trace" ? 2 : 1];
        EXPECT_NE(run.err.find("lumaro-cli: " + command + ": --trace and " + c.says +
                               " name the same file\n"),
                  std::string::npos)
            << run.err;
    }
    EXPECT_FALSE(MeterWasAsked());
    EXPECT_EQ(ReadFile(table), OLD_CSV);
    EXPECT_EQ(ReadFile(thresholds), ReadFile(TestData("threshold_demo.csv")));
    EXPECT_EQ(Entries(File("")),
              (QStringList{"hard.csv", "link.csv", "table.csv", "thresholds.csv"}));
}

// Item: a threshold table that LibreOffice Calc saved (LF line ends; every text cell quoted in the
// second; limits typed over as bare numbers in the third), or that an editor left empty lines
// after, is written to the meter as the program's own file is: the same frames, set by set.
TEST_F(CliFilesTest, WriteThresholdsTakesATableASpreadsheetSaved) {
    const CliRunResult original =
        Run({"write-thresholds", "--csv", TestData("threshold_demo.csv")});
    ASSERT_EQ(original.exitCode, 0) << original.err;
    const std::vector<MeterFrame> frames = m_meter->RequestLog();
    ASSERT_FALSE(frames.empty());
    const std::string trailing = File("trailing.csv");
    WriteFile(trailing, ReadFile(TestData("threshold_demo.csv")) + "\r\n\r\n");
    const std::string trailingLf = File("trailing_lf.csv");
    WriteFile(trailingLf, ReadFile(TestData("threshold_demo_calc_typed.csv")) + "\n");
    for (const std::string& saved :
         {TestData("threshold_demo_calc.csv"), TestData("threshold_demo_calc_quoted.csv"),
          TestData("threshold_demo_calc_typed.csv"), trailing, trailingLf}) {
        SCOPED_TRACE(saved);
        m_meter->ClearLog();
        const CliRunResult run = Run({"write-thresholds", "--csv", saved});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find("all ten sets of " + saved + " were written"), std::string::npos)
            << run.err;
        EXPECT_EQ(m_meter->RequestLog(), frames);
    }
}

}  // namespace
