#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <algorithm>

#include "app/about_box.h"
#include "app/page_tabs.h"
#include "app/lumaro_app.h"
#include "app/main_window_ids.h"
#include "app/report_print_host.h"
#include "grid/virtual_grid.h"
#include "page/meter_page.h"
#include "power/power_page.h"
#include "report/power_report.h"
#include "report/threshold_report.h"
#include "threshold/threshold_page.h"
#include "ui/app_icon.h"
#include "ui/control_id.h"
#include "ui/dialog_units.h"
#include "ui/group_frame.h"

namespace {

// Template 102 in dialog units.
constexpr int MAIN_WIDTH_DU = 485;
constexpr int MAIN_HEIGHT_DU = 346;
const QRect MAIN_GROUP_DU(5, 7, 474, 70);
const QRect MAIN_TABS_DU(0, 81, 484, 262);

struct HeaderField {
    int staticId;
    const char* label;
    QRect labelDu;
    int editId;
    QRect editDu;
};

constexpr int HEADER_FIELDS = 3;

// The pages' place inside the tab control, below the tab strip.
constexpr int PAGE_X = 3;
constexpr int PAGE_Y = 22;
// The display area inside the tab control's client rectangle at start-up.
constexpr int PAGE_RIGHT_INSET = 5;
constexpr int PAGE_BOTTOM_OUTSET = 5;
// The pages' fixed sizes once the window is restored or maximized.
constexpr int PAGE_RESTORED_WIDTH = 722;
constexpr int PAGE_RESTORED_HEIGHT = 411;
constexpr int PAGE_MAXIMIZED_WIDTH = 1404;
constexpr int PAGE_MAXIMIZED_HEIGHT = 673;

QRect ToPixels(const DialogUnits& units, const QRect& du) {
    return units.Map(du.x(), du.y(), du.width(), du.height());
}

// The texts a page's grid shows.
ReportCellTextFn GridCellText(const MeterPage* page) {
    const VirtualGrid* grid = page->Grid();
    return [grid](int column, int row) { return grid->GetCellText(column, row).toStdString(); };
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QDialog(parent), m_icon(MakeAppIcon()), m_tabBackColour(LOOK_GREY, LOOK_GREY, LOOK_GREY) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Data Manager"));
    setFont(MakeDialogFont(QStringLiteral("MS Shell Dlg"), 8));
    ApplyGreyLook(this);

    const DialogUnits units(font());
    m_sizeTemplate = units.Map(0, 0, MAIN_WIDTH_DU, MAIN_HEIGHT_DU).size();
    resize(m_sizeTemplate);
    // The border is fixed: the window cannot shrink, and a larger normal size is undone in
    // OnSize. No maximum is set, because window managers then withhold the maximize button.
    setMinimumSize(m_sizeTemplate);

    m_groupHeader = new GroupFrame(this);
    m_groupHeader->setObjectName(QStringLiteral("headerGroup"));
    m_groupHeader->setGeometry(ToPixels(units, MAIN_GROUP_DU));
    CreateHeader();
    m_tabs = new PageTabs(this);
    SetControlId(m_tabs, IDC_TABS);
    m_tabs->setGeometry(ToPixels(units, MAIN_TABS_DU));
    OnInitDialog();
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateHeader() {
    const HeaderField fields[HEADER_FIELDS] = {
        {IDC_STATIC_COMPANY, "Company Name:", QRect(9, 20, 54, 8), IDC_EDIT_COMPANY,
         QRect(71, 18, 400, 14)},
        {IDC_STATIC_USER, "User Name:", QRect(9, 40, 38, 8), IDC_EDIT_USER, QRect(71, 38, 400, 14)},
        {IDC_STATIC_NOTE, "Note:", QRect(9, 60, 19, 8), IDC_EDIT_NOTE, QRect(71, 58, 400, 14)},
    };
    QLabel** statics[HEADER_FIELDS] = {&m_staticCompany, &m_staticUser, &m_staticNote};
    QLineEdit** edits[HEADER_FIELDS] = {&m_editCompany, &m_editUser, &m_editNote};
    const DialogUnits units(font());
    for (int i = 0; i < HEADER_FIELDS; ++i) {
        // Siblings of the group box, made after it so that they lie above its frame.
        QLabel* label = new QLabel(QString::fromLatin1(fields[i].label), this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        SetControlId(label, fields[i].staticId);
        // The stand-in face runs a little wider than the template's: a label grows to show all
        // of its text rather than clip it (there is room before the edits).
        QRect box = ToPixels(units, fields[i].labelDu);
        box.setWidth(std::max(box.width(), label->fontMetrics().horizontalAdvance(label->text())));
        label->setGeometry(box);
        *statics[i] = label;

        QLineEdit* edit = new QLineEdit(this);
        SetControlId(edit, fields[i].editId);
        edit->setGeometry(ToPixels(units, fields[i].editDu));
        *edits[i] = edit;
    }
}

void MainWindow::OnInitDialog() {
    m_aboutAction = new QAction(QStringLiteral("&About Lumaro..."), this);
    SetControlId(m_aboutAction, IDM_ABOUTBOX);
    m_aboutAction->setShortcut(QKeySequence(Qt::Key_F1));
    m_aboutAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_aboutAction, &QAction::triggered, this, &MainWindow::OnAbout);
    addAction(m_aboutAction);

    setWindowIcon(m_icon);

    m_tabs->InsertItem(0, QStringLiteral("Threshold"));
    m_tabs->InsertItem(1, QStringLiteral("Optical Power"));

    m_pageThreshold = new ThresholdPage(m_tabs);
    m_pagePower = new PowerPage(m_tabs);

    const QRect client = m_tabs->rect();
    const int right = client.left() + client.width();
    const int bottom = client.top() + client.height();
    const int x = client.left() + PAGE_X;
    const int y = client.top() + PAGE_Y;
    PlacePages(QRect(x, y, right - PAGE_RIGHT_INSET - x, bottom + PAGE_BOTTOM_OUTSET - y));

    m_pageThreshold->show();
    m_pagePower->hide();
    m_tabs->SetCurSel(TAB_THRESHOLD);
    connect(m_tabs, &PageTabs::SelectionChanged, this, &MainWindow::OnSelChangeTabs);

    m_tabs->SetBackColour(m_tabBackColour);

    m_printHost = std::make_unique<ReportPrintHost>(
        this, [this] { return MakeReportSource(); }, [this] { return GetReportHeader(); });
    connect(m_printHost.get(), &ReportPrintHost::mainWindowChanged, this, [](QWidget* window) {
        if (LumaroApp* app = LumaroApp::Instance()) {
            app->m_mainWnd = window;
        }
    });
    ConnectReportPage(m_pageThreshold);
    ConnectReportPage(m_pagePower);
    // The count is written before any row arrives, and an upload may end without another one.
    connect(m_pagePower, &PowerPage::uploadFinished, m_printHost.get(),
            &ReportPrintHost::OnReportChanged);

    const QRect tabs = m_tabs->geometry();
    m_tabLeft = tabs.x();
    m_tabTop = tabs.y();
    m_tabRightGap = width() - (tabs.x() + tabs.width());
    m_tabBottomGap = height() - (tabs.y() + tabs.height());
    LayoutTabs();
    update();
}

void MainWindow::SetMeterPorts(const SerialPortLister& ports) {
    m_pageThreshold->SetMeterPorts(ports);
    m_pagePower->SetMeterPorts(ports);
}

void MainWindow::SetLinkTrace(const std::shared_ptr<LinkTrace>& trace) {
    m_pageThreshold->SetLinkTrace(trace);
    m_pagePower->SetLinkTrace(trace);
}

ReportHeader MainWindow::GetReportHeader() const {
    return ReportHeader{m_editCompany->text().toStdString(), m_editUser->text().toStdString(),
                        m_editNote->text().toStdString()};
}

ReportSource MainWindow::MakeReportSource() const {
    switch (m_tabs->GetCurSel()) {
        case TAB_THRESHOLD:
            return ThresholdReportSource(GridCellText(m_pageThreshold));
        case TAB_POWER:
            return PowerReportSource(
                PowerReportRowCount(m_pagePower->CountLabelText().toStdString()),
                GridCellText(m_pagePower));
        default:
            return ReportSource{};
    }
}

void MainWindow::ConnectReportPage(MeterPage* page) {
    connect(page, &MeterPage::printRequested, this, &MainWindow::OnPrintButton);
    connect(page, &MeterPage::printPreviewRequested, this, &MainWindow::OnPrintPreviewButton);
    const QAbstractItemModel* model = page->Grid()->model();
    ReportPrintHost* host = m_printHost.get();
    connect(model, &QAbstractItemModel::dataChanged, host, &ReportPrintHost::OnReportChanged);
    connect(model, &QAbstractItemModel::modelReset, host, &ReportPrintHost::OnReportChanged);
}

void MainWindow::OnPrintButton() {
    m_printHost->OnFilePrint(this);
}

void MainWindow::OnPrintPreviewButton() {
    m_printHost->OnStartPreview();
}

void MainWindow::OnAbout() {
    AboutBox about(this);
    about.exec();
}

void MainWindow::SelectTab(int index) {
    m_tabs->SetCurSel(index);
    OnSelChangeTabs(index);
}

MeterPage* MainWindow::Page(int tab) const {
    switch (tab) {
        case TAB_THRESHOLD:
            return m_pageThreshold;
        case TAB_POWER:
            return m_pagePower;
        default:
            return nullptr;
    }
}

void MainWindow::OnSelChangeTabs(int index) {
    if (index == TAB_THRESHOLD) {
        m_pageThreshold->show();
        m_pagePower->hide();
    } else if (index == TAB_POWER) {
        m_pageThreshold->hide();
        m_pagePower->show();
    }
}

void MainWindow::LayoutTabs() {
    m_tabs->setGeometry(m_tabLeft, m_tabTop, width() - m_tabRightGap - m_tabLeft,
                        height() - m_tabBottomGap - m_tabTop);
}

void MainWindow::PlacePages(const QRect& rect) {
    m_pageThreshold->setGeometry(rect);
    m_pagePower->setGeometry(rect);
}

void MainWindow::OnSize() {
    const Qt::WindowStates state = windowState();
    if (state == Qt::WindowNoState && size() != m_sizeTemplate) {
        // A dragged border: go back to the template's size once the window system is done.
        QTimer::singleShot(0, this, [this] {
            if (windowState() == Qt::WindowNoState && size() != m_sizeTemplate) {
                resize(m_sizeTemplate);
            }
        });
    }
    LayoutTabs();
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
    QDialog::resizeEvent(event);
    // The first layout when the window is shown is no size change: the pages keep the place
    // the initialisation gave them.
    if (event->oldSize().isValid()) {
        OnSize();
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        OnSize();
    }
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(m_aboutAction);
    menu.exec(event->globalPos());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    done(QDialog::Rejected);
    event->accept();
}
