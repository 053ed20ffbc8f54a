// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro: the desktop companion of a handheld PON optical power meter.

#include <QTimer>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/lumaro_app.h"
#include "app/main_window.h"
#include "app/page_kind.h"
#include "app/page_tabs.h"
#include "frontend/meter_ports.h"
#include "frontend/program_options.h"
#include "frontend/program_trace.h"
#include "frontend/qt_messages.h"
#include "lumaro_version.h"

namespace {

void PrintUsage(FILE* out) {
    std::fprintf(out,
                 "Usage: lumaro [--port PATH]... [--demo] [--trace FILE]\n"
                 "              [--screenshot FILE [--tab PAGE] [--upload]] [TABLE.csv]\n"
                 "\n"
                 "Uploads, shows, prints and saves the power records and threshold sets of a\n"
                 "handheld PON optical power meter attached by USB. TABLE.csv, a table either\n"
                 "page saved, is opened on its page at start-up.\n"
                 "\n"
                 "Options:\n%s"
                 "  --screenshot FILE  show the window, save a PNG picture of it to FILE and quit\n"
                 "  --tab PAGE         with --screenshot: the page to show,\n"
                 "                     %s\n"
                 "  --upload           with --screenshot: upload the page from the meter first\n",
                 CommonOptionsHelp().c_str(), PageTabNames(" (the default)").c_str());
}

struct AppOptions {
    std::string screenshot;
    std::string table;  // the table file to open at start-up
    bool tabGiven = false;
    ScreenshotPlan plan;
    std::string error;
};

// A table file named on the command line: a name that is no option and ends in .csv.
bool IsTableFileName(const std::string& arg) {
    const std::string suffix = ".csv";
    if (arg.empty() || arg[0] == '-' || arg.size() <= suffix.size()) {
        return false;
    }
    std::string end = arg.substr(arg.size() - suffix.size());
    for (char& c : end) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return end == suffix;
}

// The options only the window program knows, from what the shared parser left over.
AppOptions ParseAppOptions(const std::vector<std::string>& rest) {
    AppOptions options;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == "--screenshot") {
            if (i + 1 >= rest.size()) {
                options.error = "--screenshot needs a file name";
                return options;
            }
            options.screenshot = rest[++i];
        } else if (rest[i].rfind("--screenshot=", 0) == 0) {
            options.screenshot = rest[i].substr(13);
            if (options.screenshot.empty()) {
                options.error = "--screenshot needs a file name";
                return options;
            }
        } else if (rest[i] == "--tab") {
            options.plan.tab = i + 1 < rest.size() ? PageTabNamed(rest[i + 1]) : -1;
            if (options.plan.tab < 0) {
                options.error = "--tab needs " + PageTabNames();
                return options;
            }
            options.tabGiven = true;
            ++i;
        } else if (rest[i] == "--upload") {
            options.plan.upload = true;
        } else if (IsTableFileName(rest[i]) && options.table.empty()) {
            options.table = rest[i];
        } else if (IsTableFileName(rest[i])) {
            options.error = "one table file at a time: " + rest[i];
            return options;
        } else {
            options.error = "unknown option: " + rest[i];
            return options;
        }
    }
    if (options.screenshot.empty() && (options.plan.upload || options.plan.tab != 0)) {
        options.error = "--tab and --upload go with --screenshot";
    } else if (options.plan.upload && !options.table.empty()) {
        options.error = "--upload and a table file do not go together";
    }
    return options;
}

// Whether a window can be shown at all: a platform the user chose (QT_QPA_PLATFORM), else an X
// or a Wayland display. Without one Qt would abort; the user is told what to use instead.
bool CanOpenDisplay() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    const ProgramOptions options = ParseProgramOptions(argc, argv);
    const AppOptions appOptions = ParseAppOptions(options.rest);
    const std::string error = !options.error.empty() ? options.error : appOptions.error;
    if (options.help) {
        PrintUsage(stdout);
        return 0;
    }
    if (options.version) {
        std::printf("lumaro %s\n", LUMARO_VERSION);
        return 0;
    }
    if (!error.empty()) {
        std::fprintf(stderr, "lumaro: %s\n", error.c_str());
        PrintUsage(stderr);
        return 2;
    }
    if (!CanOpenDisplay()) {
        std::fputs("lumaro: cannot open a display; use lumaro-cli for headless work\n", stderr);
        return 1;
    }

    std::shared_ptr<LinkTrace> trace;
    std::string traceError;
    if (!OpenProgramTrace(options, "lumaro", &trace, &traceError)) {
        std::fprintf(stderr, "lumaro: %s\n", traceError.c_str());
        return 1;
    }
    // A simulated meter serves until the program ends.
    MeterPorts meter;
    if (!ChooseMeterPorts(options, &meter)) {
        std::fprintf(stderr, "lumaro: could not start the simulated meter\n");
        return 1;
    }

    // Qt's own options are not offered: the command line is ours alone.
    int qtArgc = 1;
    DropRuntimeFolderNotice();
    LumaroApp app(qtArgc, argv);
    MainWindow window;
    window.SetMeterPorts(meter.ports);
    window.SetLinkTrace(trace);
    const QString table = QString::fromLocal8Bit(appOptions.table.c_str());
    if (!appOptions.screenshot.empty()) {
        ScreenshotPlan plan = appOptions.plan;
        if (!table.isEmpty()) {
            // The picture shows the table opened on its page, unless --tab names another.
            QString refusal;
            if (!window.OpenTableFile(table, &refusal)) {
                std::fprintf(stderr, "lumaro: %s\n", refusal.toLocal8Bit().constData());
                return 1;
            }
            if (!appOptions.tabGiven) {
                plan.tab = window.GetTabs()->GetCurSel();
            }
        }
        return app.RunForScreenshot(window, QString::fromLocal8Bit(appOptions.screenshot.c_str()),
                                    plan);
    }
    if (!table.isEmpty()) {
        // Once the window is up, so that a refusal's message box stands over it.
        QTimer::singleShot(0, &window, [&window, table] { window.OpenTableFile(table); });
    }
    return app.Run(window);
}
