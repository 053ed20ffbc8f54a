// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-metersim: a simulated meter for trying the program, and for benchmarks, without one.

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "frontend/console_text.h"
#include "frontend/option_parser.h"
#include "frontend/program_language.h"
#include "frontend/standard_descriptors.h"
#include "lumaro_version.h"
#include "sim/metersim_options.h"
#include "sim/pty_meter.h"
#include "sim/trace_replay.h"

namespace {

// Runs a simulated meter as a console program: main parses the options, picks an image or a trace
// to answer from, starts the meter, prints its port path and then sleeps until SIGINT or SIGTERM.
// In a serving run stdout carries just the path, so a script can read it, while errors, trace
// notes and the request log go to stderr. PrintRequest is the observer behind --log and runs on
// the serving thread, so it is set before Start.
void PrintRequest(const MeterFrame& frame) {
    std::string line;
    char hex[4];
    for (size_t i = 0; i < frame.size(); ++i) {
        std::snprintf(hex, sizeof hex, i == 0 ? "%02X" : " %02X", frame[i]);
        line += hex;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    OpenClosedStandardDescriptors();
    // For the translations of the locale's language; Qt's own options are not offered.
    int qtArgc = 1;
    // Qt keeps a reference to the count, so qtArgc has to outlive app.
    QCoreApplication app(qtArgc, argv);
    InstallLanguage(LanguageOfLocale(LocaleEnvironment::OfProcess()));
    const MetersimOptions options = ParseMetersimOptions(argc, argv);
    if (!options.error.empty()) {
        return TellUsageError("lumaro-metersim", options.error);
    }
    if (options.help) {
        std::fputs(MetersimHelp().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("lumaro-metersim %s\n", LUMARO_VERSION);
        return 0;
    }
    std::optional<TraceReplay> replay;
    if (!options.replay.empty()) {
        std::string error;
        replay = TraceReplay::FromFile(options.replay, &error);
        if (!replay) {
            std::fprintf(stderr, "lumaro-metersim: %s: %s\n", options.replay.c_str(),
                         error.c_str());
            return 1;
        }
        if (!replay->Note().empty()) {
            std::fprintf(stderr, "lumaro-metersim: %s: %s\n", options.replay.c_str(),
                         replay->Note().c_str());
        }
    }
    MeterImage image;
    // The result needs no check: the name is either the default demo or was already tried by
    // ParseMetersimOptions.
    BuildMetersimImage(options.image, &image);

    // Block the signals before the serving thread exists so that only sigwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const std::unique_ptr<PtyMeter> meter =
        replay ? std::make_unique<PtyMeter>(std::move(*replay), options.sim)
               : std::make_unique<PtyMeter>(image, options.sim);
    if (options.log) {
        meter->SetRequestObserver(PrintRequest);
    }
    if (!meter->Start()) {
        std::fprintf(stderr, "lumaro-metersim: %s\n",
                     ConsoleText(QCoreApplication::translate("MetersimMain",
                                                             "no pseudo-terminal could be had"))
                         .c_str());
        return 1;
    }
    std::printf("%s\n", meter->PortPath().c_str());
    // A piped stdout is buffered, and without the flush a reader would wait for the path while
    // main sits in sigwait.
    std::fflush(stdout);

    int signal = 0;
    // A signal that came during start-up is still pending here, so it ends the wait at once.
    sigwait(&stopSignals, &signal);
    meter->Stop();
    return 0;
}
