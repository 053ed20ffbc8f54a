// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/report_print_host.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QWidget>
#include <QWindow>
#include <string>
#include <utility>

#include "app/report_preview_view.h"
#include "app/report_preview_window.h"
#include "files/safe_save.h"
#include "report/device_figures.h"

namespace {

constexpr const char* PRINT_FAILED_MESSAGE =
    "The report could not be printed; please check the printer or the file name.";
constexpr const char* PDF_CREATOR = "Lumaro";

// What the job must do itself of the user's choice; the printer does the rest.
ReportPrintChoice PrintChoiceOf(const QPrinter& printer) {
    ReportPrintChoice choice;
    if (printer.printRange() == QPrinter::PageRange) {
        choice.ranges = printer.pageRanges();
    }
    choice.lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
    // A printer that cannot make copies (a PDF file) gets each copy from the job.
    if (!printer.supportsMultipleCopies()) {
        choice.copies = printer.copyCount();
        choice.collate = printer.collateCopies();
    }
    return choice;
}

PreviewPaper PaperOf(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const int dpi = printer.resolution();
    const QRect sheet = layout.fullRectPixels(dpi);
    const QRect printable = layout.paintRectPixels(dpi);
    return {sheet.size(), printable.topLeft() - sheet.topLeft(), dpi};
}

QString NothingInRangeMessage(int pageCount) {
    const QString pages =
        pageCount == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(pageCount);
    return QStringLiteral(
               "Nothing was printed: the pages chosen are not in the report, which has %1.")
        .arg(pages);
}

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

// The pages as a PDF file's bytes, laid out on the printer's page at its resolution; empty when
// the writer could not be painted on.
QByteArray PdfBytesOf(const QPrinter& printer, const ReportJob& job,
                      const std::vector<int>& pages) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setTitle(printer.docName());
        writer.setCreator(QString::fromLatin1(PDF_CREATOR));
        drawn = PrintReportJob(writer, job, pages);
    }
    buffer.close();
    return drawn ? bytes : QByteArray();
}

}  // namespace

std::unique_ptr<QPrinter> PrintSettings::MakePrinter() const {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The printer first: its page sizes, margins and resolutions are what the rest is set in.
    if (printerName) {
        printer->setPrinterName(*printerName);
    }
    if (outputFormat) {
        printer->setOutputFormat(*outputFormat);
    }
    if (outputFileName) {
        printer->setOutputFileName(*outputFileName);
    }
    if (pageSize) {
        printer->setPageSize(*pageSize);
    }
    if (orientation) {
        printer->setPageOrientation(*orientation);
    }
    if (copies) {
        printer->setCopyCount(*copies);
    }
    if (collate) {
        printer->setCollateCopies(*collate);
    }
    if (pageOrder) {
        printer->setPageOrder(*pageOrder);
    }
    if (colorMode) {
        printer->setColorMode(*colorMode);
    }
    if (duplex) {
        printer->setDuplex(*duplex);
    }
    if (resolution) {
        printer->setResolution(*resolution);
    }
    return printer;
}

PrintSettings PrintSettings::Of(const QPrinter& printer) {
    PrintSettings settings;
    settings.printerName = printer.printerName();
    settings.outputFormat = printer.outputFormat();
    settings.outputFileName = printer.outputFileName();
    settings.pageSize = printer.pageLayout().pageSize();
    settings.orientation = printer.pageLayout().orientation();
    settings.copies = printer.copyCount();
    settings.collate = printer.collateCopies();
    settings.pageOrder = printer.pageOrder();
    settings.colorMode = printer.colorMode();
    settings.duplex = printer.duplex();
    settings.resolution = printer.resolution();
    return settings;
}

ReportPrintHost::ReportPrintHost(QWidget* mainWindow, ReportSourceFactory makeSource,
                                 ReportHeaderReader readHeader, QObject* parent)
    : QObject(parent),
      m_mainWindow(mainWindow),
      m_makeSource(std::move(makeSource)),
      m_readHeader(std::move(readHeader)) {
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(PREVIEW_REFRESH_MS);
    connect(&m_refresh, &QTimer::timeout, this,
            [this] { PreviewWindow()->View()->viewport()->update(); });
}

ReportPrintHost::~ReportPrintHost() = default;

ReportPreviewWindow* ReportPrintHost::PreviewWindow() const {
    if (!m_preview) {
        m_preview = std::make_unique<ReportPreviewWindow>(m_mainWindow->windowIcon());
        connect(m_preview.get(), &ReportPreviewWindow::closePreviewRequested, this,
                &ReportPrintHost::closePreview);
        connect(m_preview.get(), &ReportPreviewWindow::printFromPreviewRequested, this,
                &ReportPrintHost::printFromPreview);
    }
    return m_preview.get();
}

bool ReportPrintHost::print(QWidget* parent) {
    const std::unique_ptr<QPrinter> printer = m_settings.MakePrinter();
    // The job's name, which the dialog also proposes for a file to print to.
    const ReportSource current = m_makeSource ? m_makeSource() : ReportSource{};
    printer->setDocName(current.layout ? QString::fromLatin1(current.layout->title) : QString());

    // The page count is not known before the job begins: the dialog offers its own range.
    QPrintDialog dialog(printer.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // The choice is kept before the job runs, whatever becomes of the job.
    m_settings = PrintSettings::Of(*printer);
    const ReportJob job(ReportScaleOnto(*printer), m_makeSource, m_readHeader);
    const std::vector<int> pages = ReportPrintPages(job.PageCount(), PrintChoiceOf(*printer));
    const QString problem =
        pages.empty() ? NothingInRangeMessage(job.PageCount()) : PrintPages(*printer, job, pages);
    if (!problem.isEmpty()) {
        ShowMessage(parent, problem);
    }
    return problem.isEmpty();
}

QString ReportPrintHost::PrintPages(QPrinter& printer, const ReportJob& job,
                                    const std::vector<int>& pages) {
    if (printer.outputFormat() != QPrinter::PdfFormat) {
        const bool printed = PrintReportJob(printer, job, pages) &&
                             printer.printerState() != QPrinter::Error &&
                             printer.printerState() != QPrinter::Aborted;
        return printed ? QString() : QString::fromLatin1(PRINT_FAILED_MESSAGE);
    }
    // A PDF file: made whole in memory, then saved as every file of the program is, so that a
    // failed write keeps the file that was there.
    const QString fileName = printer.outputFileName();
    const QByteArray bytes = PdfBytesOf(printer, job, pages);
    if (fileName.isEmpty() || bytes.isEmpty()) {
        return QString::fromLatin1(PRINT_FAILED_MESSAGE);
    }
    const SaveOutcome saved = SaveWhole(QFile::encodeName(fileName).toStdString(),
                                        std::string(bytes.constData(), bytes.size()));
    return QString::fromStdString(SaveOutcomeMessage(fileName.toStdString(), saved));
}

void ReportPrintHost::showPreview() {
    if (m_previewing) {
        PreviewWindow()->raise();
        return;
    }
    m_previewing = true;
    // The pages as the chosen printer would print them now.
    const std::unique_ptr<QPrinter> printer = m_settings.MakePrinter();
    PreviewWindow()->View()->SetJob(
        std::make_shared<ReportJob>(ReportScaleOnto(*printer), m_makeSource, m_readHeader),
        PaperOf(*printer));
    // Shown before the main window goes, so that the application never lacks a window, and
    // activated after, as hiding the active window leaves none active.
    PreviewWindow()->show();
    // Where the main window stands, for its return: shown again without a place of its own, it
    // would be placed anew by the window manager.
    m_mainGeometry = m_mainWindow->windowState() == Qt::WindowNoState
                         ? std::optional<QRect>(m_mainWindow->geometry())
                         : std::nullopt;
    m_mainWindow->hide();
    PreviewWindow()->raise();
    PreviewWindow()->activateWindow();
}

void ReportPrintHost::closePreview() {
    if (!m_previewing) {
        if (m_preview) {
            m_preview->hide();
        }
        return;
    }
    m_previewing = false;
    m_refresh.stop();
    if (m_mainGeometry) {
        // Given to its window too: only a window whose place was set is not placed anew.
        if (QWindow* handle = m_mainWindow->windowHandle()) {
            handle->setGeometry(*m_mainGeometry);
        }
        m_mainWindow->setGeometry(*m_mainGeometry);
    }
    m_mainWindow->show();
    PreviewWindow()->hide();
    PreviewWindow()->View()->ClearJob();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

void ReportPrintHost::printFromPreview() {
    // Printed or cancelled, the preview has done its part.
    print(PreviewWindow());
    closePreview();
}

void ReportPrintHost::scheduleRefresh() {
    if (m_previewing && !m_refresh.isActive()) {
        m_refresh.start();
    }
}
