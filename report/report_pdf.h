#pragma once
// A whole report as an A4 portrait PDF file, drawn by the same routine as printed pages, on a
// printer-like page (600 dpi, 6.35 mm margins all round). The file is complete or not there: it
// is written beside its final name and swapped in at the end, so a failure keeps an old file.
// Needs a QGuiApplication (fonts).

#include <QPageLayout>
#include <string>

#include "report/report_header.h"
#include "report/report_source.h"

enum class ReportPdfResult {
    Ok,
    FolderMissing,      // the folder of the path does not exist (or is not a folder)
    DirectoryInTheWay,  // the path names a folder
    NotWritable,        // the folder does not let us create the file
    WriteFailed,        // writing or replacing failed part way (disk full, for instance)
};

struct ReportPdfOutcome {
    ReportPdfResult result = ReportPdfResult::Ok;
    int pages = 0;  // pages written
};

inline constexpr int REPORT_PDF_DPI = 600;

// The page every PDF report is laid out on.
QPageLayout ReportPdfPageLayout();

// Whether a PDF could be written to path, checked before any work whose result it would show (an
// upload, say), by making and removing a file in its folder: Ok, or why not.
ReportPdfResult CheckReportPdfTarget(const std::string& path);

ReportPdfOutcome WriteReportPdf(const std::string& path, const ReportSource& source,
                                const ReportHeader& header, const std::string& dateText);

// One sentence for the user; "" for Ok.
const char* ReportPdfMessage(ReportPdfResult result);
