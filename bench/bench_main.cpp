// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <cstdio>
#include <cstring>

#include "bench/bench.h"

// lumaro-bench [exchange|upload|thresholds|gui|report|preview|openstop|startup]...: runs the named
// benchmarks, all of them by default.
int main(int argc, char** argv) {
    // The GUI benchmark shows its page offscreen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const bool all = argc < 2;
    auto wanted = [&](const char* name) {
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], name) == 0) {
                return true;
            }
        }
        return all;
    };
    bool met = true;
    if (wanted("exchange")) {
        met = RunExchangeBench() && met;
    }
    if (wanted("upload")) {
        met = RunUploadBench() && met;
    }
    if (wanted("thresholds")) {
        met = RunThresholdBench() && met;
    }
    if (wanted("gui")) {
        met = RunGuiStallBench() && met;
    }
    if (wanted("report")) {
        met = RunReportBench() && met;
    }
    if (wanted("preview")) {
        met = RunPreviewBench() && met;
    }
    if (wanted("openstop")) {
        met = RunOpenStopBench() && met;
    }
    if (wanted("startup")) {
        met = RunStartupBench() && met;
    }
    std::printf("%s\n", met ? "all targets met" : "a target was missed");
    return met ? 0 : 1;
}
