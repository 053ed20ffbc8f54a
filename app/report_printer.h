// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's printer, in a module of its own (frontend/program_module.h) that the window opens
// with the first print or preview: the printing library costs memory at every start, and most
// sessions never print. Everything that needs the printer itself or the print dialog is behind
// ReportPrinter; the report is drawn by the window, on Device().

#include <QPagedPaintDevice>
#include <QString>
#include <optional>

#include "app/print_settings.h"
#include "report/report_job.h"

class QWidget;

// One job's printer, made afresh from the settings.
class ReportPrinter {
  public:
    virtual ~ReportPrinter() = default;

    // What the job draws on.
    virtual QPagedPaintDevice& Device() = 0;
    // The print dialog over parent, with its own page range offered (the page count is not known
    // before the job begins). False when the user cancelled.
    virtual bool Choose(QWidget* parent) = 0;
    virtual PrintSettings Settings() const = 0;
    // What the job must do itself of the user's choice; the printer does the rest.
    virtual ReportPrintChoice Choice() const = 0;
    virtual int Resolution() const = 0;
    virtual QString DocName() const = 0;
    // The file the job goes to when it is printed to a PDF file (maybe no name); none when it
    // goes to a printer.
    virtual std::optional<QString> PdfFile() const = 0;
    // After a job on a printer: whether the printer failed or dropped it.
    virtual bool Failed() const = 0;
};

// Raised whenever the table or ReportPrinter changes: a module of another build is refused.
inline constexpr int REPORT_PRINT_MODULE_VERSION = 1;
inline constexpr char REPORT_PRINT_MODULE_FILE[] = "report-print.so";
inline constexpr char REPORT_PRINT_MODULE_ENTRY[] = "lumaro_report_print_module";

struct ReportPrintModule {
    int version = 0;  // first, so that any module's can be read
    // A printer carrying the settings, its job named docName; the caller owns it.
    ReportPrinter* (*makePrinter)(const PrintSettings& settings, const QString& docName) = nullptr;
};
