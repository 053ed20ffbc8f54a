#include "report/report_pdf.h"

#include <QFileInfo>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>
#include <QTemporaryFile>

#include "report/device_figures.h"
#include "report/painter_canvas.h"
#include "report/report_frame.h"
#include "report/report_page.h"

namespace {

// What a typical office printer leaves unprinted, a quarter inch on every side.
constexpr double PRINTER_MARGIN_MM = 6.35;
constexpr const char* PDF_CREATOR = "Lumaro";

ReportPdfResult CheckPath(const QFileInfo& file) {
    if (file.isDir()) {
        return ReportPdfResult::DirectoryInTheWay;
    }
    if (!QFileInfo(file.absolutePath()).isDir()) {
        return ReportPdfResult::FolderMissing;
    }
    return ReportPdfResult::Ok;
}

// Draws every page; the page count is the one the report frame gives for the writer's device.
int DrawAllPages(QPdfWriter& writer, QPainter& painter, const ReportSource& source,
                 const ReportHeader& header, const std::string& dateText) {
    const ReportDeviceFigures figures = PagedDeviceFigures(writer);
    const ReportFrame frame = ComputeReportFrame(figures);
    const int pageCount = source.layout == nullptr ? 1 : ReportPageCount(frame, source.rowCount);
    // Laid out in the writer's own figures, drawn so that the footer stays inside as well.
    const ReportScale scale = ReportScaleOnto(writer);
    painter.scale(scale.x, scale.y);
    PainterCanvas canvas(painter, figures.dpiY);
    ReportPageRequest request{1, pageCount, header, dateText};
    for (int page = 1; page <= pageCount; ++page) {
        if (page > 1) {
            writer.newPage();
        }
        request.page = page;
        DrawReportPage(canvas, frame, source, request);
    }
    return pageCount;
}

}  // namespace

ReportPdfResult CheckReportPdfTarget(const std::string& path) {
    const QFileInfo file(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    const ReportPdfResult pathCheck = CheckPath(file);
    if (pathCheck != ReportPdfResult::Ok) {
        return pathCheck;
    }
    // Tried for real: permission bits, a read-only file system and quotas all show here, as
    // they would to the write itself (and root passes every permission check).
    QTemporaryFile probe(file.absolutePath() + QStringLiteral("/.lumaro-pdf-XXXXXX"));
    return probe.open() ? ReportPdfResult::Ok : ReportPdfResult::NotWritable;
}

QPageLayout ReportPdfPageLayout() {
    const QMarginsF margins(PRINTER_MARGIN_MM, PRINTER_MARGIN_MM, PRINTER_MARGIN_MM,
                            PRINTER_MARGIN_MM);
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                       QPageLayout::Millimeter);
}

ReportPdfOutcome WriteReportPdf(const std::string& path, const ReportSource& source,
                                const ReportHeader& header, const std::string& dateText) {
    const QString fileName = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    const ReportPdfResult pathCheck = CheckPath(QFileInfo(fileName));
    if (pathCheck != ReportPdfResult::Ok) {
        return {pathCheck, 0};
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return {ReportPdfResult::NotWritable, 0};
    }
    int pages = 0;
    {
        QPdfWriter writer(&file);
        writer.setResolution(REPORT_PDF_DPI);
        writer.setPageLayout(ReportPdfPageLayout());
        writer.setCreator(QString::fromLatin1(PDF_CREATOR));
        if (source.layout != nullptr) {
            writer.setTitle(QString::fromLatin1(source.layout->title));
        }
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return {ReportPdfResult::WriteFailed, 0};
        }
        pages = DrawAllPages(writer, painter, source, header, dateText);
        painter.end();  // the writer puts the whole file out here
    }
    if (!file.commit()) {
        return {ReportPdfResult::WriteFailed, 0};
    }
    return {ReportPdfResult::Ok, pages};
}

const char* ReportPdfMessage(ReportPdfResult result) {
    switch (result) {
        case ReportPdfResult::Ok:
            return "";
        case ReportPdfResult::FolderMissing:
            return "The folder for the PDF file does not exist.";
        case ReportPdfResult::DirectoryInTheWay:
            return "There is a folder of that name; the PDF file cannot take its place.";
        case ReportPdfResult::NotWritable:
            return "The PDF file cannot be created in that folder: it is not writable.";
        case ReportPdfResult::WriteFailed:
            return "The PDF file could not be written completely; a file that was there is kept.";
    }
    return "";
}
