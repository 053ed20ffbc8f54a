// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// LibraryWindow: the Library window, a plain window beside the main window. It lists the
// library's entries newest first (LibraryListModel, read in pages as it scrolls), narrowed as the
// user types into the search field, by a date range and by kind; the status line counts what
// matches. On the chosen entry: Open (its table on its page, through the host), Edit labels (its
// own and its readings', each change kept in its history), Compare with (a power entry against
// another chosen from the library), Export as CSV or PDF, Delete (asked first; to the Trash), and
// in the Trash view Restore. Every action has a key: Enter opens, F2 edits the labels, Ctrl+M
// compares, Delete deletes, Ctrl+F searches, Escape closes. A library that cannot be
// opened, is read-only, or fails a read is said in one line above the list; the window stays
// usable. A server is tried first on a thread of its own (LibraryOpening): one that does not
// answer at once leaves the window showing, empty, that the library is opening, until the try
// ends. GUI thread only.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "acceptance/acceptance_check.h"
#include "library/library_store.h"

class LibraryListModel;
class LibraryOpening;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;

// What the window needs of the program around it.
struct LibraryWindowHost {
    // Where the library is now.
    std::function<LibraryUrl()> url;
    // Shows the whole entry's table on its page as an upload would leave it; false, with
    // *refusal saying why, when it cannot (a job runs on that page, the table does not read).
    std::function<bool(const LibraryEntry& entry, QString* refusal)> open;
    // The limits the Acceptance page checks against; none where there is no such page.
    std::function<std::optional<AcceptanceLimits>()> limits;
};

class LibraryWindow : public QWidget {
    Q_OBJECT
  public:
    explicit LibraryWindow(LibraryWindowHost host, QWidget* parent = nullptr);
    ~LibraryWindow() override;

    // Shows the window with the library read anew (opened again when it failed or moved), or
    // raises it when it is shown already.
    void ShowAndRaise();

    // Asks for the file to export to, given the proposed name and the dialog's filter; ""
    // cancels. The save dialog unless replaced (tests).
    using SavePathChooser = std::function<QString(const QString& proposed, const QString& filter)>;
    void SetSavePathChooser(SavePathChooser chooser) { m_chooseSavePath = std::move(chooser); }

    LibraryListModel* Model() const { return m_model; }
    QTableView* View() const { return m_view; }
    QLineEdit* SearchEdit() const { return m_search; }
    QComboBox* KindChooser() const { return m_kind; }
    QCheckBox* SinceCheck() const { return m_sinceCheck; }
    QDateEdit* SinceEdit() const { return m_since; }
    QCheckBox* UntilCheck() const { return m_untilCheck; }
    QDateEdit* UntilEdit() const { return m_until; }
    // The count line, and the line that says what is wrong with the library ("" when nothing).
    QString StatusText() const;
    QString ProblemText() const;
    QAction* OpenAction() const { return m_openAction; }
    QAction* ExportCsvAction() const { return m_exportCsvAction; }
    QAction* ExportPdfAction() const { return m_exportPdfAction; }
    QAction* LabelsAction() const { return m_labelsAction; }
    QAction* CompareAction() const { return m_compareAction; }
    QAction* DeleteAction() const { return m_deleteAction; }
    QAction* RestoreAction() const { return m_restoreAction; }
    QAction* TrashAction() const { return m_trashAction; }
    // The store in use, or nullptr when the library could not be opened.
    LibraryStore* Store() const { return m_store.get(); }

  public slots:
    // Reads the list anew with the filter as the controls give it.
    void applyFilter();
    void openEntry();
    void exportCsv();
    void exportPdf();
    // The chosen entry's labels edited in a dialog; those changed are stored, one edit each.
    void editLabels();
    // The chosen power entry against another chosen from the library's power entries.
    void compareWith();
    void deleteEntry();
    void restoreEntry();
    // The Trash's entries instead of the others.
    void showTrash(bool trash);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Back in the window: the list and the limits the Acceptance page checks against may read
    // differently now. Another language: every text in it.
    void changeEvent(QEvent* event) override;

  private:
    void CreateControls();
    void CreateActions();
    LibraryUrl HostUrl() const;
    // Opens the library at url unless it is open already; false when it cannot be.
    bool OpenStore(const LibraryUrl& url);
    // The library opened and listed, or why not said.
    void OpenAndList(const LibraryUrl& url);
    // A server's library tried on a thread first; listed when the try ends soon enough, else
    // when it ends (OpeningEnded).
    void StartOpening(const LibraryUrl& url);
    void OpeningEnded();
    void Opened(LibraryUrl url, const QString& error);
    bool IsOpening() const;
    // A text made anew in the language in use whenever it is shown again.
    using Text = std::function<QString()>;
    static Text NotOpened(const QString& error);
    static Text NotRead(const QString& error);
    // The store's notice when it is read-only, else none.
    Text ReadOnlyNotice() const;
    // The line above the list; none hides it.
    void ShowProblem(Text text);
    void ShowTitle();
    // Every text in the language installed now.
    void Retranslate();
    void ShowCounts();
    void EnableActions();
    // The chosen entry, whole; nullopt (and said) when none is chosen or it cannot be read.
    std::optional<LibraryEntry> ChosenEntry();
    int ChosenRow() const;
    void ChooseRow(int row);
    void Export(bool pdf);
    QString ChooseSavePathWithDialog(const QString& proposed, const QString& filter);
    void MoveChosen(bool toTrash);
    // The list read anew, the chosen entry kept chosen.
    void Reread();
    // Two power entries in a window of their own, the older one as then.
    void Compare(qint64 oneId, qint64 otherId);

    LibraryWindowHost m_host;
    std::unique_ptr<LibraryStore> m_store;
    QString m_storeName;                        // the URL the store was opened from
    std::unique_ptr<LibraryOpening> m_opening;  // the last try at a server
    LibraryListModel* m_model = nullptr;
    SavePathChooser m_chooseSavePath;

    QLabel* m_searchLabel = nullptr;
    QLineEdit* m_search = nullptr;
    QLabel* m_kindLabel = nullptr;
    QComboBox* m_kind = nullptr;
    QCheckBox* m_sinceCheck = nullptr;
    QDateEdit* m_since = nullptr;
    QCheckBox* m_untilCheck = nullptr;
    QDateEdit* m_until = nullptr;
    QLabel* m_problem = nullptr;
    QTableView* m_view = nullptr;
    QLabel* m_status = nullptr;
    Text m_problemText;         // what the line above the list says; none while it is hidden
    Text m_statusNote;          // what the last action did, after the count
    bool m_justShown = false;   // until the window is first active after ShowAndRaise
    bool m_listFailed = false;  // the problem line says the list could not be read

    QAction* m_openAction = nullptr;
    QAction* m_exportCsvAction = nullptr;
    QAction* m_exportPdfAction = nullptr;
    QAction* m_labelsAction = nullptr;
    QAction* m_compareAction = nullptr;
    QAction* m_deleteAction = nullptr;
    QAction* m_restoreAction = nullptr;
    QAction* m_trashAction = nullptr;
    QAction* m_searchAction = nullptr;
    QAction* m_closeAction = nullptr;
};
