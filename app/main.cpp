// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro: the desktop companion of a handheld PON optical power meter.

#include <QCoreApplication>
#include <QTimer>
#include <cctype>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/language_menu.h"
#include "app/lumaro_app.h"
#include "app/main_window.h"
#include "app/page_kind.h"
#include "app/page_tabs.h"
#include "app/window_library.h"
#include "frontend/console_text.h"
#include "frontend/library_choice.h"
#include "frontend/meter_ports.h"
#include "frontend/program_language.h"
#include "frontend/program_options.h"
#include "frontend/program_trace.h"
#include "frontend/qt_messages.h"
#include "frontend/standard_descriptors.h"
#include "frontend/stop_signal_lines.h"
#include "library/library_url.h"
#include "lumaro_version.h"

namespace {

const OptionRule SCREENSHOT_OPTION = {"--screenshot", 0, true};
const OptionRule TAB_OPTION = {"--tab", 0, true};
const OptionRule UPLOAD_OPTION = {"--upload", 0, false};

std::vector<OptionRule> LumaroRules() {
    std::vector<OptionRule> rules = MeterOptionRules();
    const std::vector<OptionRule> library = LibraryOptionRules();
    rules.insert(rules.end(), library.begin(), library.end());
    rules.insert(rules.end(),
                 {SCREENSHOT_OPTION, TAB_OPTION, UPLOAD_OPTION, HELP_OPTION, VERSION_OPTION});
    return rules;
}

void PrintUsage() {
    //: The head of lumaro --help: the options stay as they are; lines within 80 columns.
    std::string usage = ConsoleText(QCoreApplication::translate(
        "LumaroMain",
        "Usage: lumaro [--port PATH]... [--demo] [--trace FILE]\n"
        "              [--library URL | --no-library]\n"
        "              [--screenshot FILE [--tab PAGE] [--upload]] [TABLE.csv]\n"
        "\n"
        "Uploads, shows, prints and saves the power records and threshold sets of a\n"
        "handheld PON optical power meter attached by USB, and keeps every upload in\n"
        "the results library. TABLE.csv, a table either page saved, is opened on its\n"
        "page at start-up.\n"
        "\n"
        "Options:\n"));
    usage += CommonOptionsHelp();
    //: The end of lumaro --help; %1 is the list of the pages' names --tab takes.
    usage += ConsoleText(
        QCoreApplication::translate(
            "LumaroMain",
            "  --screenshot FILE  show the window, save a PNG picture of it to FILE and quit\n"
            "  --tab PAGE         with --screenshot: the page to show,\n"
            "                     %1\n"
            "  --upload           with --screenshot: upload the page from the meter first\n"),
        {PageTabNames(" (the default)")});
    std::fputs(usage.c_str(), stdout);
}

// A command line not used or not understood, told in the locale's language: Qt Core's application
// for its translation, then the command line read again with its messages in the language, for
// help (true) or for the usage error.
int TellInLanguage(char** argv, bool help, const std::function<std::string()>& readAgain) {
    int qtArgc = 1;
    const QCoreApplication core(qtArgc, argv);
    InstallLanguage(LanguageOfLocale(LocaleEnvironment::OfProcess()));
    if (help) {
        PrintUsage();
        return 0;
    }
    return TellUsageError("lumaro", readAgain());
}

struct AppOptions {
    ProgramOptions program;
    LibraryChoice library;
    std::string screenshot;
    std::string table;  // the table file to open at start-up
    bool tabGiven = false;
    ScreenshotPlan plan;
};

// A table file named on the command line: a name that ends in .csv.
bool IsTableFileName(const std::string& arg) {
    const std::string suffix = ".csv";
    if (arg.size() <= suffix.size()) {
        return false;
    }
    std::string end = arg.substr(arg.size() - suffix.size());
    for (char& c : end) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return end == suffix;
}

// The options of a command line read against LumaroRules(), checked: "" when they are sound,
// else the usage error.
std::string ReadAppOptions(const CommandOptions& parsed, AppOptions* options) {
    if (const std::string wrong = ReadProgramOptions(parsed, &options->program); !wrong.empty()) {
        return wrong;
    }
    if (const std::string wrong = ReadLibraryChoice(parsed, &options->library); !wrong.empty()) {
        return wrong;
    }
    options->screenshot = parsed.Value(SCREENSHOT_OPTION.name);
    if (parsed.Has(SCREENSHOT_OPTION.name) && options->screenshot.empty()) {
        return "--screenshot needs a file name";
    }
    if (options->screenshot == "-") {
        return "--screenshot -: the picture cannot go to standard output; give a file name";
    }
    if (parsed.Has(TAB_OPTION.name)) {
        options->plan.tab = PageTabNamed(parsed.Value(TAB_OPTION.name));
        if (options->plan.tab < 0) {
            return "--tab needs " + PageTabNames();
        }
        options->tabGiven = true;
    }
    options->plan.upload = parsed.Has(UPLOAD_OPTION.name);
    for (const std::string& operand : parsed.operands) {
        if (!IsTableFileName(operand)) {
            return "unexpected argument '" + operand + "': a table file's name ends in .csv";
        }
        if (!options->table.empty()) {
            return "one table file at a time: " + operand;
        }
        options->table = operand;
    }
    if (options->screenshot.empty() && (options->plan.upload || options->plan.tab != 0)) {
        return "--tab and --upload go with --screenshot";
    }
    if (options->plan.upload && !options->table.empty()) {
        return "--upload and a table file do not go together";
    }
    return "";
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
    OpenClosedStandardDescriptors();
    RestoreSerialLinesOnStopSignals();
    const std::vector<std::string> args(argv, argv + argc);
    const CommandOptions parsed = ParseOptions(args, LumaroRules());
    if (!parsed.error.empty() || parsed.Has(HELP_OPTION.name)) {
        return TellInLanguage(argv, parsed.error.empty(),
                              [&] { return ParseOptions(args, LumaroRules()).error; });
    }
    if (parsed.Has(VERSION_OPTION.name)) {
        std::printf("lumaro %s\n", LUMARO_VERSION);
        return 0;
    }
    AppOptions appOptions;
    if (const std::string wrong = ReadAppOptions(parsed, &appOptions); !wrong.empty()) {
        return TellInLanguage(argv, false, [&] {
            AppOptions again;
            return ReadAppOptions(ParseOptions(args, LumaroRules()), &again);
        });
    }
    const ProgramOptions& options = appOptions.program;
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
    UseWindowLanguage(WindowLanguage(LocaleEnvironment::OfProcess()));
    MainWindow window;
    window.SetMeterPorts(meter.ports);
    window.SetLinkTrace(trace);
    if (appOptions.library.enabled) {
        window.SetLibrary(ParseLibraryUrl(appOptions.library.url));
        window.Library()->SetDemoMeter(options.demo);
    }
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
                plan.tab = window.Tabs()->currentIndex();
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
