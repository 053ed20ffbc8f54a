// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// MeterPage: what every page of the main window is built from. A borderless grey page laid out
// in dialog units, with the common buttons (Upload, Save, PrintPreview, Print), a status line and
// a progress bar that the page's meter jobs drive, a grid that asks the page for every cell and
// keeps its distances to the page's edges, one meter link, one job runner that hands each job's
// result to one handler, and Save, which writes the grid's cells in the page's table format.
// Every page also has Stop (Escape, and its right-click menu), which ends a running upload at
// once and any other job before its next exchange, and opens a table file it saved (OpenTable).
// What a page's jobs read or wrote, and the tables it opens, it hands to the window's entry
// keeper for the results library (KeepEntry); the keeper's answer ends up on the status line.
// A page adds its own controls, its table, its jobs, its file format and its cell answers.

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "csv/cell_text.h"
#include "grid/grid_owner.h"
#include "library/library_entry.h"
#include "link/meter_discovery.h"
#include "link/meter_link.h"
#include "page/page_job_runner.h"
#include "report/reading_labels.h"
#include "ui/button_icons.h"
#include "ui/control_id.h"
#include "ui/dialog_units.h"
#include "ui/edge_anchored_layout.h"

class IconButton;
class PageCallQueue;
class QAction;
class QKeyEvent;
class QKeySequence;
struct TableCsv;
struct TableCsvFormat;
class VirtualGrid;
class QLabel;
class QProgressBar;

// Where a page puts one of its buttons: its control id and its rectangle in dialog units.
struct ButtonPlace {
    ControlId id;
    DuRect rect;
};

// How a job ends when the user stops it.
enum class JobStop {
    // The exchange in progress runs to its end; the job ends before its next one (a Set: the
    // meter must never be left with half a set written).
    BetweenExchanges,
    // The link is interrupted at once (an upload: nothing on the meter changes).
    InterruptsLink,
};

// Where a page puts the buttons that act on its table, made in this order.
struct TableButtonPlaces {
    ButtonPlace save;
    ButtonPlace printPreview;
    ButtonPlace print;
};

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
    // The window is closing: a running job ends at once, as when the page goes, and what it had
    // read so far is handed to the keeper (KeepClosedJob).
    void EndJobForClose();

    // Stop: Escape on any control of the page, or its menu item; enabled only while a job runs,
    // so that Escape does nothing otherwise.
    QAction* StopAction() const { return m_stopAction; }
    // What the page adds to the window's right-click menu: its own actions, Stop last.
    QList<QAction*> MenuActions() const;
    // Actions of the window whose shortcuts must reach it from the page's controls (Open): a
    // page that holds keys back lets theirs through, as it does its own actions'.
    void SetWindowShortcuts(QList<QAction*> actions) { m_windowShortcuts = std::move(actions); }
    // True when the key press is the shortcut of one of the page's actions or of those window
    // actions, enabled.
    bool IsMenuShortcut(const QKeyEvent& key) const;
    // True when the page keeps the key sequence from its controls, so that it does nothing while
    // one of them has the focus. None by default.
    virtual bool HoldsBack(const QKeySequence& keys) const;

    // The format of the page's table files, as Save writes them and OpenTable takes them.
    virtual const TableCsvFormat& TableFormat() const = 0;
    // Shows a table read from a file the page saved (table.format is TableFormat()), as an upload
    // would leave it, and says in the status line that it came from fileName. Refused with a
    // message box while a job runs on the page; false then, and the page is as it was.
    bool OpenTable(const TableCsv& table, const QString& fileName);
    // The same with the status line's text and its tool tip given: an entry of the library,
    // which is kept there already, with the labels of its readings by row.
    bool ShowOpenedTable(const TableCsv& table, const QString& statusText, const QString& toolTip,
                         ReadingLabels labels = {});
    // The user's labels of the shown table's rows: an entry's from the library, none after an
    // Open of a file or an upload. They are no part of the table, its file or its entry.
    const ReadingLabels& Labels() const { return m_labels; }
    // The page's table, as the grid shows it: what Save writes and the reports print, read from
    // the table itself. Its rows (a report's row count) and its cell texts; GUI thread only, the
    // function must not outlive the page.
    virtual int TableRowCount() const = 0;
    virtual CellTextFn TableCellText() const = 0;

    // The results library as the page sees it: the window's keeper takes each entry the page
    // makes, filled in but for its header texts and time; unlessHeld for an Open, which stores
    // nothing when an entry holds the same table already. None, and nothing kept, until set.
    using EntryKeeper = std::function<void(MeterPage& page, LibraryEntry entry, bool unlessHeld)>;
    void SetEntryKeeper(EntryKeeper keeper) { m_keepEntry = std::move(keeper); }
    // What became of an entry the page handed over, one line: added after the status line's
    // text (or shown alone when the line is hidden); while a job runs, once that job has ended.
    void ShowLibraryNote(const QString& note);

    // Asks for the file to save to, given the proposed name; "" cancels. The save dialog unless
    // replaced (tests choose the path themselves).
    using SavePathChooser = std::function<QString(const QString& proposed)>;
    void SetSavePathChooser(SavePathChooser chooser) { m_chooseSavePath = std::move(chooser); }

    // What a job asks of every page, always on the GUI thread. The status line and the progress
    // bar share one place: while the bar is shown the status line is not (its text is the bar's
    // tool tip then). A status text too long for the line is elided; the tool tip holds it whole.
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
    virtual void upload() = 0;
    // Stops the running job (see JobStop); nothing when none runs.
    void stop();
    // Asks where to save, proposing the page's file name of today, and saves the grid's cells in
    // the page's format safely; a failure is told in a message box. Nothing happens when the user
    // cancels.
    void save();
    void printPreview();
    void print();

  signals:
    void printPreviewRequested();
    void printRequested();
    // A job has ended, the job buttons are enabled again and the job's handler has run.
    void jobEnded();
    // The page's table reads differently: rows stored, a table opened, an edit. A page that
    // shows another page's table follows it by this.
    void tableChanged();

  protected:
    // objectName: the page's class name; size: its size in dialog units of Arial 9, the unit
    // every control rectangle of the page is given in.
    MeterPage(const QString& objectName, const DuRect& size, QWidget* parent);

    const DialogUnits& Units() const { return m_units; }
    // Controls at their rectangles.
    IconButton* AddButton(ControlId id, const QString& text, ButtonIcon icon, const DuRect& rect);
    // The Upload button: it calls upload and is a job button.
    IconButton* AddUploadButton(const ButtonPlace& place);
    // Save, PrintPreview and Print, wired to save, printPreview and print.
    void AddTableButtons(const TableButtonPlaces& places);
    void AddStatusLine(ControlId id, const DuRect& rect);
    void AddProgressBar(ControlId id, const DuRect& rect);
    // The page's grid; it keeps its distances to the page's edges from here on.
    VirtualGrid* AddGrid(ControlId id, const DuRect& rect);
    // A control placed already whose right edge keeps its distance to the page's from here on,
    // as wide as the page lets it be (a chooser or a table in a row above the grid).
    void FollowRightEdge(QWidget* control);
    // A button that starts a job: all of them are disabled while any job runs.
    void AddJobButton(QWidget* button);

    // Runs worker(Link(), MeterPorts(), *port) as the page's job on a worker thread, the worker
    // talking to the page through port (a QueuedPagePort). Once the worker has returned, onEnded
    // gets its result on the GUI thread, the job buttons already enabled again; jobEnded follows.
    // False, and nothing started, while another job runs. stop says what Stop does to it.
    template <typename Port, typename Worker, typename Ended>
    bool StartJob(std::shared_ptr<Port> port, Worker worker, Ended onEnded,
                  JobStop stop = JobStop::BetweenExchanges);
    // The page's table file, for Save: the name proposed for a save on the given day, and the
    // whole file from the table's cell texts.
    virtual std::string ProposedTableFileName(int year, int month, int day) const = 0;
    virtual std::string FormatTableFile(const CellTextFn& cellText) const = 0;
    // Puts an opened table's rows in place of the page's, whole, as an upload's end does.
    virtual void FillFromTable(const TableCsv& table) = 0;
    // The entry of the table as the page shows it now, for an Open; none for a page that keeps
    // no table of its own.
    virtual std::optional<LibraryEntry> ShownTableEntry() const;
    // The labels shown with the table from now on (SetLabels({}) when it is replaced); a page
    // that shows them follows in LabelsChanged.
    void SetLabels(ReadingLabels labels);
    virtual void LabelsChanged() {}
    // Hands an entry to the keeper, if there is one; its source and how it ended filled in.
    void KeepEntry(LibraryEntry entry, bool unlessHeld = false);
    // A job the window's close ended, its worker joined: what it read, for the keeper. Nothing
    // by default.
    virtual void KeepClosedJob();

    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The kit's texts follow a switch of language at once; a page that overrides this for its
    // own texts calls it.
    void changeEvent(QEvent* event) override;

  private:
    // Ends a running job at once and joins it, from the page's destructor. The derived page's
    // members are gone by then, yet no call of the worker runs on them: a worker reaches the page
    // only through calls the GUI thread runs, and the GUI thread is busy destroying the page.
    void StopJob();
    QString ChooseSavePathWithDialog(const QString& proposed) const;
    void ShowStatusText(const QString& text);
    void ElideStatusText();
    void EnableJobButtons(bool running);
    // Before a job starts: a link that the last Stop interrupted works again.
    void PrepareJob(JobStop stop);
    void ShowHeldLibraryNote();
    // The texts of the kit's buttons and of Stop, in the language in use.
    void RetranslateKit();

    DialogUnits m_units;
    MeterLink m_link;
    SerialPortLister m_meterPorts = SystemSerialPorts();
    PageJobRunner m_jobs;
    std::vector<QWidget*> m_jobButtons;
    IconButton* m_upload = nullptr;
    IconButton* m_save = nullptr;
    IconButton* m_printPreview = nullptr;
    IconButton* m_print = nullptr;
    VirtualGrid* m_grid = nullptr;
    // Places the page's controls: mirrored under a right-to-left direction, texts fitted.
    EdgeAnchoredLayout* m_layout = nullptr;
    QLabel* m_status = nullptr;
    QString m_statusText;  // whole, as the line was given it
    QProgressBar* m_progress = nullptr;
    SavePathChooser m_chooseSavePath;
    QAction* m_stopAction = nullptr;
    QList<QAction*> m_windowShortcuts;
    JobStop m_jobStop = JobStop::BetweenExchanges;
    EntryKeeper m_keepEntry;
    QString m_heldNote;  // a library note that came while a job ran
    ReadingLabels m_labels;
};

template <typename Port, typename Worker, typename Ended>
bool MeterPage::StartJob(std::shared_ptr<Port> port, Worker worker, Ended onEnded, JobStop stop) {
    if (IsJobRunning()) {
        return false;
    }
    PrepareJob(stop);
    using Result = std::invoke_result_t<Worker&, MeterLink&, const SerialPortLister&, Port&>;
    std::function<Result()> work = [this, port, worker, ports = m_meterPorts]() mutable {
        return worker(m_link, ports, *port);
    };
    std::function<void(Result)> handOn = [this, onEnded = std::move(onEnded)](Result result) {
        onEnded(std::move(result));
        ShowHeldLibraryNote();
        emit jobEnded();
    };
    return m_jobs.Start<Result>(port->Queue(), std::move(work), std::move(handOn));
}
