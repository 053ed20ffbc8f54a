// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The module's side of report_pdf_module.h, over report_pdf.h.

#include "report/report_pdf_module.h"

#include <QGuiApplication>

#include "report/report_date.h"
#include "report/report_pdf.h"

namespace {

QCoreApplication* MakeApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return new QGuiApplication(argc, argv);
}

// In the program's language, which lumaro-cli installs in the application made here.
std::string TargetProblem(const std::string& path) {
    return QCoreApplication::translate("ReportPdf", ReportPdfMessage(CheckReportPdfTarget(path)))
        .toStdString();
}

ReportPdfWritten Write(const std::string& path, const ReportSource& source,
                       const ReportHeader& header, const std::atomic<bool>* stop) {
    const ReportPdfOutcome outcome =
        WriteReportPdf(path, source, header, ReportDateText(source.language), stop);
    if (outcome.result != ReportPdfResult::Ok) {
        return {0, ReportPdfMessage(outcome)};
    }
    return {outcome.pages, {}};
}

const ReportPdfModule MODULE = {REPORT_PDF_MODULE_VERSION, MakeApplication, TargetProblem, Write};

}  // namespace

extern "C" __attribute__((visibility("default"))) const ReportPdfModule*
lumaro_report_pdf_module() {
    return &MODULE;
}
