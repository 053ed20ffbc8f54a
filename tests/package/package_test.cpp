// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Debian package as a user gets it, as package_build_test made it with dpkg-buildpackage: its
// control fields and contents read back with dpkg-deb, lintian's verdict, the programs,
// desktop files, icons and manuals taken from a dpkg -x extraction of it, and, as root, the
// package installed with apt, run, removed and purged.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "lumaro_version.h"
#include "tests/package/package_build.h"
#include "tests/support/pdf_text.h"
#include "tests/support/program_run.h"
#include "tests/support/test_files.h"

namespace {

using namespace package_build;

// lintian reads every file of both packages; apt installs and removes.
constexpr int TOOL_TIMEOUT_MS = 600000;
// apt-get waits this long for another install to finish instead of failing at once.
const QString DPKG_LOCK_WAIT = QStringLiteral("DPkg::Lock::Timeout=300");
const int ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};
const char* const PROGRAMS[] = {"lumaro", "lumaro-cli", "lumaro-metersim"};

std::string AppId() {
    return LUMARO_APP_ID;
}

// The programs' modules, in a folder of their own in the library folder: lumaro-cli's PDF writer,
// the window's printing and the results library's store.
std::string Module(const std::string& file) {
    const std::string multiarch =
        Trimmed(RunCommand(QStringLiteral("dpkg-architecture"), {"-qDEB_HOST_MULTIARCH"}).out);
    return "lib/" + multiarch + "/lumaro/" + file;
}
std::string WriterModule() {
    return Module("report-pdf.so");
}
std::string PrintModule() {
    return Module("report-print.so");
}
std::string LibraryModule() {
    return Module("library-sql.so");
}

// One package for the whole suite: building it is the slow part.
class PackageTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(s_dir->isValid());
        s_folder = PackageDir() + "/first";
        s_deb = s_folder + "/" + PackageFile("lumaro", "deb");
        ASSERT_TRUE(QFileInfo::exists(Q(s_deb))) << s_deb << " was not made (package_build_test)";
        s_root = s_dir->filePath(QStringLiteral("root")).toStdString();
        const ProgramRun extract = RunCommand(QStringLiteral("dpkg"), {"-x", Q(s_deb), Q(s_root)});
        ASSERT_EQ(extract.exitCode, 0) << extract.err;
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    void SetUp() override {
        if (s_deb.empty() || !QFileInfo::exists(Q(s_deb))) {
            GTEST_FAIL() << "no package was built";
        }
    }

    static std::string Field(const char* name) {
        const ProgramRun run = RunCommand(QStringLiteral("dpkg-deb"), {"-f", Q(s_deb), name});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return Trimmed(run.out);
    }
    static std::string Installed(const std::string& path) { return s_root + "/usr/" + path; }

    static std::unique_ptr<QTemporaryDir> s_dir;
    static std::string s_folder;
    static std::string s_deb;
    static std::string s_root;
};

std::unique_ptr<QTemporaryDir> PackageTest::s_dir;
std::string PackageTest::s_folder;
std::string PackageTest::s_deb;
std::string PackageTest::s_root;

TEST_F(PackageTest, ControlFieldsNameTheProjectAndItsLibraries) {
    EXPECT_EQ(Field("Package"), "lumaro");
    EXPECT_EQ(Field("Version"), ChangelogField("Version"));
    EXPECT_EQ(Field("Section"), "electronics");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^https://[^ ]+$"))
                    .match(Q(Field("Homepage")))
                    .hasMatch())
        << Field("Homepage");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^.+ <[^ ]+@[^ ]+>$"))
                    .match(Q(Field("Maintainer")))
                    .hasMatch())
        << Field("Maintainer");
    // A synopsis line, then a long description of lines Debian accepts.
    const QStringList description = Q(Field("Description")).split(QLatin1Char('\n'));
    ASSERT_GT(description.size(), 3);
    EXPECT_LT(description[0].size(), 80);
    for (const QString& line : description.mid(1)) {
        EXPECT_TRUE(line.startsWith(QLatin1Char(' '))) << line.toStdString();
        EXPECT_LE(line.size(), 80) << line.toStdString();
    }
    // Found by dpkg-shlibdeps in the binaries, not written by hand.
    const std::string depends = Field("Depends");
    for (const char* library :
         {"libc6", "libstdc++6", "libqt6core6", "libqt6widgets6", "libqt6serialport6"}) {
        EXPECT_NE(depends.find(library), std::string::npos) << library << " in " << depends;
    }
    // The xcb and offscreen platform plugins come with libqt6gui6: nothing named by hand.
    EXPECT_EQ(depends.find("qt6-qpa-plugins"), std::string::npos) << depends;
    EXPECT_NE(depends.find("libqt6gui6"), std::string::npos) << depends;
}

// The version is written once in the CMake project; the changelog's entry must be of it (the
// package is native: no Debian revision), and of the release date the metainfo and the manuals
// carry.
TEST_F(PackageTest, ChangelogIsOfTheProjectsVersionAndReleaseDate) {
    EXPECT_EQ(ChangelogField("Version"), LUMARO_VERSION);

    const QDateTime entry = QDateTime::fromString(Q(ChangelogField("Date")), Qt::RFC2822Date);
    ASSERT_TRUE(entry.isValid()) << ChangelogField("Date");
    const std::string metainfo = ReadFile(Installed("share/metainfo/" + AppId() + ".metainfo.xml"));
    const std::string release = "<release version=\"" + std::string(LUMARO_VERSION) + "\" date=\"" +
                                entry.toUTC().date().toString(Qt::ISODate).toStdString() + "\"";
    EXPECT_NE(metainfo.find(release), std::string::npos) << release;
}

// A header text in any script prints in the report when the fonts the package names are there:
// it recommends the reports' font (beside Qt's own translations, for its dialogs' buttons in the
// window's language), and suggests (not recommends: it is many times the size of the programs) a
// font that covers Chinese, Japanese and Korean; a report headed in them, made by the packaged
// lumaro-cli, reads back with those texts.
TEST_F(PackageTest, SuggestedFontPrintsHeadersInAnyScript) {
    const std::string recommends = Field("Recommends");
    EXPECT_EQ(recommends, "fonts-liberation, qt6-translations-l10n");
    const std::string suggests = Field("Suggests");
    EXPECT_NE(suggests.find("fonts-noto-cjk"), std::string::npos) << suggests;
    // Each suggested font package installed here covers Chinese (both scripts), Japanese and
    // Korean: one of its font files is among those fontconfig names for the language.
    const QRegularExpression fontPackage(QStringLiteral("fonts-[a-z0-9.+-]+"));
    int covering = 0;
    for (const auto& match : fontPackage.globalMatch(Q(suggests))) {
        const QString package = match.captured();
        const ProgramRun files = RunCommand(QStringLiteral("dpkg-query"), {"-L", package});
        if (files.exitCode != 0) {
            continue;
        }
        ++covering;
        for (const char* language : {"zh-cn", "zh-tw", "ja", "ko"}) {
            const ProgramRun fonts = RunCommand(QStringLiteral("fc-list"),
                                                {QStringLiteral(":lang=%1").arg(language), "file"});
            ASSERT_EQ(fonts.exitCode, 0) << fonts.err;
            bool covers = false;
            for (const QString& line : Q(fonts.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                covers = covers || Q(files.out).contains(line.section(QLatin1Char(':'), 0, 0));
            }
            EXPECT_TRUE(covers) << package.toStdString() << " does not cover " << language;
        }
    }
    ASSERT_GT(covering, 0) << "no suggested CJK font is installed: " << suggests;

    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString pdf = work.filePath(QStringLiteral("header.pdf"));
    const QString company = QStringLiteral("東京光纖 ACME");
    const QString user = QStringLiteral("김민준 Jürgen");
    const QString note = QStringLiteral("ケーブル 12 Кабель");
    const ProgramRun report =
        RunCommand(Q(Installed("bin/lumaro-cli")),
                   {"report", "--csv", Q(TestData("power_full.csv")), "--pdf", pdf, "--company",
                    company, "--user", user, "--note", note});
    ASSERT_EQ(report.exitCode, 0) << report.err;
    const QString text = Q(PdfText(pdf.toStdString(), 1));
    for (const QString& header : {company, user, note}) {
        EXPECT_TRUE(text.contains(header)) << header.toStdString() << " not in:\n"
                                           << text.toStdString();
    }
}

// lintian as a Debian maintainer runs it, pedantic and with its information tags: it has nothing
// to say of either package or the upload (what is left is overridden in debian/ with its reason).
TEST_F(PackageTest, LintianFindsNothing) {
    const ProgramRun lintian =
        RunCommand(QStringLiteral("lintian"),
                   {"--pedantic", "--display-info", "--tag-display-limit", "0", "--fail-on",
                    "error,warning", Q(s_folder + "/" + PackageFile("lumaro", "changes"))},
                   TOOL_TIMEOUT_MS);
    EXPECT_EQ(lintian.exitCode, 0) << lintian.out << lintian.err;
    EXPECT_EQ(lintian.out, "");
}

// The programs and their modules are built with the distribution's hardening:
// PIE, stack protector, FORTIFY, full RELRO with BIND_NOW. Not control flow protection: Debian
// 12's C library start files (Scrt1.o, crti.o) carry no CET property, so no program linked there
// has it (/usr/bin/ls neither).
TEST_F(PackageTest, ProgramsAreHardened) {
    std::vector<std::string> binaries = {WriterModule(), PrintModule(), LibraryModule()};
    for (const char* program : PROGRAMS) {
        binaries.push_back(std::string("bin/") + program);
    }
    for (const std::string& binary : binaries) {
        QStringList options = {"--nocfprotection"};
        // The PDF writer's and the library module's only calls FORTIFY knows (memcpy, memmove,
        // inlined from the standard library) are ones the compiler proves safe or cannot size:
        // none becomes a checked one.
        if (binary == WriterModule() || binary == LibraryModule()) {
            options << "--nofortify";
        }
        const ProgramRun check =
            RunCommand(QStringLiteral("hardening-check"), options << Q(Installed(binary)));
        EXPECT_EQ(check.exitCode, 0) << binary << ": " << check.out << check.err;
    }
}

// The debugging information is in lumaro-dbgsym, found by each program's build id.
TEST_F(PackageTest, DebugSymbolsAreInTheDbgsymPackage) {
    const ProgramRun list =
        RunCommand(QStringLiteral("dpkg-deb"),
                   {"-c", Q(s_folder + "/" + PackageFile("lumaro-dbgsym", "deb"))});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    for (const char* program : PROGRAMS) {
        SCOPED_TRACE(program);
        const std::string binary = Installed(std::string("bin/") + program);
        const ProgramRun file = RunCommand(QStringLiteral("file"), {"-b", Q(binary)});
        EXPECT_NE(file.out.find("stripped"), std::string::npos) << file.out;
        EXPECT_EQ(file.out.find("not stripped"), std::string::npos) << file.out;
        const QRegularExpressionMatch id =
            QRegularExpression(QStringLiteral("BuildID\\[sha1\\]=([0-9a-f]{2})([0-9a-f]+)"))
                .match(Q(file.out));
        ASSERT_TRUE(id.hasMatch()) << file.out;
        const std::string debug = "./usr/lib/debug/.build-id/" + id.captured(1).toStdString() +
                                  "/" + id.captured(2).toStdString() + ".debug\n";
        EXPECT_NE(list.out.find(debug), std::string::npos) << debug;
    }
}

std::string PackageStatus() {
    const ProgramRun run =
        RunCommand(QStringLiteral("dpkg-query"), {"-W", "-f", "${db:Status-Status}", "lumaro"});
    return run.exitCode == 0 ? run.out : "not-installed";
}

// apt installs the package with what it depends on, the installed programs do the job against
// the installed simulator (the package's own autopkgtest), and both apt remove and apt purge
// leave no file of it behind, nor a package in the config-files state (it keeps no
// configuration). Changes the machine: only as root, and only where lumaro is not installed.
TEST_F(PackageTest, InstallsRunsRemovesAndPurgesWithoutATrace) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "installing a package needs root";
    }
    if (PackageStatus() != "not-installed") {
        GTEST_SKIP() << "lumaro is installed on this machine (" << PackageStatus()
                     << "): not replaced by a test";
    }
    const ProgramRun contents = RunCommand(QStringLiteral("dpkg-deb"), {"-c", Q(s_deb)});
    ASSERT_EQ(contents.exitCode, 0) << contents.err;
    QStringList files;
    for (const QString& line : Q(contents.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1Char('d'))) {
            files << line.section(QLatin1Char(' '), -1).mid(1);  // "./usr/bin/lumaro" → "/usr/..."
        }
    }
    ASSERT_GT(files.size(), 10);

    for (const char* away : {"remove", "purge"}) {
        SCOPED_TRACE(away);
        const ProgramRun install = RunCommand(
            QStringLiteral("apt-get"),
            {"-o", DPKG_LOCK_WAIT, "install", "-y", "-q", "--no-install-recommends", Q(s_deb)},
            TOOL_TIMEOUT_MS);
        ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
        EXPECT_EQ(PackageStatus(), "installed");
        for (const QString& file : files) {
            EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        }
        const ProgramRun upload =
            RunCommand(QStringLiteral("sh"),
                       {Q(SourceDir() + "/debian/tests/upload-from-simulator")}, TOOL_TIMEOUT_MS);
        EXPECT_EQ(upload.exitCode, 0) << upload.out << upload.err;

        const ProgramRun gone =
            RunCommand(QStringLiteral("apt-get"),
                       {"-o", DPKG_LOCK_WAIT, away, "-y", "-q", "lumaro"}, TOOL_TIMEOUT_MS);
        EXPECT_EQ(gone.exitCode, 0) << gone.out << gone.err;
        for (const QString& file : files) {
            EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString() << " is left";
        }
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/usr/share/doc/lumaro")));
        EXPECT_EQ(PackageStatus(), "not-installed");
        if (PackageStatus() != "not-installed") {
            RunCommand(QStringLiteral("dpkg"), {"--purge", "lumaro"}, TOOL_TIMEOUT_MS);
        }
    }
}

TEST_F(PackageTest, HoldsTheProgramsDesktopFilesIconsAndManuals) {
    const ProgramRun list = RunCommand(QStringLiteral("dpkg-deb"), {"-c", Q(s_deb)});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    std::vector<std::string> expected = {
        "share/applications/" + AppId() + ".desktop",
        "share/metainfo/" + AppId() + ".metainfo.xml",
        "share/icons/hicolor/scalable/apps/" + AppId() + ".svg",
        "share/doc/lumaro/README.md.gz",
        WriterModule(),
        PrintModule(),
        LibraryModule(),
    };
    for (const char* program : PROGRAMS) {
        expected.push_back(std::string("bin/") + program);
        expected.push_back(std::string("share/man/man1/") + program + ".1.gz");
    }
    for (const int size : ICON_SIZES) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        expected.push_back("share/icons/hicolor/" + folder + "/apps/" + AppId() + ".png");
    }
    for (const std::string& path : expected) {
        EXPECT_NE(list.out.find(" ./usr/" + path + "\n"), std::string::npos) << path;
    }
}

TEST_F(PackageTest, ProgramsRunFromTheExtractedPackage) {
    for (const char* program : PROGRAMS) {
        const ProgramRun version =
            RunCommand(Q(Installed(std::string("bin/") + program)), {"--version"});
        EXPECT_EQ(version.exitCode, 0) << program << ": " << version.err;
        EXPECT_EQ(version.out, std::string(program) + " " + LUMARO_VERSION + "\n");
    }
    // The installed lumaro-cli uploads the demo meter as the one in the build folder does.
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString installedCsv = work.filePath(QStringLiteral("installed.csv"));
    const QString builtCsv = work.filePath(QStringLiteral("built.csv"));
    const ProgramRun installed = RunCommand(Q(Installed("bin/lumaro-cli")),
                                            {"--demo", "upload-power", "--csv", installedCsv});
    ASSERT_EQ(installed.exitCode, 0) << installed.err;
    const ProgramRun built =
        RunProgram(QStringLiteral("lumaro-cli"), {"--demo", "upload-power", "--csv", builtCsv});
    ASSERT_EQ(built.exitCode, 0) << built.err;
    const std::string csv = ReadFile(installedCsv.toStdString());
    EXPECT_GT(std::count(csv.begin(), csv.end(), '\n'), 40);
    EXPECT_EQ(csv, ReadFile(builtCsv.toStdString()));
}

TEST_F(PackageTest, DesktopEntryAndMetainfoPassTheirValidators) {
    const std::string desktop = Installed("share/applications/" + AppId() + ".desktop");
    const ProgramRun entry = RunCommand(QStringLiteral("desktop-file-validate"), {Q(desktop)});
    EXPECT_EQ(entry.exitCode, 0) << entry.out << entry.err;
    EXPECT_EQ(entry.out + entry.err, "");

    const std::string metainfo = Installed("share/metainfo/" + AppId() + ".metainfo.xml");
    const ProgramRun one =
        RunCommand(QStringLiteral("appstreamcli"), {"validate", "--no-net", Q(metainfo)});
    EXPECT_EQ(one.exitCode, 0) << one.out << one.err;
    // The whole tree: the metainfo's launchable is the desktop entry beside it.
    const ProgramRun tree =
        RunCommand(QStringLiteral("appstreamcli"), {"validate-tree", "--no-net", Q(s_root)});
    EXPECT_EQ(tree.exitCode, 0) << tree.out << tree.err;
}

TEST_F(PackageTest, DesktopEntryMetainfoAndIconShareTheApplicationId) {
    const std::string desktop = ReadFile(Installed("share/applications/" + AppId() + ".desktop"));
    EXPECT_NE(desktop.find("\nIcon=" + AppId() + "\n"), std::string::npos);
    EXPECT_NE(desktop.find("\nExec=lumaro\n"), std::string::npos);
    const std::string metainfo = ReadFile(Installed("share/metainfo/" + AppId() + ".metainfo.xml"));
    EXPECT_NE(metainfo.find("<id>" + AppId() + "</id>"), std::string::npos);
    EXPECT_NE(metainfo.find(">" + AppId() + ".desktop</launchable>"), std::string::npos);
    EXPECT_NE(metainfo.find("<release version=\"" + std::string(LUMARO_VERSION) + "\""),
              std::string::npos);
    // The package's Homepage field is the home page the metainfo names.
    EXPECT_NE(metainfo.find("<url type=\"homepage\">" + Field("Homepage") + "</url>"),
              std::string::npos)
        << Field("Homepage");
}

// How much of the picture is covered (alpha), pixel by pixel, so that two drawings of the icon
// can be compared without caring for the last bit of antialiasing.
double CoverageDifference(const QImage& a, const QImage& b) {
    long different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            different += std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 64;
        }
    }
    return static_cast<double>(different) / (a.width() * a.height());
}

TEST_F(PackageTest, IconsAreTheOneDrawingAtEverySize) {
    const std::string folder = "share/icons/hicolor/";
    for (const int size : ICON_SIZES) {
        SCOPED_TRACE(size);
        const std::string sized = std::to_string(size) + "x" + std::to_string(size);
        const QImage png(Q(Installed(folder + sized + "/apps/" + AppId() + ".png")));
        ASSERT_FALSE(png.isNull());
        EXPECT_EQ(png.size(), QSize(size, size));
        EXPECT_TRUE(png.hasAlphaChannel());
        EXPECT_EQ(qAlpha(png.pixel(0, size - 1)), 0);
    }
    // The scalable icon draws what the largest picture shows.
    QSvgRenderer svg(Q(Installed(folder + "scalable/apps/" + AppId() + ".svg")));
    ASSERT_TRUE(svg.isValid());
    const QImage largest = QImage(Q(Installed(folder + "256x256/apps/" + AppId() + ".png")))
                               .convertToFormat(QImage::Format_ARGB32);
    QImage drawn(largest.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    EXPECT_LT(CoverageDifference(drawn, largest), 0.02);
    QImage empty(largest.size(), QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    EXPECT_GT(CoverageDifference(drawn, empty), 0.25);
}

TEST_F(PackageTest, ManualsAreGzippedAndCarryTheVersion) {
    for (const char* program : PROGRAMS) {
        SCOPED_TRACE(program);
        const std::string page = Installed(std::string("share/man/man1/") + program + ".1.gz");
        const ProgramRun unpacked = RunCommand(QStringLiteral("gzip"), {"-dc", Q(page)});
        ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err;
        const QRegularExpression title(QStringLiteral("^\\.TH \\S+ 1 \"[0-9-]+\" \"Lumaro %1\"")
                                           .arg(QRegularExpression::escape(LUMARO_VERSION)),
                                       QRegularExpression::MultilineOption);
        EXPECT_TRUE(title.match(Q(unpacked.out)).hasMatch());
        EXPECT_EQ(unpacked.out.find('@'), std::string::npos) << "a placeholder was left";
    }
}

}  // namespace
