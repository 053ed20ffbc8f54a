// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/report_preview_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/report_preview_view.h"

namespace {

// A sheet's proportions at a size that fits most screens, before the user sizes the window.
constexpr double FRAME_SCREEN_HEIGHT_SHARE = 0.85;
constexpr double FRAME_WIDTH_PER_HEIGHT = 0.8;
constexpr int FRAME_FALLBACK_HEIGHT = 900;
constexpr int STATUS_MARGIN = 4;

}  // namespace

ReportPreviewWindow::ReportPreviewWindow(const QIcon& icon) {
    setObjectName(QStringLiteral("ReportPreviewWindow"));
    setWindowIcon(icon);
    // While it stands in for the main window, closing it only ends the preview.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_toolBar = new QToolBar(this);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_toolBar->setMovable(false);
    m_view = new ReportPreviewView(this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("previewStatus"));
    m_status->setContentsMargins(STATUS_MARGIN, STATUS_MARGIN, STATUS_MARGIN, STATUS_MARGIN);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_status);

    QAction* print = AddAction(PRINT_ACTION, QKeySequence::Print);
    QAction* next = AddAction(NEXT_ACTION, Qt::Key_PageDown);
    QAction* prev = AddAction(PREV_ACTION, Qt::Key_PageUp);
    QAction* numPage = AddAction(NUMPAGE_ACTION, {});
    QAction* zoomIn = AddAction(ZOOM_IN_ACTION, QKeySequence::ZoomIn);
    QAction* zoomOut = AddAction(ZOOM_OUT_ACTION, QKeySequence::ZoomOut);
    QAction* close = AddAction(CLOSE_ACTION, Qt::Key_Escape);
    connect(print, &QAction::triggered, this, &ReportPreviewWindow::printFromPreviewRequested);
    connect(next, &QAction::triggered, m_view, &ReportPreviewView::nextPage);
    connect(prev, &QAction::triggered, m_view, &ReportPreviewView::prevPage);
    connect(numPage, &QAction::triggered, m_view, &ReportPreviewView::toggleTwoPages);
    connect(zoomIn, &QAction::triggered, m_view, &ReportPreviewView::zoomIn);
    connect(zoomOut, &QAction::triggered, m_view, &ReportPreviewView::zoomOut);
    connect(close, &QAction::triggered, this, &ReportPreviewWindow::closePreviewRequested);
    connect(m_view, &ReportPreviewView::stateChanged, this, &ReportPreviewWindow::UpdateControls);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const int height =
        screen ? static_cast<int>(screen->availableGeometry().height() * FRAME_SCREEN_HEIGHT_SHARE)
               : FRAME_FALLBACK_HEIGHT;
    resize(static_cast<int>(height * FRAME_WIDTH_PER_HEIGHT), height);
    Retranslate();
}

ReportPreviewWindow::~ReportPreviewWindow() = default;

QAction* ReportPreviewWindow::AddAction(const char* name, const QKeySequence& key) {
    QAction* action = m_toolBar->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

QAction* ReportPreviewWindow::Action(const char* name) const {
    return m_toolBar->findChild<QAction*>(QString::fromLatin1(name));
}

void ReportPreviewWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
}

void ReportPreviewWindow::Retranslate() {
    //: The print preview window's title.
    setWindowTitle(tr("Print"));
    Action(PRINT_ACTION)->setText(tr("&Print..."));
    Action(NEXT_ACTION)->setText(tr("&Next Page"));
    Action(PREV_ACTION)->setText(tr("Pre&v Page"));
    Action(ZOOM_IN_ACTION)->setText(tr("Zoom &In"));
    Action(ZOOM_OUT_ACTION)->setText(tr("Zoom &Out"));
    Action(CLOSE_ACTION)->setText(tr("&Close"));
    // The page button and the status line, which follow the view.
    UpdateControls();
}

void ReportPreviewWindow::UpdateControls() {
    Action(NEXT_ACTION)->setEnabled(m_view->CanGoNext());
    Action(PREV_ACTION)->setEnabled(m_view->CanGoPrev());
    QAction* numPage = Action(NUMPAGE_ACTION);
    numPage->setEnabled(m_view->CanToggleTwoPages());
    //: The button that shows one page again, beside "Pre&v Page"; "&Two Page" shows two.
    numPage->setText(m_view->IsTwoPageMode() ? tr("&One Page") : tr("&Two Page"));
    Action(ZOOM_IN_ACTION)->setEnabled(m_view->CanZoomIn());
    Action(ZOOM_OUT_ACTION)->setEnabled(m_view->CanZoomOut());

    const int first = m_view->CurrentPage();
    const int count = m_view->PageCount();
    if (!m_view->HasJob()) {
        m_status->clear();
    } else if (m_view->PagesShown() == 2) {
        //: The status line of the preview: the two pages in sight, of all the report's pages.
        m_status->setText(tr("Pages %1-%2 of %3").arg(first).arg(first + 1).arg(count));
    } else {
        m_status->setText(tr("Page %1 of %2").arg(first).arg(count));
    }
}

void ReportPreviewWindow::closeEvent(QCloseEvent* event) {
    // The frame is never destroyed by its close box: it ends the preview, and is hidden then.
    event->ignore();
    emit closePreviewRequested();
}
