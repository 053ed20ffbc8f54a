// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QStyleHints>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "acceptance/acceptance_page.h"
#include "app/about_box.h"
#include "app/language_menu.h"
#include "app/main_window_ids.h"
#include "app/page_kind.h"
#include "app/page_tabs.h"
#include "app/report_print_host.h"
#include "app/window_library.h"
#include "csv/table_csv_reader.h"
#include "grid/virtual_grid.h"
#include "library/entry_labels.h"
#include "library/library_list_model.h"
#include "library/library_window.h"
#include "library/library_writer.h"
#include "page/meter_page.h"
#include "page/page_texts.h"
#include "ui/app_icon.h"
#include "ui/control_id.h"
#include "ui/dialog_units.h"
#include "ui/group_frame.h"

namespace {

// The window, its header block and its tab control, in dialog units of the window's font.
constexpr int MAIN_WIDTH_DU = 485;
constexpr int MAIN_HEIGHT_DU = 346;
const QRect MAIN_GROUP_DU(5, 7, 474, 70);
const QRect MAIN_TABS_DU(0, 81, 484, 262);

struct HeaderField {
    WindowControl staticId;
    const char* label;
    QRect labelDu;
    WindowControl editId;
    QRect editDu;
};

constexpr int HEADER_FIELDS = 3;

const HeaderField HEADER[HEADER_FIELDS] = {
    {WindowControl::CompanyLabel, QT_TRANSLATE_NOOP("MainWindow", "Company Name:"),
     QRect(9, 20, 54, 8), WindowControl::CompanyEdit, QRect(71, 18, 400, 14)},
    {WindowControl::UserLabel, QT_TRANSLATE_NOOP("MainWindow", "User Name:"), QRect(9, 40, 38, 8),
     WindowControl::UserEdit, QRect(71, 38, 400, 14)},
    {WindowControl::NoteLabel, QT_TRANSLATE_NOOP("MainWindow", "Note:"), QRect(9, 60, 19, 8),
     WindowControl::NoteEdit, QRect(71, 58, 400, 14)},
};

// The pattern of the table files in the open dialog, after the name of their type.
constexpr const char* TABLE_FILE_PATTERN = "(*.csv)";

// The one local file a drag carries, or "".
QString DroppedFile(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1) {
        return {};
    }
    const QUrl url = mime->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

// The pages' place inside the tab control, just below the tab strip.
constexpr int PAGE_X = 3;
constexpr int PAGE_Y = 22;
// Until the window first changes size, the pages fill the tab control's display frame (and run
// a little past its bottom edge).
constexpr int PAGE_RIGHT_INSET = 5;
constexpr int PAGE_BOTTOM_OUTSET = 5;
// The pages' sizes once the window is restored or maximized, whatever the window's own size; a
// page's grid follows, keeping its distances to the page's edges.
constexpr int PAGE_RESTORED_WIDTH = 722;
constexpr int PAGE_RESTORED_HEIGHT = 411;
constexpr int PAGE_MAXIMIZED_WIDTH = 1404;
constexpr int PAGE_MAXIMIZED_HEIGHT = 673;

QRect ToPixels(const DialogUnits& units, const QRect& du) {
    return units.Map(du.x(), du.y(), du.width(), du.height());
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent), m_tabBackColour(LOOK_GREY, LOOK_GREY, LOOK_GREY) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // The application's icon, one for every window; an application that has none (a test's) gets
    // one here.
    setWindowIcon(QApplication::windowIcon().isNull() ? MakeAppIcon() : QApplication::windowIcon());
    setFont(MakeDialogFont(QStringLiteral("MS Shell Dlg"), 8));
    ApplyGreyLook(this);

    const DialogUnits units(font());
    m_normalSize = units.Map(0, 0, MAIN_WIDTH_DU, MAIN_HEIGHT_DU).size();
    resize(m_normalSize);
    // The border is fixed: the window cannot shrink, and a larger normal size is undone in
    // FollowWindowState. No maximum is set, because window managers then withhold the maximize
    // button.
    setMinimumSize(m_normalSize);

    m_layout = new EdgeAnchoredLayout(this);
    m_headerGroup = new GroupFrame(this);
    m_headerGroup->setObjectName(QStringLiteral("headerGroup"));
    m_headerGroup->setGeometry(ToPixels(units, MAIN_GROUP_DU));
    CreateHeader();
    m_tabs = new PageTabs(this);
    SetControlId(m_tabs, WindowControl::Tabs);
    m_tabs->setGeometry(ToPixels(units, MAIN_TABS_DU));
    m_tabs->setBackColour(m_tabBackColour);
    CreateOpenAction();
    CreateLibraryAction();
    CreateAboutAction();
    CreatePages();
    setAcceptDrops(true);
    m_layout->FollowEdges(m_tabs, EdgeAnchoredLayout::Follow::RightAndBottom);
    Retranslate();
}

MainWindow::~MainWindow() {
    // What a job running at the close had read is kept, before the library goes.
    for (const TabPage& tab : m_pages) {
        tab.page->EndJobForClose();
    }
}

void MainWindow::CreateHeader() {
    QLineEdit** edits[HEADER_FIELDS] = {&m_companyEdit, &m_userEdit, &m_noteEdit};
    const DialogUnits units(font());
    for (int i = 0; i < HEADER_FIELDS; ++i) {
        // Siblings of the group box, made after it so that they lie above its frame.
        QLabel* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        SetControlId(label, HEADER[i].staticId);
        m_headerLabels[i] = label;

        QLineEdit* edit = new QLineEdit(this);
        SetControlId(edit, HEADER[i].editId);
        edit->setGeometry(ToPixels(units, HEADER[i].editDu));
        *edits[i] = edit;
    }
}

void MainWindow::RetranslateHeader() {
    const DialogUnits units(font());
    for (int i = 0; i < HEADER_FIELDS; ++i) {
        QLabel* label = m_headerLabels[i];
        label->setText(tr(HEADER[i].label));
        // A label grows to show all of its text rather than clip it, where the face in use runs
        // wider than the label's place (there is room before the edits).
        QRect box = ToPixels(units, HEADER[i].labelDu);
        box.setWidth(std::max(box.width(), label->fontMetrics().horizontalAdvance(label->text())));
        m_layout->Place(label, box);
    }
}

void MainWindow::Retranslate() {
    //: The main window's title.
    setWindowTitle(tr("Data Manager"));
    RetranslateHeader();
    for (size_t tab = 0; tab < m_pages.size(); ++tab) {
        m_tabs->tabBar()->setTabText(static_cast<int>(tab), PageTitle(*m_pages[tab].kind));
    }
    RetranslateActions();
}

void MainWindow::CreateAboutAction() {
    m_aboutAction = new QAction(this);
    SetControlId(m_aboutAction, WindowControl::AboutCommand);
    m_aboutAction->setShortcut(QKeySequence(Qt::Key_F1));
    m_aboutAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
    addAction(m_aboutAction);
}

void MainWindow::RetranslateActions() {
    m_openAction->setText(tr("&Open..."));
    m_libraryAction->setText(tr("&Library..."));
    if (m_nameMeterAction) {
        m_nameMeterAction->setText(tr("&Name this meter..."));
    }
    m_aboutAction->setText(tr("&About Lumaro..."));
}

void MainWindow::CreateOpenAction() {
    m_openAction = new QAction(this);
    m_openAction->setObjectName(QStringLiteral("openAction"));
    m_openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_openAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_openAction, &QAction::triggered, this, &MainWindow::open);
    addAction(m_openAction);
}

void MainWindow::CreateLibraryAction() {
    m_libraryAction = new QAction(this);
    m_libraryAction->setObjectName(QStringLiteral("libraryAction"));
    m_libraryAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    m_libraryAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_libraryAction, &QAction::triggered, this, &MainWindow::showLibrary);
    addAction(m_libraryAction);
}

void MainWindow::showLibrary() {
    if (m_libraryWindow == nullptr) {
        LibraryWindowHost host;
        // The library the pages keep their entries in.
        host.url = [this] {
            if (m_library) {
                return m_library->Writer().Url();
            }
            LibraryUrl none;
            //: Why there is no library: the program was started with --no-library.
            none.error = tr("this run keeps none (--no-library)");
            return none;
        };
        host.open = [this](const LibraryEntry& entry, QString* refusal) {
            return OpenLibraryEntry(entry, refusal);
        };
        host.limits = [this]() -> std::optional<AcceptanceLimits> {
            if (const auto* page = PageOf<AcceptancePage>()) {
                return page->Result().limits;
            }
            return std::nullopt;
        };
        m_libraryWindow = new LibraryWindow(std::move(host), this);
    }
    m_libraryWindow->ShowAndRaise();
}

void MainWindow::CreatePages() {
    for (const PageKind& kind : PageKinds()) {
        m_tabs->addTab(PageTitle(kind));
        m_pages.push_back({&kind, kind.make(m_tabs)});
        m_pages.back().page->SetWindowShortcuts({m_openAction, m_libraryAction});
    }
    std::vector<MeterPage*> pages;
    for (const TabPage& tab : m_pages) {
        pages.push_back(tab.page);
    }
    for (const TabPage& tab : m_pages) {
        if (tab.kind->joinPages) {
            tab.kind->joinPages(*tab.page, pages);
        }
    }

    const QRect client = m_tabs->rect();
    const int right = client.left() + client.width();
    const int bottom = client.top() + client.height();
    const int x = client.left() + PAGE_X;
    const int y = client.top() + PAGE_Y;
    PlacePages(QRect(x, y, right - PAGE_RIGHT_INSET - x, bottom + PAGE_BOTTOM_OUTSET - y));
    m_tabs->setCurrentIndex(0);
    ShowTabPage(0);
    connect(m_tabs, &PageTabs::currentChanged, this, &MainWindow::ShowTabPage);

    m_printHost = std::make_unique<ReportPrintHost>(
        this, [this] { return MakeReportSource(); }, [this] { return Header(); });
    for (const TabPage& tab : m_pages) {
        ConnectReportPage(tab);
    }
}

void MainWindow::SetMeterPorts(const SerialPortLister& ports) {
    for (const TabPage& tab : m_pages) {
        tab.page->SetMeterPorts(ports);
    }
}

void MainWindow::SetLinkTrace(const std::shared_ptr<LinkTrace>& trace) {
    for (const TabPage& tab : m_pages) {
        tab.page->SetLinkTrace(trace);
    }
}

void MainWindow::SetLibrary(const LibraryUrl& url) {
    m_library = std::make_unique<WindowLibrary>(url, [this] { return Header(); });
    for (const TabPage& tab : m_pages) {
        m_library->Attach(*tab.page);
    }
    if (m_nameMeterAction) {
        return;
    }
    m_nameMeterAction = new QAction(tr("&Name this meter..."), this);
    m_nameMeterAction->setObjectName(QStringLiteral("nameMeterAction"));
    m_nameMeterAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    m_nameMeterAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_nameMeterAction, &QAction::triggered, this, &MainWindow::nameMeter);
    addAction(m_nameMeterAction);
    for (const TabPage& tab : m_pages) {
        tab.page->SetWindowShortcuts({m_openAction, m_libraryAction, m_nameMeterAction});
        connect(tab.page, &MeterPage::jobEnded, this, &MainWindow::FollowShownMeter);
    }
    FollowShownMeter();
}

void MainWindow::FollowShownMeter() {
    // Offered once the page shown has talked to a meter.
    if (m_nameMeterAction) {
        MeterPage* page = Page(m_tabs->currentIndex());
        m_nameMeterAction->setEnabled(page && !page->Link().PortPath().empty());
    }
}

void MainWindow::nameMeter() {
    MeterPage* page = Page(m_tabs->currentIndex());
    if (m_library && page && !page->Link().PortPath().empty()) {
        m_library->AskMeterName(*page, this);
    }
}

ReportHeader MainWindow::Header() const {
    return ReportHeader{m_companyEdit->text().toStdString(), m_userEdit->text().toStdString(),
                        m_noteEdit->text().toStdString()};
}

ReportSource MainWindow::MakeReportSource() const {
    const int tab = m_tabs->currentIndex();
    if (const MeterPage* page = Page(tab)) {
        return m_pages[tab].kind->report(*page);
    }
    return ReportSource{};
}

void MainWindow::ConnectReportPage(const TabPage& tab) {
    MeterPage* page = tab.page;
    connect(page, &MeterPage::printRequested, this, &MainWindow::print);
    connect(page, &MeterPage::printPreviewRequested, this, &MainWindow::printPreview);
    const QAbstractItemModel* model = page->Grid()->model();
    ReportPrintHost* host = m_printHost.get();
    connect(model, &QAbstractItemModel::dataChanged, host, &ReportPrintHost::scheduleRefresh);
    connect(model, &QAbstractItemModel::modelReset, host, &ReportPrintHost::scheduleRefresh);
    if (tab.kind->followReport) {
        tab.kind->followReport(*page, *host);
    }
}

void MainWindow::print() {
    m_printHost->print(this);
}

void MainWindow::printPreview() {
    m_printHost->showPreview();
}

void MainWindow::showAbout() {
    AboutBox about(this);
    about.exec();
}

void MainWindow::SelectTab(int index) {
    m_tabs->setCurrentIndex(index);
    ShowTabPage(index);
}

MeterPage* MainWindow::Page(int tab) const {
    if (tab < 0 || tab >= static_cast<int>(m_pages.size())) {
        return nullptr;
    }
    return m_pages[tab].page;
}

void MainWindow::ShowTabPage(int index) {
    MeterPage* selected = Page(index);
    if (selected == nullptr) {
        return;
    }
    selected->show();
    for (const TabPage& tab : m_pages) {
        if (tab.page != selected) {
            tab.page->hide();
        }
    }
    FollowShownMeter();
}

void MainWindow::PlacePages(const QRect& rect) {
    for (const TabPage& tab : m_pages) {
        m_tabs->PlacePage(tab.page, rect);
    }
}

void MainWindow::FollowWindowState() {
    const Qt::WindowStates state = windowState();
    if (state == Qt::WindowNoState && size() != m_normalSize) {
        // A dragged border: go back to the normal size once the window system is done.
        QTimer::singleShot(0, this, [this] {
            if (windowState() == Qt::WindowNoState && size() != m_normalSize) {
                resize(m_normalSize);
            }
        });
    }
    m_layout->Apply();
    update();
    if (state & Qt::WindowMinimized) {
        return;
    }
    if (state & Qt::WindowMaximized) {
        PlacePages(QRect(PAGE_X, PAGE_Y, PAGE_MAXIMIZED_WIDTH, PAGE_MAXIMIZED_HEIGHT));
    } else if (state == Qt::WindowNoState) {
        PlacePages(QRect(PAGE_X, PAGE_Y, PAGE_RESTORED_WIDTH, PAGE_RESTORED_HEIGHT));
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The first layout when the window is shown is no size change: the pages keep the place
    // they were made in.
    if (event->oldSize().isValid()) {
        FollowWindowState();
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        FollowWindowState();
    } else if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
}

bool MainWindow::ShortcutActs(const QAction& action, const MeterPage* page) const {
    const QWidget* focus = QApplication::focusWidget();
    const auto within = [focus](const QWidget* widget) {
        return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
    };
    if (action.shortcutContext() == Qt::WidgetWithChildrenShortcut) {
        const auto* owner = qobject_cast<const QWidget*>(action.parent());
        if (owner == nullptr || !within(owner)) {
            return false;
        }
    }
    // A page that holds keys back holds them back from every control on it.
    return !(page && within(page) && page->HoldsBack(action.shortcut()));
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(m_openAction);
    menu.addAction(m_libraryAction);
    const MeterPage* page = Page(m_tabs->currentIndex());
    if (m_nameMeterAction) {
        menu.addAction(m_nameMeterAction);
    }
    if (page) {
        menu.addSeparator();
        menu.addActions(page->MenuActions());
    }
    menu.addSeparator();
    // Made with the first menu: a menu that exists lays out its items whenever the window's
    // children are laid out, and the languages named in themselves need fonts of their scripts.
    if (!m_languageMenu) {
        m_languageMenu = new LanguageMenu(this);
    }
    menu.addMenu(m_languageMenu);
    menu.addAction(m_aboutAction);
    // The menu shows only the shortcuts that act where the keyboard focus is now.
    const bool shown = !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) &&
                       QGuiApplication::styleHints()->showShortcutsInContextMenus();
    for (QAction* action : menu.actions()) {
        action->setShortcutVisibleInContextMenu(shown && ShortcutActs(*action, page));
    }
    menu.exec(event->globalPos());
}

int MainWindow::TabOfFormat(const TableCsvFormat* format) const {
    for (size_t tab = 0; tab < m_pages.size(); ++tab) {
        if (&m_pages[tab].page->TableFormat() == format) {
            return static_cast<int>(tab);
        }
    }
    return -1;
}

void MainWindow::Refuse(const QString& text, QString* refusal) {
    if (refusal) {
        *refusal = text;
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    this);
    box.exec();
}

std::vector<const TableCsvFormat*> MainWindow::PageFormats() const {
    // Every page's format, told apart by the reader as the command line's is.
    std::vector<const TableCsvFormat*> formats;
    // Pages that open the same kind of file are told apart by none: the first takes it.
    for (const TabPage& tab : m_pages) {
        if (std::find(formats.begin(), formats.end(), &tab.page->TableFormat()) == formats.end()) {
            formats.push_back(&tab.page->TableFormat());
        }
    }
    return formats;
}

MeterPage* MainWindow::PageToOpen(const TableCsv& table, QString* refusal) {
    const int tab = TabOfFormat(table.format);
    MeterPage* page = Page(tab);
    if (page == nullptr) {
        return nullptr;
    }
    SelectTab(tab);
    if (page->IsJobRunning()) {
        Refuse(PageText(MSG_OPEN_BUSY), refusal);
        return nullptr;
    }
    return page;
}

bool MainWindow::OpenTableFile(const QString& path, QString* refusal) {
    const TableCsvReadResult read =
        ReadTableCsv(QFile::encodeName(path).toStdString(), PageFormats());
    if (!read.table) {
        const QString reason = QString::fromStdString(DescribeTableCsvError(read.error));
        if (refusal) {
            *refusal = path + QStringLiteral(": ") + reason;
        } else {
            QMessageBox::warning(this, QApplication::applicationName(),
                                 //: %1 is the file, %2 why it is refused.
                                 tr("%1 could not be opened: %2.").arg(path, reason));
        }
        return false;
    }
    MeterPage* page = PageToOpen(*read.table, refusal);
    if (page == nullptr || !page->OpenTable(*read.table, path)) {
        return false;
    }
    // The user goes on with the table just opened.
    page->Grid()->setFocus();
    return true;
}

bool MainWindow::OpenLibraryEntry(const LibraryEntry& entry, QString* refusal) {
    const TableCsvReadResult read = ParseTableCsv(entry.table.toStdString(), PageFormats());
    if (!read.table) {
        //: Why a library entry cannot be opened; %1 is what is wrong with its table.
        *refusal = tr("its table does not read (%1)")
                       .arg(QString::fromStdString(DescribeTableCsvError(read.error)));
        return false;
    }
    MeterPage* page = PageToOpen(*read.table, refusal);
    const QString status = PageText(STATUS_OPENED_FROM_LIBRARY).arg(EntryName(entry));
    if (page == nullptr ||
        !page->ShowOpenedTable(*read.table, status, status, EntryReadingLabels(entry))) {
        return false;
    }
    page->Grid()->setFocus();
    raise();
    activateWindow();
    return true;
}

QString MainWindow::ChooseOpenPathWithDialog() {
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    //: The type of the table files in the open dialog, before their pattern "(*.csv)".
    dialog.setNameFilter(tr("csv (comma separated files)") + QLatin1String(TABLE_FILE_PATTERN));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

void MainWindow::open() {
    const QString path = m_chooseOpenPath ? m_chooseOpenPath() : ChooseOpenPathWithDialog();
    if (!path.isEmpty()) {
        OpenTableFile(path);
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // Opened once the drop is over: a refusal's message box must not run inside the drag.
    QTimer::singleShot(0, this, [this, path] { OpenTableFile(path); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}
