// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_pdf.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <cstring>

#include "files/safe_save.h"
#include "report/device_figures.h"
#include "report/painter_canvas.h"
#include "report/report_frame.h"
#include "report/report_page.h"

namespace {

// What a typical office printer leaves unprinted, a quarter inch on every side.
constexpr double PRINTER_MARGIN_MM = 6.35;
// Read as Latin-1 when the writer gets it, so the text has to stay within that character set.
constexpr const char* PDF_CREATOR = "Lumaro";

// Turns the save check's finding into the result the user's message is chosen by. The switch has
// no default, so a compiler that warns about unhandled enumerators points here when an issue is
// added.
ReportPdfResult ResultOfIssue(const SaveTargetCheck& check) {
    switch (check.issue) {
        case SaveTargetIssue::None:
            return ReportPdfResult::Ok;
        // NoName has no result of its own and is reported as a missing folder.
        case SaveTargetIssue::NoName:
        case SaveTargetIssue::FolderMissing:
            return ReportPdfResult::FolderMissing;
        case SaveTargetIssue::NotAFile:
            // The check names the obstacle in words, compared here letter for letter. A kind
            // worded differently there would not fail to build; it would fall through to
            // OtherInTheWay.
            if (check.inTheWay == "a folder") {
                return ReportPdfResult::DirectoryInTheWay;
            }
            if (check.inTheWay == "a device") {
                return ReportPdfResult::DeviceInTheWay;
            }
            if (check.inTheWay == "a pipe") {
                return ReportPdfResult::PipeInTheWay;
            }
            return check.inTheWay == "a socket" ? ReportPdfResult::SocketInTheWay
                                                : ReportPdfResult::OtherInTheWay;
        case SaveTargetIssue::Locked:
            return ReportPdfResult::Locked;
        case SaveTargetIssue::OwnedByOther:
            return ReportPdfResult::OwnedByOther;
        case SaveTargetIssue::LinkOfOther:
            return ReportPdfResult::LinkOfOther;
        case SaveTargetIssue::CannotCreate:
            return ReportPdfResult::NotWritable;
        case SaveTargetIssue::NameTooLong:
            return ReportPdfResult::NameTooLong;
    }
    // Reached only with a value that none of the cases names.
    return ReportPdfResult::WriteFailed;
}

// Draws every page; the page count is the one the report frame gives for the writer's device.
int DrawAllPages(QPdfWriter& writer, QPainter& painter, const ReportSource& source,
                 const ReportHeader& header, const std::string& dateText) {
    // The figures are taken from the writer, so its resolution and page layout must be set before
    // this is called.
    const ReportDeviceFigures figures = PagedDeviceFigures(writer);
    const ReportFrame frame = ComputeReportFrame(figures);
    // With no layout the count is still 1, for the blank page, so the loop below runs once and
    // draws nothing on it.
    const int pageCount = ReportJobPageCount(frame, source);
    // Laid out in the writer's own figures, drawn so that the footer stays inside as well.
    const ReportScale scale = ReportScaleOnto(writer);
    // Set once for the whole job: starting a new page leaves the painter's transform in place, and
    // scaling again inside the loop would multiply it.
    painter.scale(scale.x, scale.y);
    PainterCanvas canvas(painter, figures.dpiY);
    ReportPageRequest request{1, pageCount, header, dateText};
    for (int page = 1; page <= pageCount; ++page) {
        // The painter's begin() has already opened page 1. A report of three pages therefore calls
        // newPage() twice, before pages 2 and 3; a call after the last page would add an empty
        // one.
        if (page > 1) {
            writer.newPage();
        }
        // One request serves every page, and only its page number changes; the count, header and
        // date stay the same throughout the file.
        request.page = page;
        DrawReportPage(canvas, frame, source, request);
    }
    return pageCount;
}

}  // namespace

// An Ok here reserves nothing. WriteReportPdf runs the same check again before it draws, because
// the folder or the file may have changed in between.
ReportPdfResult CheckReportPdfTarget(const std::string& path) {
    return ResultOfIssue(CheckSaveTarget(path));
}

// A4 is 210 by 297 mm, so the margins leave 197.3 by 284.3 mm to draw on. At 600 dpi each margin
// of 6.35 mm, a quarter inch, is 150 dots.
QPageLayout ReportPdfPageLayout() {
    const QMarginsF margins(PRINTER_MARGIN_MM, PRINTER_MARGIN_MM, PRINTER_MARGIN_MM,
                            PRINTER_MARGIN_MM);
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                       QPageLayout::Millimeter);
}

// Works in three steps: check the path, draw the PDF into memory, then hand the finished bytes to
// SaveWhole. Until that last step no report data goes to the path, so the earlier failures return
// 0 pages and report the file found at the start as kept.
ReportPdfOutcome WriteReportPdf(const std::string& path, const ReportSource& source,
                                const ReportHeader& header, const std::string& dateText,
                                const std::atomic<bool>* stop) {
    // A path that cannot take the file is known before the drawing.
    struct stat ignored {};
    // Taken before anything else, for the failures that return before SaveWhole can say what
    // became of the old file. stat() follows links, so a link whose target is missing counts as no
    // file.
    const bool fileThere = ::stat(path.c_str(), &ignored) == 0;
    if (const SaveTargetCheck check = CheckSaveTarget(path); check.issue != SaveTargetIssue::None) {
        return {ResultOfIssue(check), 0, fileThere, 0};
    }
    // Declared outside the block because the buffer writes into it. The painter, writer and buffer
    // are gone, in that order, when the block ends, and only then are the bytes read.
    QByteArray bytes;
    int pages = 0;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // Resolution and page layout come before begin(), which opens the first page with them,
        // and before DrawAllPages takes its figures from the writer.
        writer.setResolution(REPORT_PDF_DPI);
        writer.setPageLayout(ReportPdfPageLayout());
        writer.setCreator(QString::fromLatin1(PDF_CREATOR));
        // Without a layout there is no title to set, but the blank page is still drawn and saved.
        if (source.layout != nullptr) {
            writer.setTitle(QString::fromStdString(ReportTitle(source)));
        }
        QPainter painter;
        // The error stays 0 because no system call is known to have failed, so the message gives
        // no reason.
        if (!painter.begin(&writer)) {
            return {ReportPdfResult::WriteFailed, 0, fileThere, 0};
        }
        pages = DrawAllPages(writer, painter, source, header, dateText);
        painter.end();  // the writer puts the whole file out here
    }
    // Saving an empty array would put an empty file in the old one's place, so this counts as a
    // failed write.
    if (bytes.isEmpty()) {
        return {ReportPdfResult::WriteFailed, 0, fileThere, 0};
    }
    // The length is passed along because PDF data may contain zero bytes, at which a plain C
    // string would end. The stop flag is handed on only here: setting it does not cut the drawing
    // short.
    const SaveOutcome saved =
        SaveWhole(path, std::string(bytes.constData(), static_cast<size_t>(bytes.size())), stop);
    if (saved.result != SaveResult::Ok) {
        // Something came in the way since the check: it says what.
        const ReportPdfResult result = saved.issue != SaveTargetIssue::None
                                           ? ResultOfIssue(CheckSaveTarget(path))
                                           : ReportPdfResult::WriteFailed;
        return {result, 0, saved.oldFileKept, saved.error};
    }
    // After a success the old file, if there was one, has been replaced, so nothing is reported as
    // kept.
    return {ReportPdfResult::Ok, pages, false, 0};
}

// QT_TRANSLATE_NOOP only marks the sentences for the translation tools; what comes back is the
// English literal, which the caller neither frees nor changes. The literal is also the key for the
// lookup, so a reworded sentence shows in English until the translations are updated.
const char* ReportPdfMessage(ReportPdfResult result) {
    switch (result) {
        case ReportPdfResult::Ok:
            return "";
        case ReportPdfResult::FolderMissing:
            return QT_TRANSLATE_NOOP("ReportPdf", "The folder for the PDF file does not exist.");
        case ReportPdfResult::DirectoryInTheWay:
            return QT_TRANSLATE_NOOP(
                "ReportPdf",
                "There is a folder of that name: it is not a file, and the PDF file cannot "
                "take its place.");
        case ReportPdfResult::DeviceInTheWay:
            return QT_TRANSLATE_NOOP(
                "ReportPdf",
                "There is a device of that name: it is not a file, and the PDF file cannot "
                "take its place.");
        case ReportPdfResult::PipeInTheWay:
            return QT_TRANSLATE_NOOP(
                "ReportPdf",
                "There is a named pipe of that name: it is not a file, and the PDF file cannot "
                "take its place.");
        case ReportPdfResult::SocketInTheWay:
            return QT_TRANSLATE_NOOP(
                "ReportPdf",
                "There is a socket of that name: it is not a file, and the PDF file cannot "
                "take its place.");
        case ReportPdfResult::OtherInTheWay:
            return QT_TRANSLATE_NOOP(
                "ReportPdf",
                "What is at that name is not a file (links that go round in a circle?); the "
                "PDF file cannot take its place.");
        case ReportPdfResult::NotWritable:
            return QT_TRANSLATE_NOOP(
                "ReportPdf", "The PDF file cannot be created in that folder: it is not writable.");
        case ReportPdfResult::NameTooLong:
            return QT_TRANSLATE_NOOP("ReportPdf",
                                     "The name of the PDF file is longer than its folder takes.");
        case ReportPdfResult::Locked:
            return QT_TRANSLATE_NOOP(
                "ReportPdf",
                "The PDF file there is locked by another program or read-only; it is kept as "
                "it is.");
        case ReportPdfResult::OwnedByOther:
            return QT_TRANSLATE_NOOP(
                "ReportPdf",
                "The PDF file there belongs to another user, and only they may replace it in "
                "that folder.");
        case ReportPdfResult::LinkOfOther:
            return QT_TRANSLATE_NOOP(
                "ReportPdf",
                "The name of the PDF file leads through a link of another user in a shared "
                "folder; such a link is not followed.");
        case ReportPdfResult::WriteFailed:
            return QT_TRANSLATE_NOOP("ReportPdf", "The PDF file could not be written completely.");
    }
    // A value outside the enum gets the same empty text as Ok.
    return "";
}

// For every result but WriteFailed the result alone names the cause, and its fixed sentence is
// translated. WriteFailed also depends on the system error and on whether an old file is kept,
// which makes four sentences.
std::string ReportPdfMessage(const ReportPdfOutcome& outcome) {
    if (outcome.result != ReportPdfResult::WriteFailed) {
        return QCoreApplication::translate("ReportPdf", ReportPdfMessage(outcome.result))
            .toStdString();
    }
    // The system's reason as the system words it.
    const QString reason =
        outcome.error != 0 ? QString::fromLocal8Bit(std::strerror(outcome.error)) : QString();
    QString message;
    // Each case has a complete sentence of its own, not one put together from parts, so that a
    // translation can order its words freely.
    if (reason.isEmpty()) {
        message = outcome.oldFileKept
                      ? QCoreApplication::translate(
                            "ReportPdf",
                            "The PDF file could not be written completely; the file that was "
                            "there is kept.")
                      : QCoreApplication::translate(
                            "ReportPdf",
                            "The PDF file could not be written completely; no file was made.");
    } else {
        //: %1 is the system's reason ("No space left on device").
        message = outcome.oldFileKept
                      ? QCoreApplication::translate(
                            "ReportPdf",
                            "The PDF file could not be written completely (%1); the file that was "
                            "there is kept.")
                      : QCoreApplication::translate(
                            "ReportPdf",
                            "The PDF file could not be written completely (%1); no file was made.");
        // The reason goes in after the translation: the lookup needs the text with its %1
        // unchanged, and a translation may place %1 elsewhere.
        message = message.arg(reason);
    }
    return message.toStdString();
}
