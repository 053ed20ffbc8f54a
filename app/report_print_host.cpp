#include "app/report_print_host.h"

#include <QApplication>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <utility>

#include "app/report_preview_view.h"
#include "app/report_preview_window.h"
#include "report/device_figures.h"

namespace {

constexpr const char* PRINT_FAILED_MESSAGE =
    "The report could not be printed; please check the printer or the file name.";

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

}  // namespace

ReportPrintHost::ReportPrintHost(QWidget* mainWindow, ReportSourceFactory makeSource,
                                 ReportHeaderReader readHeader, QObject* parent)
    : QObject(parent),
      m_mainWindow(mainWindow),
      m_makeSource(std::move(makeSource)),
      m_readHeader(std::move(readHeader)),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      m_preview(std::make_unique<ReportPreviewWindow>(mainWindow->windowIcon())) {
    connect(m_preview.get(), &ReportPreviewWindow::closePreviewRequested, this,
            &ReportPrintHost::OnClosePreview);
    connect(m_preview.get(), &ReportPreviewWindow::printFromPreviewRequested, this,
            &ReportPrintHost::OnPrintFromPreview);
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(PREVIEW_REFRESH_MS);
    connect(&m_refresh, &QTimer::timeout, this,
            [this] { m_preview->View()->viewport()->update(); });
}

ReportPrintHost::~ReportPrintHost() = default;

std::shared_ptr<ReportJob> ReportPrintHost::BeginJob() const {
    return std::make_shared<ReportJob>(PagedDeviceFigures(*m_printer), m_makeSource, m_readHeader);
}

bool ReportPrintHost::OnFilePrint(QWidget* parent) {
    // The job's name, which the dialog also proposes for a file to print to.
    const ReportSource current = m_makeSource ? m_makeSource() : ReportSource{};
    m_printer->setDocName(current.layout ? QString::fromLatin1(current.layout->title) : QString());

    // The page count is not known before the job begins: the dialog offers its own range.
    QPrintDialog dialog(m_printer.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    const std::shared_ptr<ReportJob> job = BeginJob();
    const bool printed = PrintReportJob(
        *m_printer, *job, ReportPrintPages(job->PageCount(), PrintChoiceOf(*m_printer)));
    // A range belongs to one job; the next dialog offers every page again.
    m_printer->setPrintRange(QPrinter::AllPages);
    m_printer->setPageRanges(QPageRanges());
    if (!printed) {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(),
                        QString::fromLatin1(PRINT_FAILED_MESSAGE), QMessageBox::Ok, parent);
        box.exec();
    }
    return printed;
}

void ReportPrintHost::OnStartPreview() {
    if (m_previewing) {
        m_preview->raise();
        return;
    }
    m_previewing = true;
    m_preview->View()->SetJob(BeginJob(), PaperOf(*m_printer));
    // Shown before the main window goes, so that the application never lacks a window, and
    // activated after, as hiding the active window leaves none active.
    m_preview->show();
    m_mainWindow->hide();
    m_preview->raise();
    m_preview->activateWindow();
}

void ReportPrintHost::OnClosePreview() {
    if (!m_previewing) {
        m_preview->hide();
        return;
    }
    m_previewing = false;
    m_refresh.stop();
    m_mainWindow->show();
    m_preview->hide();
    m_preview->View()->ClearJob();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

void ReportPrintHost::OnPrintFromPreview() {
    // Printed or cancelled, the preview has done its part.
    OnFilePrint(m_preview.get());
    OnClosePreview();
}

void ReportPrintHost::OnReportChanged() {
    if (m_previewing && !m_refresh.isActive()) {
        m_refresh.start();
    }
}
