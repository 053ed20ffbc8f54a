// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/library_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "csv/table_csv_writer.h"
#include "files/safe_save.h"
#include "library/entry_labels.h"
#include "library/library_compare_window.h"
#include "library/library_entry_chooser.h"
#include "library/library_labels_dialog.h"
#include "library/library_list_model.h"
#include "library/library_list_view.h"
#include "library/library_opening.h"
#include "report/report_date.h"
#include "report/report_pdf.h"
#include "tables/table_kinds.h"

namespace {

// Lists the entries of a library store, narrows them by search, kind, dates and Trash, and runs
// the actions on the chosen one: open, export, label, compare, delete and restore. An SQLite store
// is opened directly; a PostgreSQL one is first tried by a LibraryOpening, so that a slow server
// does not hold up the window. Both ways end in OpenAndList, which lends the model a plain pointer
// to m_store, so the model has to let go of it before the store is reset. Messages are kept as
// functions rather than strings, and Retranslate runs them again in the new language.
constexpr int WINDOW_WIDTH = 1240;
constexpr int WINDOW_HEIGHT = 560;

// Has to stay the same text as the Power item of KIND_NAMES: comparing tests an entry's kind
// against it.
const char* const POWER_KIND = "power";

// How long showing the window waits for a server before it shows that the library is opening: a
// server that answers at all answers well within it, and the list shows at once.
constexpr std::chrono::milliseconds OPENING_WAIT{500};

// The kind filter's items: the name shown, and the kind it takes ("" for all).
const char* const KIND_NAMES[][2] = {
    {QT_TRANSLATE_NOOP("LibraryWindow", "All kinds"), ""},
    {QT_TRANSLATE_NOOP("LibraryWindow", "Power"), "power"},
    {QT_TRANSLATE_NOOP("LibraryWindow", "Thresholds"), "thresholds"}};

// One entry said apart: the plural forms of the others never give the English "1 entry".
QString CountText(qint64 count, bool trash) {
    // tr() takes its %n as an int, so a larger count is capped for the text. The test for one
    // entry uses the uncapped count.
    const int n = static_cast<int>(std::min<qint64>(count, std::numeric_limits<int>::max()));
    if (!trash) {
        return count == 1 ? LibraryWindow::tr("1 entry")
                          : LibraryWindow::tr("%n entries", nullptr, n);
    }
    //: %1 is the number of days the Trash keeps an entry
    return (count == 1 ? LibraryWindow::tr("1 entry in the Trash (kept %1 days)")
                       : LibraryWindow::tr("%n entries in the Trash (kept %1 days)", nullptr, n))
        .arg(LibraryStore::TRASH_DAYS);
}

// What EntryName names an entry by, for a text made again in another language.
LibraryEntry NameOf(const LibraryEntry& entry) {
    // The status notes keep this small copy inside their functions, not the whole entry with its
    // table and readings.
    LibraryEntry named;
    named.id = entry.id;
    named.when = entry.when;
    named.source = entry.source;
    return named;
}

// The entry's table read back with the reader of saved tables; nullopt with *why set when it
// does not read.
std::optional<TableCsv> EntryTable(const LibraryEntry& entry, QString* why) {
    const TableCsvReadResult read = ParseTableCsv(entry.table.toStdString(), TableFormats());
    if (!read.table) {
        *why = QString::fromStdString(DescribeTableCsvError(read.error));
        return std::nullopt;
    }
    return read.table;
}

}  // namespace

// The order matters: the controls put the actions into buttons and the menu, and Retranslate
// writes the texts of both. The model's signals are connected once everything their slots touch
// exists.
LibraryWindow::LibraryWindow(LibraryWindowHost host, QWidget* parent)
    : QWidget(parent, Qt::Window), m_host(std::move(host)), m_model(new LibraryListModel(this)) {
    setObjectName(QStringLiteral("libraryWindow"));
    resize(WINDOW_WIDTH, WINDOW_HEIGHT);
    CreateActions();
    CreateControls();
    Retranslate();
    connect(m_model, &LibraryListModel::countChanged, this, &LibraryWindow::ShowCounts);
    connect(m_model, &QAbstractItemModel::modelReset, this, &LibraryWindow::EnableActions);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &LibraryWindow::EnableActions);
    EnableActions();
}

// m_store, a member, is destroyed before the base class deletes the child model, so the model
// would otherwise hold a dangling pointer for that time.
LibraryWindow::~LibraryWindow() {
    // The model reads the store until it goes.
    m_model->SetStore(nullptr);
}

void LibraryWindow::CreateActions() {
    // Makes one action with its shortcuts and connects it to a slot without arguments. Adding it
    // to the window is what makes a window shortcut work even when no menu or button shows the
    // action.
    const auto make = [this](const char* name, std::initializer_list<QKeySequence> keys,
                             void (LibraryWindow::*slot)(),
                             Qt::ShortcutContext context = Qt::WindowShortcut) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(QList<QKeySequence>(keys));
        action->setShortcutContext(context);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    m_openAction =
        make("openEntryAction", {QKeySequence(Qt::CTRL | Qt::Key_O)}, &LibraryWindow::openEntry);
    m_exportCsvAction =
        make("exportCsvAction", {QKeySequence(Qt::CTRL | Qt::Key_S)}, &LibraryWindow::exportCsv);
    m_exportPdfAction =
        make("exportPdfAction", {QKeySequence(Qt::CTRL | Qt::Key_P)}, &LibraryWindow::exportPdf);
    m_labelsAction =
        make("editLabelsAction", {QKeySequence(Qt::Key_F2)}, &LibraryWindow::editLabels);
    m_compareAction =
        make("compareAction", {QKeySequence(Qt::CTRL | Qt::Key_M)}, &LibraryWindow::compareWith);
    // Delete acts on the list only: in the search field it deletes characters.
    m_deleteAction = make("deleteEntryAction", {QKeySequence(Qt::Key_Delete)},
                          &LibraryWindow::deleteEntry, Qt::WidgetShortcut);
    // make() added the action to the window, but a widget shortcut belongs to the widgets the
    // action was added to. It is taken off here, and CreateControls adds it to the list.
    removeAction(m_deleteAction);
    m_restoreAction = make("restoreEntryAction", {QKeySequence(Qt::CTRL | Qt::Key_R)},
                           &LibraryWindow::restoreEntry);
    // Built by hand because it is checkable and its slot takes the new state, which make() does
    // not provide for. Connecting toggled rather than triggered means that a setChecked() from
    // code runs showTrash as well.
    m_trashAction = new QAction(this);
    m_trashAction->setObjectName(QStringLiteral("trashAction"));
    m_trashAction->setCheckable(true);
    m_trashAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    m_trashAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_trashAction, &QAction::toggled, this, &LibraryWindow::showTrash);
    addAction(m_trashAction);
    m_searchAction = new QAction(this);
    m_searchAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    m_searchAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_searchAction, &QAction::triggered, this, [this] {
        m_search->setFocus(Qt::ShortcutFocusReason);
        m_search->selectAll();
    });
    addAction(m_searchAction);
    m_closeAction = new QAction(this);
    m_closeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    m_closeAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(m_closeAction);
}

void LibraryWindow::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    auto* filters = new QHBoxLayout;
    m_searchLabel = new QLabel(this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("librarySearch"));
    m_search->setClearButtonEnabled(true);
    // Lets eventFilter() see the keys first, so that the arrow down and Enter can lead to the
    // list.
    m_search->installEventFilter(this);
    m_searchLabel->setBuddy(m_search);
    filters->addWidget(m_searchLabel);
    filters->addWidget(m_search, 1);

    m_kindLabel = new QLabel(this);
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("libraryKind"));
    for (const auto& kind : KIND_NAMES) {
        // The visible name stays empty until Retranslate fills it in by index. The kind is kept as
        // the item's data, so the filter does not depend on the language.
        m_kind->addItem(QString(), QString::fromLatin1(kind[1]));
    }
    m_kindLabel->setBuddy(m_kind);
    filters->addWidget(m_kindLabel);
    filters->addWidget(m_kind);

    // The edits start out as the last 30 days, but they are disabled and applyFilter ignores them
    // until their boxes are ticked.
    const QDate today = QDate::currentDate();
    m_sinceCheck = new QCheckBox(this);
    m_since = new QDateEdit(today.addDays(-30), this);
    m_untilCheck = new QCheckBox(this);
    m_until = new QDateEdit(today, this);
    for (QDateEdit* edit : {m_since, m_until}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        // The dates in the list's digits whatever the language.
        edit->setLocale(QLocale::c());
        edit->setEnabled(false);
        connect(edit, &QDateEdit::dateChanged, this, &LibraryWindow::applyFilter);
    }
    filters->addWidget(m_sinceCheck);
    filters->addWidget(m_since);
    filters->addWidget(m_untilCheck);
    filters->addWidget(m_until);
    layout->addLayout(filters);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("libraryProblem"));
    // Error texts come from the store and may hold characters such as <, which a label would
    // otherwise be free to take for markup.
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(false);
    m_problem->setStyleSheet(QStringLiteral("font-weight: bold"));
    m_problem->hide();
    layout->addWidget(m_problem);

    m_view = MakeEntryListView(m_model, QStringLiteral("libraryList"), this);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->installEventFilter(this);
    // Enter and a double click open the chosen entry; Delete deletes it.
    m_view->addAction(m_deleteAction);
    connect(m_view, &QAbstractItemView::activated, this, &LibraryWindow::openEntry);
    // The menu is built anew for each request, so its last item fits the view: Restore in the
    // Trash, Delete elsewhere.
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addActions(
            {m_openAction, m_labelsAction, m_compareAction, m_exportCsvAction, m_exportPdfAction});
        menu.addSeparator();
        menu.addAction(m_trashAction->isChecked() ? m_restoreAction : m_deleteAction);
        // An item view reports this position relative to its viewport, not to the whole widget, so
        // the viewport has to map it.
        menu.exec(m_view->viewport()->mapToGlobal(at));
    });
    layout->addWidget(m_view, 1);

    auto* buttons = new QHBoxLayout;
    // A tool button follows its default action's text and enabled state, so EnableActions and
    // Retranslate have only the actions to look after.
    for (QAction* action : {m_openAction, m_labelsAction, m_compareAction, m_exportCsvAction,
                            m_exportPdfAction, m_deleteAction, m_restoreAction, m_trashAction}) {
        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFocusPolicy(Qt::StrongFocus);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("libraryStatus"));
    m_status->setTextFormat(Qt::PlainText);
    layout->addWidget(m_status);

    // Connected last: the first item added to the combo box already changes its current index, and
    // applyFilter would then run while controls it reads were still missing.
    connect(m_search, &QLineEdit::textChanged, this, &LibraryWindow::applyFilter);
    connect(m_kind, &QComboBox::currentIndexChanged, this, &LibraryWindow::applyFilter);
    connect(m_sinceCheck, &QCheckBox::toggled, this, [this](bool on) {
        m_since->setEnabled(on);
        applyFilter();
    });
    connect(m_untilCheck, &QCheckBox::toggled, this, [this](bool on) {
        m_until->setEnabled(on);
        applyFilter();
    });
    // The selection model belongs to the model the view has now. Giving the view another model
    // would replace it and lose this connection.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &LibraryWindow::EnableActions);
}

// Asked again at each opening, since the host may name another library by then; without a host
// function the default library is used.
LibraryUrl LibraryWindow::HostUrl() const {
    return m_host.url ? m_host.url() : ParseLibraryUrl(DefaultLibraryUrl());
}

bool LibraryWindow::OpenStore(const LibraryUrl& url) {
    const QString name = url.error.isEmpty() ? url.Display() : QString();
    // The same library still open is kept. A refused URL has an empty name, which never counts as
    // the same.
    if (m_store && m_storeName == name && !name.isEmpty()) {
        return true;
    }
    // The model lets go first; after the reset its pointer would lead to a deleted store.
    m_model->SetStore(nullptr);
    m_store.reset();
    m_storeName = name;
    if (!url.error.isEmpty()) {
        ShowProblem([error = url.error] { return tr("No library: %1").arg(error); });
        return false;
    }
    m_store = std::make_unique<LibraryStore>(url);
    if (!m_store->Open()) {
        // NotOpened copies the error text into its function, so the message outlives the store
        // reset on the next line.
        ShowProblem(NotOpened(m_store->Error()));
        m_store.reset();
        return false;
    }
    // For a writable store the notice is null, which also clears the problem left by an earlier
    // try.
    ShowProblem(ReadOnlyNotice());
    return true;
}

void LibraryWindow::OpenAndList(const LibraryUrl& url) {
    if (OpenStore(url)) {
        // The limits and the store are in place before applyFilter sets the filter and chooses the
        // first row.
        m_model->SetLimits(m_host.limits ? m_host.limits() : std::nullopt);
        m_model->SetStore(m_store.get());
        applyFilter();
    } else {
        ShowCounts();
        EnableActions();
    }
}

bool LibraryWindow::IsOpening() const {
    // A try counts as going on until its answer has been taken, even if the server has answered by
    // then.
    return m_opening && !m_opening->Taken();
}

void LibraryWindow::StartOpening(const LibraryUrl& url) {
    m_model->SetStore(nullptr);
    m_store.reset();
    // With no store there is no name to compare against; OpenStore sets it again once the library
    // is opened.
    m_storeName.clear();
    // A try that goes on is waited for, whatever its URL: it cannot be broken off.
    if (!IsOpening()) {
        // Its answer comes back through the window's events: the opening does not go inside it.
        m_opening = std::make_unique<LibraryOpening>(url, [this] {
            QMetaObject::invokeMethod(this, &LibraryWindow::OpeningEnded, Qt::QueuedConnection);
        });
    }
    // An answer within the wait is dealt with before the window shows. The value is the error
    // text, empty on success, and no value means the try goes on. The URL is read from m_opening
    // because the try may be an earlier one for another library.
    if (const std::optional<QString> error = m_opening->Take(OPENING_WAIT)) {
        Opened(m_opening->Url(), *error);
        return;
    }
    // Still waiting: an older problem is cleared, the status line says that the library is
    // opening, and the actions that need a store are off until OpeningEnded.
    ShowProblem(nullptr);
    ShowCounts();
    EnableActions();
}

void LibraryWindow::OpeningEnded() {
    // Runs from the window's event loop, not from inside the opening, so Opened may replace
    // m_opening from here.
    const std::optional<QString> error = m_opening ? m_opening->Take() : std::nullopt;
    // Closed meanwhile: tried again when shown again.
    if (error && isVisible()) {
        Opened(m_opening->Url(), *error);
    }
}

// url is taken by value: StartOpening, called from here, can replace the m_opening that it came
// from.
void LibraryWindow::Opened(LibraryUrl url, const QString& error) {
    const LibraryUrl now = HostUrl();
    // The error is tested as well because Display() of a refused URL still gives a text, that of
    // an SQLite library with no path. A move to another server starts a new try; an SQLite file or
    // a refused URL is handled at once.
    if (now.Display() != url.Display() || !now.error.isEmpty()) {
        // The library moved while it was tried.
        if (now.error.isEmpty() && now.driver == LibraryUrl::Driver::Postgres) {
            StartOpening(now);
        } else {
            OpenAndList(now);
        }
        return;
    }
    if (!error.isEmpty()) {
        ShowProblem(NotOpened(error));
        ShowCounts();
        EnableActions();
        return;
    }
    // The server just answered: the window's own connection is made as quickly.
    OpenAndList(url);
}

void LibraryWindow::ShowAndRaise() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    m_statusNote = nullptr;
    const LibraryUrl url = HostUrl();
    // A store whose list failed is opened anew: a server back up, a connection it dropped.
    const bool open = m_store && url.error.isEmpty() && m_storeName == url.Display() &&
                      m_model->Error().isEmpty();
    // Resetting the store is what forces a new connection: OpenStore keeps a store of the same
    // name only while m_store is set. One that is still good passes through OpenStore untouched
    // and just has its list read again.
    if (!open) {
        m_model->SetStore(nullptr);
        m_store.reset();
    }
    if (!open && url.error.isEmpty() && url.driver == LibraryUrl::Driver::Postgres) {
        StartOpening(url);
    } else {
        OpenAndList(url);
    }
    // Read just now, unless the try goes on.
    m_justShown = m_store != nullptr;
    // Shown only after m_justShown is set: showing activates the window, and changeEvent would
    // otherwise read the list a second time.
    show();
    raise();
    activateWindow();
    m_search->setFocus(Qt::ActiveWindowFocusReason);
}

void LibraryWindow::applyFilter() {
    LibraryFilter filter;
    filter.search = m_search->text();
    filter.kind = m_kind->currentData().toString();
    filter.trash = m_trashAction->isChecked();
    if (m_sinceCheck->isChecked()) {
        filter.since = QDateTime(m_since->date(), QTime(0, 0));
    }
    // until is exclusive, so a To date of 31 May gives the bound 1 June 00:00 local time, and an
    // entry of 31 May 23:59 is still listed.
    if (m_untilCheck->isChecked()) {
        // The day itself included.
        filter.until = QDateTime(m_until->date().addDays(1), QTime(0, 0));
    }
    // Without a store the controls simply keep their values; OpenAndList calls here again once
    // there is one.
    if (m_store == nullptr) {
        return;
    }
    m_model->SetFilter(filter);
    ChooseRow(0);
}

// Returns a function, not a string: error is held by value while tr() runs at each call, so the
// sentence follows the language in use.
LibraryWindow::Text LibraryWindow::NotOpened(const QString& error) {
    return [error] { return tr("The library could not be opened: %1").arg(error); };
}

LibraryWindow::Text LibraryWindow::NotRead(const QString& error) {
    return [error] { return tr("The library could not be read: %1").arg(error); };
}

LibraryWindow::Text LibraryWindow::ReadOnlyNotice() const {
    if (!m_store || !m_store->IsReadOnly()) {
        return nullptr;
    }
    // The notice is copied, so the text does not depend on the store living on.
    return [notice = m_store->Notice()] { return notice; };
}

// Keeps the function for Retranslate and shows its present text. A null function, or one that
// gives an empty text, hides the line.
void LibraryWindow::ShowProblem(Text text) {
    m_problemText = std::move(text);
    QString line = m_problemText ? m_problemText() : QString();
    // The label is a single line without wrapping, so line breaks in an error become spaces; the
    // tooltip holds the whole text when the label is cut short.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_problem->setText(line);
    m_problem->setToolTip(line);
    m_problem->setVisible(!line.isEmpty());
}

QString LibraryWindow::StatusText() const {
    return m_status->text();
}

QString LibraryWindow::ProblemText() const {
    // isVisible() is false for a child of a hidden window too, so the answer is empty whenever the
    // window is not shown.
    return m_problem->isVisible() ? m_problem->text() : QString();
}

void LibraryWindow::ShowCounts() {
    QString text;
    if (m_store) {
        text = CountText(m_model->MatchCount(), m_model->Filter().trash);
        // m_listFailed marks that the problem shown came from reading the list. Only then does a
        // later good read take it back; other problems, such as an entry that is gone, stay until
        // something else replaces them.
        if (!m_model->Error().isEmpty()) {
            ShowProblem(NotRead(m_model->Error()));
            m_listFailed = true;
        } else if (std::exchange(m_listFailed, false)) {
            // Read again: the server answers again.
            ShowProblem(ReadOnlyNotice());
        }
    } else if (IsOpening()) {
        text = tr("Opening the library...");
    } else {
        text = tr("No library");
    }
    // The note of the last action follows the count and is made again on each call, so it survives
    // a new count and a change of language.
    if (m_statusNote) {
        //: The status line: the count of entries, then what the last action did
        text = tr("%1 \u2014 %2").arg(text, m_statusNote());
    }
    m_status->setText(text);
}

// Brings the actions in line with the chosen row, the Trash view and the store. Changing labels,
// deleting and restoring also need a store that is not read-only; opening and exporting do not.
void LibraryWindow::EnableActions() {
    const bool chosen = ChosenRow() >= 0;
    const bool trash = m_trashAction->isChecked();
    const bool writable = m_store && !m_store->IsReadOnly();
    m_openAction->setEnabled(chosen);
    m_exportCsvAction->setEnabled(chosen);
    m_exportPdfAction->setEnabled(chosen);
    m_labelsAction->setEnabled(chosen && writable);
    // The order of the tests matters: the model is asked for the entry only when a row is chosen,
    // not with -1.
    m_compareAction->setEnabled(chosen && m_store &&
                                m_model->Entry(ChosenRow()).kind == QLatin1String(POWER_KIND));
    m_deleteAction->setEnabled(chosen && writable && !trash);
    m_restoreAction->setEnabled(chosen && writable && trash);
    m_trashAction->setEnabled(m_store != nullptr);
}

// The current row can be deselected and still be current, for example by a Ctrl click; it counts
// as chosen only while it is selected too.
int LibraryWindow::ChosenRow() const {
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() && m_view->selectionModel()->isRowSelected(current.row(), {})
               ? current.row()
               : -1;
}

void LibraryWindow::ChooseRow(int row) {
    if (m_model->rowCount() == 0) {
        m_view->setCurrentIndex({});
        EnableActions();
        return;
    }
    // Callers may pass a row that is just gone: with five rows, removing row 4 leaves rows 0 to 3,
    // and 4 becomes 3.
    row = std::clamp(row, 0, m_model->rowCount() - 1);
    m_view->selectionModel()->setCurrentIndex(
        m_model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Called directly because currentRowChanged is not sent when the row stays the same, although
    // another entry may now stand in it.
    EnableActions();
}

std::optional<LibraryEntry> LibraryWindow::ChosenEntry() {
    const int row = ChosenRow();
    if (row < 0 || m_store == nullptr) {
        return std::nullopt;
    }
    // The list's entries come without table and readings, so the whole entry is read from the
    // store by its id.
    const qint64 id = m_model->Entry(row).id;
    std::optional<LibraryEntry> entry = m_store->Get(id);
    // No entry with an empty Error() means that it is gone; with a text, the read failed.
    if (!entry) {
        ShowProblem(m_store->Error().isEmpty()
                        ? Text([id] { return tr("Entry %1 is no longer in the library.").arg(id); })
                        : NotRead(m_store->Error()));
    }
    return entry;
}

void LibraryWindow::openEntry() {
    const std::optional<LibraryEntry> entry = ChosenEntry();
    if (!entry) {
        return;
    }
    QString refusal;
    // The host does the opening and gives its reason in refusal. A refusal goes to the status
    // line, not to a message box.
    if (!m_host.open || !m_host.open(*entry, &refusal)) {
        m_statusNote = [entry = NameOf(*entry), refusal] {
            return tr("%1 was not opened: %2").arg(EntryName(entry), refusal);
        };
        ShowCounts();
        return;
    }
    m_statusNote = [entry = NameOf(*entry)] { return tr("opened %1").arg(EntryName(entry)); };
    ShowCounts();
}

QString LibraryWindow::ChooseSavePathWithDialog(const QString& proposed, const QString& filter) {
    QFileDialog dialog(this, tr("Export"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

void LibraryWindow::Export(bool pdf) {
    const std::optional<LibraryEntry> entry = ChosenEntry();
    if (!entry) {
        return;
    }
    QString why;
    const std::optional<TableCsv> table = EntryTable(*entry, &why);
    // kind is null when the table did not read, as there is no format to look it up by; the test
    // below covers that case too.
    const TableKind* kind = table ? TableKindOfFormat(table->format) : nullptr;
    if (kind == nullptr) {
        QMessageBox::warning(
            this, QApplication::applicationName(),
            tr("%1 cannot be exported: its table does not read (%2).").arg(EntryName(*entry), why));
        return;
    }
    // The file name carries the local day: an entry of 00:30 at UTC+2 is 22:30 of the day before
    // in UTC.
    const QDate day = entry->when.toLocalTime().date();
    QString proposed =
        QString::fromStdString(kind->proposedFileName(day.year(), day.month(), day.day()));
    // Chopping three characters leaves the dot, so "name.csv" becomes "name." and then "name.pdf".
    if (pdf && proposed.endsWith(QLatin1String(".csv"))) {
        proposed.chop(3);
        proposed += QLatin1String("pdf");
    }
    //: A file dialog's filter: the pattern in parentheses at the end stays as it is
    const QString filter = pdf ? tr("pdf (PDF files)(*.pdf)")
                               //: A file dialog's filter: the pattern at the end stays as it is
                               : tr("csv (comma separated files)(*.csv)");
    // A function set in m_chooseSavePath takes the place of the dialog. Either way an empty path
    // means that no file was chosen, and nothing is written.
    const QString path = m_chooseSavePath ? m_chooseSavePath(proposed, filter)
                                          : ChooseSavePathWithDialog(proposed, filter);
    if (path.isEmpty()) {
        return;
    }
    // The writers take the path as bytes, so it is encoded the way Qt encodes file names for the
    // system.
    const std::string file = QFile::encodeName(path).toStdString();
    // Holds table by reference, so it must not be kept beyond this function.
    const CellTextFn cells = [&table](int column, int row) { return table->CellText(column, row); };
    std::string failure;
    if (pdf) {
        const ReportHeader header{entry->company.toStdString(), entry->user.toStdString(),
                                  entry->note.toStdString()};
        const ReportPdfOutcome written =
            WriteReportPdf(file, EntryReport(*entry, *table, *kind), header,
                           ReportDateText(entry->when.toSecsSinceEpoch()));
        if (written.result != ReportPdfResult::Ok) {
            failure = ReportPdfMessage(written);
        }
    } else {
        const SaveOutcome saved =
            SaveWhole(file, FormatTableCsv(*table->format, table->RowCount(), cells));
        failure = SaveOutcomeMessage(file, saved);
    }
    // Both branches leave failure empty when the file was written; only then does the status line
    // report the export.
    if (!failure.empty()) {
        QMessageBox::warning(this, QApplication::applicationName(),
                             QString::fromStdString(failure));
        return;
    }
    m_statusNote = [entry = NameOf(*entry), path] {
        return tr("exported %1 to %2").arg(EntryName(entry), path);
    };
    ShowCounts();
}

void LibraryWindow::exportCsv() {
    Export(false);
}

void LibraryWindow::exportPdf() {
    Export(true);
}

void LibraryWindow::editLabels() {
    // Tested here as well as in EnableActions, so that a direct call on a read-only store does not
    // open the dialog.
    if (m_store == nullptr || m_store->IsReadOnly()) {
        return;
    }
    const std::optional<LibraryEntry> entry = ChosenEntry();
    if (!entry) {
        return;
    }
    // An empty history is normal, so a failed read is told by Error() alone. It is tested before
    // the dialog opens.
    const std::vector<LabelEdit> history = m_store->LabelHistory(entry->id);
    if (!m_store->Error().isEmpty()) {
        ShowProblem(NotRead(m_store->Error()));
        return;
    }
    LibraryLabelsDialog dialog(*entry, history, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // Each label that changed is one edit of the history; the first that fails ends it.
    int stored = 0;
    QString failure;
    // Only a label that differs is stored, since each call adds an edit to the history.
    if (dialog.EntryLabel() != entry->label) {
        if (m_store->SetEntryLabel(entry->id, dialog.EntryLabel())) {
            ++stored;
        } else {
            failure = m_store->Error();
        }
    }
    // Stops at the first failure, but what is stored stays stored, as each label is its own
    // transaction. If the entry's label goes in and the first changed reading fails, stored is 1
    // and the note says so.
    for (size_t row = 0; failure.isEmpty() && row < entry->readings.size(); ++row) {
        const EntryReading& reading = entry->readings[row];
        const QString label = dialog.ReadingLabel(static_cast<int>(row));
        if (label == reading.label) {
            continue;
        }
        // The dialog counts readings by row, the store by the reading's own number; the two need
        // not be equal.
        if (m_store->SetReadingLabel(entry->id, reading.number, label)) {
            ++stored;
        } else {
            failure = m_store->Error();
        }
    }
    const LibraryEntry named = NameOf(*entry);
    if (!failure.isEmpty()) {
        m_statusNote = [named, stored, failure] {
            return (stored == 1 ? tr("1 label of %1 stored, the others not: %2")
                                : tr("%n labels of %1 stored, the others not: %2", nullptr, stored))
                .arg(EntryName(named), failure);
        };
    } else if (stored == 0) {
        m_statusNote = [named] { return tr("no label of %1 changed").arg(EntryName(named)); };
    } else {
        m_statusNote = [named, stored] {
            return (stored == 1 ? tr("1 label of %1 stored")
                                : tr("%n labels of %1 stored", nullptr, stored))
                .arg(EntryName(named));
        };
    }
    // Read again even after a failure, because some labels may have been stored and the filter may
    // now take other entries.
    Reread();
}

void LibraryWindow::compareWith() {
    const int row = ChosenRow();
    if (row < 0 || m_store == nullptr || m_model->Entry(row).kind != QLatin1String(POWER_KIND)) {
        return;
    }
    // A copy, because the chooser runs its own event loop, and the list may be read again before
    // it closes.
    const LibraryEntry chosen = m_model->Entry(row);
    LibraryEntryChooser chooser(
        m_store.get(), QString::fromLatin1(POWER_KIND),
        [chosen] { return tr("Compare %1 with:").arg(EntryName(chosen)); }, chosen.id, this);
    // Accepting with nothing chosen is treated like a cancel.
    if (chooser.exec() != QDialog::Accepted || chooser.ChosenId() <= 0) {
        return;
    }
    Compare(chosen.id, chooser.ChosenId());
}

// Needs an open store. Both entries are read anew by id, with their readings, and checked again
// here, because either may have changed since it was listed.
void LibraryWindow::Compare(qint64 oneId, qint64 otherId) {
    std::optional<LibraryEntry> entries[2];
    const qint64 ids[2] = {oneId, otherId};
    for (int i = 0; i < 2; ++i) {
        entries[i] = m_store->Get(ids[i]);
        Text why;
        if (!entries[i]) {
            why = m_store->Error().isEmpty()
                      ? Text([] { return tr("it is no longer in the library"); })
                      : Text([error = m_store->Error()] { return error; });
        } else if (entries[i]->kind != QLatin1String(POWER_KIND)) {
            why = [] { return tr("it holds no power readings"); };
        }
        // The first entry that cannot be used ends the comparison, and the status line names it by
        // its id. The reason is kept as a function, so it is translated again together with the
        // sentence around it.
        if (why) {
            m_statusNote = [id = ids[i], why] {
                return tr("entry %1 cannot be compared: %2").arg(id).arg(why());
            };
            ShowCounts();
            return;
        }
    }
    // Then is the older.
    const bool firstIsOlder =
        std::pair(entries[0]->when, entries[0]->id) <= std::pair(entries[1]->when, entries[1]->id);
    // The order compares time first and id second: of two entries of the same moment with ids 7
    // and 9, 7 goes in as the older. The entries are moved into the window, which has this one as
    // its parent and is deleted with it at the latest.
    auto* window = new LibraryCompareWindow(std::move(*entries[firstIsOlder ? 0 : 1]),
                                            std::move(*entries[firstIsOlder ? 1 : 0]), this);
    window->show();
    window->raise();
    window->activateWindow();
}

void LibraryWindow::Reread() {
    const int row = ChosenRow();
    // The id is remembered, not the row: entries stored meanwhile come in at the top and push the
    // others down. 0 stands for nothing chosen.
    const qint64 chosen = row < 0 ? 0 : m_model->Entry(row).id;
    const bool listHadFocus = m_view->hasFocus();
    applyFilter();
    // applyFilter has just chosen the first row; this goes back to the entry chosen before. A
    // negative row, for an entry not found, becomes 0.
    ChooseRow(std::max(0, m_model->RowOf(chosen)));
    if (listHadFocus) {
        m_view->setFocus();
    }
}

void LibraryWindow::MoveChosen(bool toTrash) {
    const int row = ChosenRow();
    if (row < 0 || m_store == nullptr) {
        return;
    }
    // Copied because the status note still needs the entry's name after its row is removed from
    // the model.
    const LibraryEntry entry = m_model->Entry(row);
    if (toTrash) {
        // Only the way into the Trash is confirmed; a restore goes ahead without a question.
        QMessageBox ask(QMessageBox::Question, QApplication::applicationName(),
                        tr("Move %1 to the Trash? The Trash keeps it %2 days; it can be restored "
                           "from there.")
                            .arg(EntryName(entry))
                            .arg(LibraryStore::TRASH_DAYS),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        ask.button(QMessageBox::Ok)->setText(tr("Move to the Trash"));
        ask.setDefaultButton(QMessageBox::Ok);
        if (ask.exec() != QMessageBox::Ok) {
            return;
        }
    }
    // The store goes first, and the row leaves the list only when it has agreed. On failure the
    // list stays as it was and the note gives the store's error.
    const bool done = toTrash ? m_store->MoveToTrash(entry.id) : m_store->Restore(entry.id);
    if (!done) {
        m_statusNote = [entry = NameOf(entry), toTrash, error = m_store->Error()] {
            return (toTrash ? tr("%1 was not moved to the Trash: %2")
                            : tr("%1 was not restored: %2"))
                .arg(EntryName(entry), error);
        };
        ShowCounts();
        return;
    }
    m_statusNote = [entry = NameOf(entry), toTrash] {
        return (toTrash ? tr("moved %1 to the Trash") : tr("restored %1")).arg(EntryName(entry));
    };
    // Removing the one row keeps the rest of the list and its place. The entry below moves up into
    // the same row number and is chosen next, or the new last one when the last was removed.
    m_model->RemoveRow(row);
    ChooseRow(row);
    m_view->setFocus();
}

void LibraryWindow::deleteEntry() {
    if (!m_trashAction->isChecked()) {
        MoveChosen(true);
    }
}

void LibraryWindow::restoreEntry() {
    if (m_trashAction->isChecked()) {
        MoveChosen(false);
    }
}

// Called with a state the action does not have yet, it only sets the action, whose toggled signal
// calls back here with the two equal. The work below is thus done once, whether the user or code
// asked.
void LibraryWindow::showTrash(bool trash) {
    if (m_trashAction->isChecked() != trash) {
        m_trashAction->setChecked(trash);
        return;
    }
    m_statusNote = nullptr;
    ShowTitle();
    applyFilter();
}

void LibraryWindow::ShowTitle() {
    setWindowTitle(m_trashAction->isChecked() ? tr("Library \u2014 Trash") : tr("Library"));
}

void LibraryWindow::Retranslate() {
    ShowTitle();
    m_openAction->setText(tr("&Open"));
    m_exportCsvAction->setText(tr("Export &CSV..."));
    m_exportPdfAction->setText(tr("Export &PDF..."));
    m_labelsAction->setText(tr("Edit &labels..."));
    m_compareAction->setText(tr("Co&mpare with..."));
    m_deleteAction->setText(tr("&Delete"));
    m_restoreAction->setText(tr("&Restore"));
    m_trashAction->setText(tr("&Trash"));
    m_searchAction->setText(tr("&Search"));
    m_closeAction->setText(tr("C&lose"));
    m_searchLabel->setText(tr("&Search:"));
    //: What the search looks in
    m_search->setPlaceholderText(tr("labels, header, meter, note, port"));
    m_kindLabel->setText(tr("&Kind:"));
    for (int item = 0; item < m_kind->count(); ++item) {
        // Items and KIND_NAMES share their index, so items have to be added in the order of that
        // table. Changing the text leaves the chosen item as it is.
        m_kind->setItemText(item, tr(KIND_NAMES[item][0]));
    }
    //: The first day of the entries listed
    m_sinceCheck->setText(tr("&From"));
    //: The last day of the entries listed
    m_untilCheck->setText(tr("&To"));
    m_model->Retranslate();
    FitEntryListColumns(m_view);
    // ShowProblem takes its text by value, so the function is moved out and put back by the call,
    // having made its line in the new language.
    ShowProblem(std::move(m_problemText));
    ShowCounts();
}

void LibraryWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        return;
    }
    // This event comes both when the window gains and when it loses activation; isActiveWindow()
    // lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_store) {
        // Read just now when it was shown.
        if (std::exchange(m_justShown, false)) {
            return;
        }
        // The limits are asked for again, as the host may have changed them while another window
        // was active.
        m_model->SetLimits(m_host.limits ? m_host.limits() : std::nullopt);
        // The pages may have stored entries meanwhile.
        Reread();
    }
}

bool LibraryWindow::eventFilter(QObject* watched, QEvent* event) {
    // From the search field the arrow down and Enter go on to the list.
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Return ||
             key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier && m_model->rowCount() > 0) {
            m_view->setFocus(Qt::OtherFocusReason);
            if (ChosenRow() < 0) {
                ChooseRow(0);
            }
            // True ends the key here; otherwise the search field would handle it as well. With an
            // empty list the key stays with the field.
            return true;
        }
    }
    // Delete on the list deletes the chosen entry.
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            // Triggered through the action, so the rules of EnableActions hold: nothing happens in
            // the Trash or on a read-only store. The key is used up either way and does not reach
            // the list.
            if (m_deleteAction->isEnabled()) {
                m_deleteAction->trigger();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
