// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/report_print_host.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>
#include <QWindow>
#include <string>
#include <utility>

#include "app/report_preview_view.h"
#include "app/report_preview_window.h"
#include "app/report_printer.h"
#include "files/safe_save.h"
#include "frontend/program_module.h"
#include "report/device_figures.h"

namespace {

constexpr const char* PRINT_FAILED_MESSAGE = QT_TRANSLATE_NOOP(
    "ReportPrintHost",
    "The report could not be printed; please check the printer or the file name.");
constexpr const char* PDF_CREATOR = "Lumaro";

PreviewPaper PaperOf(ReportPrinter& printer) {
    const QPageLayout layout = printer.Device().pageLayout();
    const int dpi = printer.Resolution();
    const QRect sheet = layout.fullRectPixels(dpi);
    const QRect printable = layout.paintRectPixels(dpi);
    return {sheet.size(), printable.topLeft() - sheet.topLeft(), dpi};
}

QString PrintFailedMessage() {
    return QCoreApplication::translate("ReportPrintHost", PRINT_FAILED_MESSAGE);
}

QString NothingInRangeMessage(int pageCount) {
    if (pageCount == 1) {
        return QCoreApplication::translate(
            "ReportPrintHost",
            "Nothing was printed: the pages chosen are not in the report, which has 1 page.");
    }
    return QCoreApplication::translate(
        "ReportPrintHost",
        "Nothing was printed: the pages chosen are not in the report, which has %n pages.", nullptr,
        pageCount);
}

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

// The pages as a PDF file's bytes, laid out on the printer's page at its resolution; empty when
// the writer could not be painted on.
QByteArray PdfBytesOf(ReportPrinter& printer, const ReportJob& job, const std::vector<int>& pages) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(printer.Device().pageLayout());
        writer.setResolution(printer.Resolution());
        writer.setTitle(printer.DocName());
        writer.setCreator(QString::fromLatin1(PDF_CREATOR));
        drawn = PrintReportJob(writer, job, pages);
    }
    buffer.close();
    return drawn ? bytes : QByteArray();
}

}  // namespace

ReportPrintHost::ReportPrintHost(QWidget* mainWindow, ReportSourceFactory makeSource,
                                 ReportHeaderReader readHeader, QObject* parent)
    : QObject(parent),
      m_mainWindow(mainWindow),
      m_makeSource(std::move(makeSource)),
      m_readHeader(std::move(readHeader)),
      m_moduleFolder(ProgramModuleFolder()) {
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

const ReportPrintModule* ReportPrintHost::Printing(QWidget* parent) {
    if (m_printing == nullptr) {
        const OpenedModule<ReportPrintModule> opened = OpenModule<ReportPrintModule>(
            m_moduleFolder, REPORT_PRINT_MODULE_FILE, REPORT_PRINT_MODULE_ENTRY,
            REPORT_PRINT_MODULE_VERSION, "lumaro");
        if (opened.table == nullptr) {
            //: %1 says why the printing module could not be opened.
            ShowMessage(parent, tr("The report cannot be printed or previewed: %1")
                                    .arg(QString::fromStdString(opened.problem)));
        }
        m_printing = opened.table;
    }
    return m_printing;
}

bool ReportPrintHost::print(QWidget* parent) {
    const ReportPrintModule* const printing = Printing(parent);
    if (printing == nullptr) {
        return false;
    }
    // The job's name, which the dialog also proposes for a file to print to.
    const ReportSource current = m_makeSource ? m_makeSource() : ReportSource{};
    const std::unique_ptr<ReportPrinter> printer(
        printing->makePrinter(m_settings, QString::fromStdString(ReportTitle(current))));
    if (!printer->Choose(parent)) {
        return false;
    }
    // The choice is kept before the job runs, whatever becomes of the job.
    m_settings = printer->Settings();
    const ReportJob job(ReportScaleOnto(printer->Device()), m_makeSource, m_readHeader);
    const std::vector<int> pages = ReportPrintPages(job.PageCount(), printer->Choice());
    const QString problem =
        pages.empty() ? NothingInRangeMessage(job.PageCount()) : PrintPages(*printer, job, pages);
    if (!problem.isEmpty()) {
        ShowMessage(parent, problem);
    }
    return problem.isEmpty();
}

QString ReportPrintHost::PrintPages(ReportPrinter& printer, const ReportJob& job,
                                    const std::vector<int>& pages) {
    const std::optional<QString> pdfFile = printer.PdfFile();
    if (!pdfFile) {
        const bool printed = PrintReportJob(printer.Device(), job, pages) && !printer.Failed();
        return printed ? QString() : PrintFailedMessage();
    }
    // A PDF file: made whole in memory, then saved as every file of the program is, so that a
    // failed write keeps the file that was there.
    const QString& fileName = *pdfFile;
    const QByteArray bytes = PdfBytesOf(printer, job, pages);
    if (fileName.isEmpty() || bytes.isEmpty()) {
        return PrintFailedMessage();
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
    const ReportPrintModule* const printing = Printing(m_mainWindow);
    if (printing == nullptr) {
        return;
    }
    m_previewing = true;
    // The pages as the chosen printer would print them now.
    const std::unique_ptr<ReportPrinter> printer(printing->makePrinter(m_settings, QString()));
    PreviewWindow()->View()->SetJob(
        std::make_shared<ReportJob>(ReportScaleOnto(printer->Device()), m_makeSource, m_readHeader),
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
