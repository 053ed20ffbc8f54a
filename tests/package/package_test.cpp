// The Debian package as a user gets it: built by cpack from this build, its control fields and
// contents read back with dpkg-deb, and the programs, desktop files, icons and manuals taken from
// a dpkg -x extraction of it.

#include <gtest/gtest.h>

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
#include "tests/support/program_run.h"
#include "tests/support/test_files.h"

namespace {

// cpack strips and compresses everything: a few seconds, more under the sanitizers.
constexpr int PACKAGE_TIMEOUT_MS = 600000;
const int ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};
const char* const PROGRAMS[] = {"lumaro", "lumaro-cli", "lumaro-metersim"};

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string Trimmed(const std::string& text) {
    return Q(text).trimmed().toStdString();
}

std::string AppId() {
    return LUMARO_APP_ID;
}

// One package for the whole suite: building it is the slow part.
class PackageTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(s_dir->isValid());
        const ProgramRun arch = RunCommand(QStringLiteral("dpkg"), {"--print-architecture"});
        ASSERT_EQ(arch.exitCode, 0) << arch.err;
        const ProgramRun cpack = RunCommand(
            Q(Env("LUMARO_CPACK")),
            {"-G", "DEB", "--config", Q(Env("LUMARO_CPACK_CONFIG")), "-B", s_dir->path()},
            PACKAGE_TIMEOUT_MS);
        ASSERT_EQ(cpack.exitCode, 0) << cpack.out << cpack.err;
        const std::string name =
            "lumaro_" + std::string(LUMARO_VERSION) + "_" + Trimmed(arch.out) + ".deb";
        s_deb = s_dir->filePath(Q(name)).toStdString();
        ASSERT_TRUE(QFileInfo::exists(Q(s_deb))) << s_deb << " was not made:\n" << cpack.out;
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
    static std::string s_deb;
    static std::string s_root;
};

std::unique_ptr<QTemporaryDir> PackageTest::s_dir;
std::string PackageTest::s_deb;
std::string PackageTest::s_root;

TEST_F(PackageTest, ControlFieldsNameTheProjectAndItsLibraries) {
    EXPECT_EQ(Field("Package"), "lumaro");
    EXPECT_EQ(Field("Version"), LUMARO_VERSION);
    EXPECT_FALSE(Field("Section").empty());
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
}

TEST_F(PackageTest, HoldsTheProgramsDesktopFilesIconsAndManuals) {
    const ProgramRun list = RunCommand(QStringLiteral("dpkg-deb"), {"-c", Q(s_deb)});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    std::vector<std::string> expected = {
        "share/applications/" + AppId() + ".desktop",
        "share/metainfo/" + AppId() + ".metainfo.xml",
        "share/icons/hicolor/scalable/apps/" + AppId() + ".svg",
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
