#pragma once
// ReportPrintHost: prints and previews the main window's reports. It owns the printer every job
// goes to (its settings are kept for the session) and the preview window. Print runs the print
// dialog, then the pages of the chosen range; the preview stands in the main window's place
// until it is closed, printed from or cancelled, and shows the main window again every time.
// Which report a page shows is the caller's to say, at the moment the page is drawn.

#include <QObject>
#include <QTimer>
#include <memory>

#include "report/report_job.h"

class ReportPreviewWindow;
class QPrinter;
class QWidget;

class ReportPrintHost : public QObject {
    Q_OBJECT
  public:
    // mainWindow: the window the preview stands in for. makeSource and readHeader are asked for
    // every page drawn.
    ReportPrintHost(QWidget* mainWindow, ReportSourceFactory makeSource,
                    ReportHeaderReader readHeader, QObject* parent = nullptr);
    ~ReportPrintHost() override;

    QPrinter& Printer() { return *m_printer; }
    ReportPreviewWindow* PreviewWindow() const { return m_preview.get(); }
    bool IsPreviewing() const { return m_previewing; }

    // The print dialog over parent, then the job; returns when the job has ended. False when
    // the user cancelled or the printer refused the job (which the user is told).
    bool OnFilePrint(QWidget* parent);
    void OnStartPreview();
    void OnClosePreview();
    void OnPrintFromPreview();
    // The table behind the report changed: an open preview is drawn again shortly, once for
    // however many changes come in the meantime.
    void OnReportChanged();

    // How soon an open preview follows a change of its table.
    static constexpr int PREVIEW_REFRESH_MS = 250;

  private:
    std::shared_ptr<ReportJob> BeginJob() const;

    QWidget* m_mainWindow;
    ReportSourceFactory m_makeSource;
    ReportHeaderReader m_readHeader;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<ReportPreviewWindow> m_preview;
    QTimer m_refresh;
    bool m_previewing = false;
};
