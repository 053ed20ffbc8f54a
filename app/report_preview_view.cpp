// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/report_preview_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "report/report_job.h"

namespace {

// Room around and between the sheets, and the shadow each casts, in screen pixels.
constexpr int PREVIEW_GAP = 12;
constexpr int PREVIEW_SHADOW = 3;
const QColor PREVIEW_BACKGROUND(96, 96, 96);
const QColor PREVIEW_SHADOW_COLOUR(40, 40, 40);
// Wheel steps that turn one page while the pages are fitted.
constexpr int WHEEL_STEP = 120;
// One scroll bar step when zoomed in, in screen pixels.
constexpr int PREVIEW_SCROLL_STEP = 20;

}  // namespace

ReportPreviewView::ReportPreviewView(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("ReportPreviewView"));
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    // Every paint covers the whole viewport.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setSingleStep(PREVIEW_SCROLL_STEP);
    horizontalScrollBar()->setSingleStep(PREVIEW_SCROLL_STEP);
}

ReportPreviewView::~ReportPreviewView() = default;

// Starts the new job at page 1, fitted, but leaves m_twoPages as it was. The paper is stored
// before Changed, and sharing the job keeps it alive while the view draws from it.
void ReportPreviewView::SetJob(std::shared_ptr<const ReportJob> job, const PreviewPaper& paper) {
    m_job = std::move(job);
    m_paper = paper;
    m_currentPage = 1;
    m_zoom = PreviewZoom::Fit;
    Changed();
}

// Page, zoom and paper keep their old values; without a job the Can... methods return false and
// painting stops at the background.
void ReportPreviewView::ClearJob() {
    m_job.reset();
    Changed();
}

int ReportPreviewView::PageCount() const {
    return m_job ? m_job->PageCount() : 0;
}

// Two sheets need a following page: with 5 pages, page 4 is shown beside 5, but page 5 stands
// alone. Zoomed in, one sheet is shown whatever m_twoPages says.
int ReportPreviewView::PagesShown() const {
    if (!m_job) {
        return 0;
    }
    return m_twoPages && m_zoom == PreviewZoom::Fit && m_currentPage < PageCount() ? 2 : 1;
}

// Tests the last sheet on view, not the current page. With 5 pages in pairs, 4 and 5 end the run,
// since 4 + 2 - 1 is not below 5.
bool ReportPreviewView::CanGoNext() const {
    return m_job && m_currentPage + PagesShown() - 1 < PageCount();
}

bool ReportPreviewView::CanGoPrev() const {
    return m_job && m_currentPage > 1;
}

// Where the fitted page is already at least actual size, a further step would not enlarge it, so
// none is offered.
bool ReportPreviewView::CanZoomIn() const {
    return m_job && m_zoom != PreviewZoom::Actual && ActualScale() > FitScale();
}

bool ReportPreviewView::CanZoomOut() const {
    return m_job && m_zoom != PreviewZoom::Fit;
}

bool ReportPreviewView::CanToggleTwoPages() const {
    return m_job && m_zoom == PreviewZoom::Fit && PageCount() > 1;
}

// Moves on by one page even when two are shown, so the pair 1 and 2 is followed by 2 and 3.
void ReportPreviewView::nextPage() {
    if (CanGoNext()) {
        ShowPage(m_currentPage + 1);
    }
}

void ReportPreviewView::prevPage() {
    if (CanGoPrev()) {
        ShowPage(m_currentPage - 1);
    }
}

// Does not check the range; callers test CanGoNext or CanGoPrev first, which keeps the page within
// 1 to PageCount.
void ReportPreviewView::ShowPage(int page) {
    m_currentPage = page;
    // A page turned to is read from its top, at the column the last one was scrolled to.
    verticalScrollBar()->setValue(0);
    Changed();
}

void ReportPreviewView::toggleTwoPages() {
    if (CanToggleTwoPages()) {
        m_twoPages = !m_twoPages;
        Changed();
    }
}

void ReportPreviewView::zoomIn() {
    if (CanZoomIn()) {
        SetZoom(m_zoom == PreviewZoom::Fit ? PreviewZoom::Middle : PreviewZoom::Actual);
    }
}

void ReportPreviewView::zoomOut() {
    if (CanZoomOut()) {
        SetZoom(m_zoom == PreviewZoom::Actual ? PreviewZoom::Middle : PreviewZoom::Fit);
    }
}

void ReportPreviewView::SetZoom(PreviewZoom zoom) {
    m_zoom = zoom;
    Changed();
}

// The scroll bars come first because PaperRect reads their values, and the signal last, so that a
// receiver asking the Can... methods finds the new state settled.
void ReportPreviewView::Changed() {
    UpdateScrollBars();
    viewport()->update();
    emit stateChanged();
}

double ReportPreviewView::FitScale() const {
    if (m_paper.sizePx.isEmpty()) {
        return 0.0;
    }
    // Goes by m_twoPages rather than PagesShown, so the scale does not jump when the last page
    // stands alone.
    const int sheets = m_twoPages && PageCount() > 1 ? 2 : 1;
    const QSize area = viewport()->size();
    const double width = area.width() - (sheets + 1) * PREVIEW_GAP;
    const double height = area.height() - 2 * PREVIEW_GAP;
    // The tighter direction wins: two 1000 x 1400 sheets in an 824 x 724 viewport give min(788 /
    // 2000, 700 / 1400) = 0.394. A viewport smaller than its gaps would go negative, hence the
    // floor of 0 below.
    const double scale =
        std::min(width / (sheets * m_paper.sizePx.width()), height / m_paper.sizePx.height());
    return std::max(scale, 0.0);
}

// Screen pixels per paper pixel: a 96 dpi screen and 600 dpi paper give 0.16.
double ReportPreviewView::ActualScale() const {
    return m_paper.dpi > 0 ? static_cast<double>(logicalDpiX()) / m_paper.dpi : 0.0;
}

double ReportPreviewView::Scale() const {
    switch (m_zoom) {
        case PreviewZoom::Fit:
            break;
        case PreviewZoom::Middle:
            return (FitScale() + ActualScale()) / 2;
        case PreviewZoom::Actual:
            return ActualScale();
    }
    return FitScale();
}

QSizeF ReportPreviewView::ContentSize() const {
    const double scale = Scale();
    const int sheets = PagesShown() == 2 ? 2 : 1;
    return QSizeF(sheets * m_paper.sizePx.width() * scale + (sheets + 1) * PREVIEW_GAP,
                  m_paper.sizePx.height() * scale + 2 * PREVIEW_GAP);
}

void ReportPreviewView::UpdateScrollBars() {
    // Fitted pages need no scrolling; zoomed in, the sheet scrolls under the window.
    const QSizeF content = m_job && m_zoom != PreviewZoom::Fit ? ContentSize() : QSizeF();
    const QSize area = viewport()->size();
    // Content 1360 wide in an 800 wide viewport scrolls from 0 to 560. Back at the fitted zoom
    // both ranges are 0, which also pulls the bars' values back to 0.
    horizontalScrollBar()->setRange(0,
                                    std::max(0, static_cast<int>(content.width()) - area.width()));
    verticalScrollBar()->setRange(0,
                                  std::max(0, static_cast<int>(content.height()) - area.height()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setPageStep(area.height());
}

// Slot 0 is the left sheet and slot 1 the right. With two 394 wide sheets in an 824 wide viewport,
// their left edges are at 12 and 12 + 394 + 12 = 418.
QRectF ReportPreviewView::PaperRect(int slot) const {
    const double scale = Scale();
    const QSizeF paper(m_paper.sizePx.width() * scale, m_paper.sizePx.height() * scale);
    const QSizeF content = ContentSize();
    const QSize area = viewport()->size();
    // Centred while the pages fit, scrolled from the top-left corner when they do not.
    const double left = std::max(0.0, (area.width() - content.width()) / 2) -
                        horizontalScrollBar()->value() + PREVIEW_GAP;
    const double top = std::max(0.0, (area.height() - content.height()) / 2) -
                       verticalScrollBar()->value() + PREVIEW_GAP;
    return QRectF(QPointF(left + slot * (paper.width() + PREVIEW_GAP), top), paper);
}

void ReportPreviewView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), PREVIEW_BACKGROUND);
    if (!m_job || m_paper.sizePx.isEmpty()) {
        return;
    }
    const double scale = Scale();
    for (int slot = 0; slot < PagesShown(); ++slot) {
        const QRectF paper = PaperRect(slot);
        if (!paper.intersects(event->rect()) || scale <= 0.0) {
            continue;
        }
        painter.fillRect(paper.translated(PREVIEW_SHADOW, PREVIEW_SHADOW), PREVIEW_SHADOW_COLOUR);
        painter.fillRect(paper, Qt::white);
        painter.save();
        // The clip is set in viewport pixels, before the scaling, and keeps the page's drawing on
        // its own sheet.
        painter.setClipRect(paper);
        painter.translate(paper.topLeft());
        painter.scale(scale, scale);
        // Applied after the scaling, so the origin counts in paper pixels: 100 at scale 0.16 moves
        // the drawing 16 screen pixels in from the sheet's corner.
        painter.translate(m_paper.printableOrigin);
        m_job->DrawPage(painter, m_currentPage + slot);
        painter.restore();
    }
}

void ReportPreviewView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    // The fitted size changed, and with it whether zooming in makes the page any larger.
    emit stateChanged();
}

// Sheet positions are worked out from the scroll bar values at each paint, so a repaint is all
// that scrolling needs.
void ReportPreviewView::scrollContentsBy(int /*dx*/, int /*dy*/) {
    viewport()->update();
}

void ReportPreviewView::wheelEvent(QWheelEvent* event) {
    if (m_zoom != PreviewZoom::Fit) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Fitted pages turn with the wheel, a page a notch; a touchpad's small steps add up to one.
    m_wheelDelta += event->angleDelta().y();
    // Three steps of -40 turn one page; a single -150 turns one and leaves -30 for the next event.
    // At the last page the steps are still used up, though nextPage does nothing.
    for (; m_wheelDelta <= -WHEEL_STEP; m_wheelDelta += WHEEL_STEP) {
        nextPage();
    }
    for (; m_wheelDelta >= WHEEL_STEP; m_wheelDelta -= WHEEL_STEP) {
        prevPage();
    }
    event->accept();
}
