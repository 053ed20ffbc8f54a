// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The PDF writer of report_pdf.h as a module of its own, for lumaro-cli: it opens the module only
// when a command draws, so that every other command runs without QtGui. The module exports one
// function, REPORT_PDF_MODULE_ENTRY, which hands out the table below; nothing of QtGui crosses it.

#include <atomic>
#include <string>

#include "report/report_header.h"
#include "report/report_source.h"

class QCoreApplication;

// Raised whenever the table changes: a module of another build is refused, not called.
inline constexpr int REPORT_PDF_MODULE_VERSION = 2;
inline constexpr char REPORT_PDF_MODULE_FILE[] = "report-pdf.so";
inline constexpr char REPORT_PDF_MODULE_ENTRY[] = "lumaro_report_pdf_module";

struct ReportPdfWritten {
    int pages = 0;
    std::string problem;  // "" when written; else why not, saying whether an older file is kept
};

struct ReportPdfModule {
    int version = 0;  // first, so that any module's can be read
    // The application drawing needs (fonts) without a display: a QGuiApplication on the
    // offscreen platform, unless QT_QPA_PLATFORM names another.
    QCoreApplication* (*makeApplication)(int& argc, char** argv) = nullptr;
    // "" when a PDF can be written to path (checked before any work whose result it would show);
    // else why not, one sentence.
    std::string (*targetProblem)(const std::string& path) = nullptr;
    // Any report, with today's date in its footers in the report's language, as report_pdf.h
    // writes it (a stop set meanwhile keeps the older file).
    ReportPdfWritten (*write)(const std::string& path, const ReportSource& source,
                              const ReportHeader& header, const std::atomic<bool>* stop) = nullptr;
};

using ReportPdfModuleEntry = const ReportPdfModule* (*)();
