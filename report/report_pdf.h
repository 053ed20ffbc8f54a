// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A whole report as an A4 portrait PDF file, drawn by the same routine as printed pages, on a
// printer-like page (600 dpi, 6.35 mm margins all round). The file is complete or not there: the
// report is drawn into memory and then saved whole through the safe save (files/safe_save.h), so a
// failure keeps an old file, and only a regular file is ever replaced. Needs a QGuiApplication
// (fonts).

#include <QPageLayout>
#include <atomic>
#include <string>

#include "report/report_header.h"
#include "report/report_source.h"

enum class ReportPdfResult {
    Ok,
    FolderMissing,      // the folder of the path does not exist (or is not a folder)
    DirectoryInTheWay,  // the path names a folder
    DeviceInTheWay,     // the path names a device
    PipeInTheWay,       // the path names a named pipe
    SocketInTheWay,     // the path names a socket
    OtherInTheWay,      // the path names no file otherwise (links that go round in a circle)
    NotWritable,        // the folder does not let us create the file
    NameTooLong,        // the file's name is longer than the folder's file system takes
    Locked,             // the file there is held by another program or read-only
    OwnedByOther,       // the file there is another user's, in a folder only they may replace it in
    LinkOfOther,        // a link on the way is another user's, in a shared folder: not followed
    WriteFailed,        // writing or replacing failed part way (disk full, for instance)
};

struct ReportPdfOutcome {
    ReportPdfResult result = ReportPdfResult::Ok;
    int pages = 0;             // pages written
    bool oldFileKept = false;  // on a failure: a file was there and is kept as it was
    int error = 0;             // the errno of a write that failed
};

inline constexpr int REPORT_PDF_DPI = 600;

// The page every PDF report is laid out on.
QPageLayout ReportPdfPageLayout();

// Whether a PDF could be written to path, checked before any work whose result it would show (an
// upload, say), by making and removing a file in its folder: Ok, or why not.
ReportPdfResult CheckReportPdfTarget(const std::string& path);

// The report as an A4 PDF at path, saved whole; a stop set meanwhile keeps the old file
// (SaveWhole).
ReportPdfOutcome WriteReportPdf(const std::string& path, const ReportSource& source,
                                const ReportHeader& header, const std::string& dateText,
                                const std::atomic<bool>* stop = nullptr);

// One sentence for the user in English, "" for Ok; translated in the context "ReportPdf" where it
// is shown.
const char* ReportPdfMessage(ReportPdfResult result);
// The same for a write in the program's language, saying why it failed and whether a file that
// was there is kept.
std::string ReportPdfMessage(const ReportPdfOutcome& outcome);
