// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop entry names the window the program shows: its file name is the application's
// desktop file name (the Wayland app id) and StartupWMClass the class X11 sees, which Qt takes
// from the application name.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "app/lumaro_app.h"
#include "tests/support/test_files.h"

namespace {

QString DesktopEntryPath() {
    const char* dir = std::getenv("LUMARO_RES_DIR");
    return QString::fromLocal8Bit(dir ? dir : "res") + "/" + QGuiApplication::desktopFileName() +
           ".desktop";
}

// The keys of a desktop entry's one group.
std::map<std::string, std::string> ReadEntry(const std::string& text) {
    std::map<std::string, std::string> keys;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos && line[0] != '#') {
            keys[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return keys;
}

TEST(DesktopIdentityTest, EntryIsNamedAndKeyedAsTheApplicationAnnouncesItself) {
    const std::string desktopFileName = QGuiApplication::desktopFileName().toStdString();
    const std::string applicationName = QCoreApplication::applicationName().toStdString();
    ASSERT_FALSE(desktopFileName.empty());
    auto keys = ReadEntry(ReadFile(DesktopEntryPath().toStdString()));
    ASSERT_EQ(keys["Exec"], "lumaro") << DesktopEntryPath().toStdString();
    EXPECT_EQ(keys["StartupWMClass"], applicationName);
    EXPECT_EQ(keys["Icon"], desktopFileName);
    EXPECT_EQ(keys["Name"], applicationName);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();  // ctest lists the cases at build time, where there is no display
    }
    LumaroApp app(argc, argv);
    return RUN_ALL_TESTS();
}
