// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ReportPrintHost: prints and previews the main window's reports. It keeps the user's choice of
// printer and settings for the session and the preview window. Every job gets a printer made
// afresh from that choice (the printing machinery is loaded with the first one), so that a job
// that failed leaves nothing broken behind for the next. Print runs the print dialog, then the
// pages of the chosen range; a printout to a PDF file is written as every other file of the
// program is, whole or not at all. The preview stands in the main window's place until it is
// closed, printed from or cancelled, and shows the main window again every time. Which report a
// page shows is the caller's to say, at the moment the page is drawn.

#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRect>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

#include "report/report_job.h"

class ReportPreviewWindow;
class QWidget;

// What the user chose in the print dialog, kept from job to job; a setting not chosen yet is a
// new printer's own. The page range is not kept: it belongs to one job.
struct PrintSettings {
    std::optional<QString> printerName;
    std::optional<QPrinter::OutputFormat> outputFormat;
    std::optional<QString> outputFileName;
    std::optional<QPageSize> pageSize;
    std::optional<QPageLayout::Orientation> orientation;
    std::optional<int> copies;
    std::optional<bool> collate;
    std::optional<QPrinter::PageOrder> pageOrder;
    std::optional<QPrinter::ColorMode> colorMode;
    std::optional<QPrinter::DuplexMode> duplex;
    std::optional<int> resolution;

    // A printer in a sound state that carries these settings.
    std::unique_ptr<QPrinter> MakePrinter() const;
    // Every setting as the printer has it now.
    static PrintSettings Of(const QPrinter& printer);
};

class ReportPrintHost : public QObject {
    Q_OBJECT
  public:
    // mainWindow: the window the preview stands in for. makeSource and readHeader are asked for
    // every page drawn.
    ReportPrintHost(QWidget* mainWindow, ReportSourceFactory makeSource,
                    ReportHeaderReader readHeader, QObject* parent = nullptr);
    ~ReportPrintHost() override;

    PrintSettings& Settings() { return m_settings; }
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
    // The job's pages on the printer, or in a PDF file; "" when they were, else what to tell.
    QString PrintPages(QPrinter& printer, const ReportJob& job, const std::vector<int>& pages);

    QWidget* m_mainWindow;
    ReportSourceFactory m_makeSource;
    ReportHeaderReader m_readHeader;
    PrintSettings m_settings;
    // Made with the first preview: a window program that never previews never builds it.
    mutable std::unique_ptr<ReportPreviewWindow> m_preview;
    QTimer m_refresh;
    bool m_previewing = false;
    // The main window's place while a preview stands in for it (in its normal state only).
    std::optional<QRect> m_mainGeometry;
};
