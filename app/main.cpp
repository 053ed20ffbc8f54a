// lumaro: the desktop companion of a handheld PON optical power meter.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/lumaro_app.h"
#include "frontend/meter_ports.h"
#include "frontend/program_options.h"
#include "frontend/program_trace.h"

namespace {

void PrintUsage(FILE* out) {
    std::fprintf(
        out,
        "Usage: lumaro [--port PATH]... [--demo] [--trace FILE] [--screenshot FILE]\n"
        "\n"
        "Uploads, shows, prints and saves the power records and threshold sets of a\n"
        "handheld PON optical power meter attached by USB.\n"
        "\n"
        "Options:\n%s"
        "  --screenshot FILE  show the window, save a PNG picture of it to FILE and quit\n",
        CommonOptionsHelp().c_str());
}

struct AppOptions {
    std::string screenshot;
    std::string error;
};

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
        } else {
            options.error = "unknown option: " + rest[i];
            return options;
        }
    }
    return options;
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
        std::printf("lumaro 1.0\n");
        return 0;
    }
    if (!error.empty()) {
        std::fprintf(stderr, "lumaro: %s\n", error.c_str());
        PrintUsage(stderr);
        return 2;
    }

    std::shared_ptr<CLinkTrace> trace;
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
    CLumaroApp app(qtArgc, argv);
    if (!appOptions.screenshot.empty()) {
        return app.RunForScreenshot(QString::fromLocal8Bit(appOptions.screenshot.c_str()),
                                    meter.ports, trace);
    }
    return app.RunMainDialog(meter.ports, trace);
}
