#pragma once
// MeterPage: what both pages of the main window are built from. A borderless grey page laid out
// from its dialog template, with icon buttons, a status line and a progress bar that the page's
// meter jobs drive, a grid that asks the page for every cell and keeps its distances to the
// page's edges, one meter link, one job runner, and the save of the page's table as a file.
// A page adds its own controls, its table, its jobs and its cell answers.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/grid_owner.h"
#include "link/meter_discovery.h"
#include "link/meter_link.h"
#include "page/page_job_runner.h"
#include "ui/button_icons.h"
#include "ui/dialog_units.h"
#include "ui/edge_anchored_layout.h"

class IconButton;
class PageCallQueue;
class VirtualGrid;
class QLabel;
class QProgressBar;

class MeterPage : public QWidget, public GridOwner {
    Q_OBJECT
  public:
    ~MeterPage() override;

    VirtualGrid* Grid() const { return m_grid; }
    MeterLink& Link() { return m_link; }
    // Where the page's jobs look for the meter while its link is closed: the system's serial
    // ports unless the program was told otherwise (--port, --demo).
    void SetMeterPorts(SerialPortLister ports) { m_meterPorts = std::move(ports); }
    const SerialPortLister& MeterPorts() const { return m_meterPorts; }
    // Where the page's link records what it does (--trace); before the first job.
    void SetLinkTrace(std::shared_ptr<LinkTrace> trace) { m_link.SetTrace(std::move(trace)); }
    // True from the press that started a job until the job has ended.
    bool IsJobRunning() const { return m_jobs.IsRunning(); }

    // Asks for the file to save to, given the proposed name; "" cancels. The save dialog unless
    // replaced (tests choose the path themselves).
    using SavePathChooser = std::function<QString(const QString& proposed)>;
    void SetSavePathChooser(SavePathChooser chooser) { m_chooseSavePath = std::move(chooser); }

    // What a job asks of every page, always on the GUI thread.
    void ShowStatusLine(bool show);
    void SetStatusText(const std::string& text);
    void ShowProgress(bool show);
    void SetProgressRange(int lower, int upper);
    void SetProgressPos(int pos);
    // A message box with an OK button, owned by the page, named after the program.
    void ShowMessageBox(const std::string& text);
    // An OK/Cancel question with a warning icon, owned by the page; true for OK. A page closed
    // under the question counts as Cancel.
    bool AskOkCancel(const std::string& text, const std::string& caption);
    void ShowProbeHint(const std::string& hint);

  public slots:
    // Every page uploads from the meter.
    virtual void OnUpload() = 0;
    void OnPrintPreview();
    void OnPrint();

  signals:
    void printPreviewRequested();
    void printRequested();
    // A job has ended and the job buttons are enabled again.
    void jobEnded();

  protected:
    // objectName: the page's class name; size: its template's size in dialog units of Arial 9.
    MeterPage(const QString& objectName, const DuRect& size, QWidget* parent);

    const DialogUnits& Units() const { return m_units; }
    // Controls at their template rectangles.
    IconButton* AddButton(int id, const QString& text, ButtonIcon icon, const DuRect& rect);
    void AddStatusLine(int id, const DuRect& rect);
    void AddProgressBar(int id, const DuRect& rect);
    // The page's grid; it keeps its distances to the page's edges from here on.
    VirtualGrid* AddGrid(int id, const DuRect& rect);
    // A button that starts a job: all of them are disabled while any job runs.
    void AddJobButton(QWidget* button);

    // Runs body as the page's job on a worker thread; false while another job runs.
    bool StartJob(std::shared_ptr<PageCallQueue> queue, std::function<void()> body);
    // Ends a running job at once and joins it. A page whose members a job reaches calls it in its
    // destructor, before they go.
    void StopJob();
    // Called once a job has ended and the job buttons are enabled again.
    virtual void OnJobEnded() {}

    // Asks where to save (proposing proposedName) and saves the bytes there safely; a failure is
    // told in a message box. Nothing happens when the user cancels.
    void SaveTable(const std::string& proposedName, const std::function<std::string()>& bytes);

    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QString ChooseSavePathWithDialog(const QString& proposed) const;
    void OnJobRunningChanged(bool running);

    DialogUnits m_units;
    MeterLink m_link;
    SerialPortLister m_meterPorts = SystemSerialPorts();
    PageJobRunner m_jobs;
    std::vector<QWidget*> m_jobButtons;
    VirtualGrid* m_grid = nullptr;
    EdgeAnchoredLayout m_gridLayout;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
    SavePathChooser m_chooseSavePath;
};
