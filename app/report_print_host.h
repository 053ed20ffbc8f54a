// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ReportPrintHost: prints and previews the main window's reports. It keeps the user's choice of
// printer and settings for the session and the preview window. Every job gets a printer made
// afresh from that choice, so that a job that failed leaves nothing broken behind for the next.
// The printers come from the printing module (app/report_printer.h), opened with the first print
// or preview; one that cannot be opened is told, and nothing is printed or previewed. Print runs
// the print dialog, then the pages of the chosen range; a printout to a PDF file is written as
// every other file of the program is, whole or not at all. The preview stands in the main
// window's place until it is closed, printed from or cancelled, and shows the main window again
// every time. Which report a page shows is the caller's to say, at the moment the page is drawn.

#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/print_settings.h"
#include "report/report_job.h"

class ReportPreviewWindow;
class ReportPrinter;
struct ReportPrintModule;
class QWidget;

class ReportPrintHost : public QObject {
    Q_OBJECT
  public:
    // mainWindow: the window the preview stands in for. makeSource and readHeader are asked for
    // every page drawn.
    ReportPrintHost(QWidget* mainWindow, ReportSourceFactory makeSource,
                    ReportHeaderReader readHeader, QObject* parent = nullptr);
    ~ReportPrintHost() override;

    PrintSettings& Settings() { return m_settings; }
    // Where the printing module is looked for: the program's module folder unless set.
    void SetModuleFolder(std::string folder) { m_moduleFolder = std::move(folder); }
    // The preview window, made when it is first asked for and kept for the session.
    ReportPreviewWindow* PreviewWindow() const;
    bool IsPreviewing() const { return m_previewing; }

    // The print dialog over parent, then the job; returns when the job has ended. False when
    // the user cancelled or nothing was printed (which the user is told).
    bool print(QWidget* parent);
    void showPreview();
    void closePreview();
    void printFromPreview();
    // The table behind the report changed: an open preview is drawn again shortly, once for
    // however many changes come in the meantime.
    void scheduleRefresh();

    // How soon an open preview follows a change of its table.
    static constexpr int PREVIEW_REFRESH_MS = 250;

  private:
    // The printing module, opened the first time; none when it cannot be, which parent is told.
    const ReportPrintModule* Printing(QWidget* parent);
    // The job's pages on the printer, or in a PDF file; "" when they were, else what to tell.
    QString PrintPages(ReportPrinter& printer, const ReportJob& job, const std::vector<int>& pages);

    QWidget* m_mainWindow;
    ReportSourceFactory m_makeSource;
    ReportHeaderReader m_readHeader;
    PrintSettings m_settings;
    std::string m_moduleFolder;
    const ReportPrintModule* m_printing = nullptr;
    // Made with the first preview: a window program that never previews never builds it.
    mutable std::unique_ptr<ReportPreviewWindow> m_preview;
    QTimer m_refresh;
    bool m_previewing = false;
    // The main window's place while a preview stands in for it (in its normal state only).
    std::optional<QRect> m_mainGeometry;
};
