// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/page_tabs.h"

#include <QEvent>
#include <QPainter>
#include <QShortcut>

#include "ui/edge_anchored_layout.h"

namespace {

// The raised edge of a tab or of the display frame.
const QColor TAB_LIGHT_EDGE(208, 208, 208);
const QColor TAB_DARK_EDGE(48, 48, 48);
const QColor TAB_TEXT(16, 16, 16);
// How much darker the tabs behind the selected one are.
constexpr int TAB_BEHIND_DARKER = 115;

}  // namespace

TabStrip::TabStrip(QWidget* parent) : QTabBar(parent), m_backColour(Qt::lightGray) {
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
}

void TabStrip::setBackColour(const QColor& colour) {
    m_backColour = colour;
    update();
}

QSize TabStrip::tabSizeHint(int index) const {
    return QSize(fontMetrics().horizontalAdvance(tabText(index)) + 2 * TAB_TEXT_PADDING,
                 TAB_STRIP_HEIGHT);
}

void TabStrip::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const int selected = currentIndex();
    for (int i = 0; i < count(); ++i) {
        const bool isSelected = i == selected;
        // The selected tab stands 2 pixels taller and wider and merges into the display frame.
        QRect tab = tabRect(i);
        tab.setTop(TAB_STRIP_HEIGHT - TAB_ITEM_HEIGHT);
        tab.setBottom(TAB_STRIP_HEIGHT - 2);
        if (isSelected) {
            // As far as the strip reaches: its first tab stands at its leading edge.
            tab.adjust(tab.left() >= 2 ? -2 : 0, -2, tab.right() + 2 < width() ? 2 : 0, 1);
        }
        painter.fillRect(tab, isSelected ? m_backColour : m_backColour.darker(TAB_BEHIND_DARKER));
        painter.setPen(TAB_LIGHT_EDGE);
        painter.drawLine(tab.left(), tab.bottom(), tab.left(), tab.top() + 2);
        painter.drawLine(tab.left() + 2, tab.top(), tab.right() - 2, tab.top());
        painter.drawPoint(tab.left() + 1, tab.top() + 1);
        painter.setPen(TAB_DARK_EDGE);
        painter.drawLine(tab.right(), tab.top() + 2, tab.right(), tab.bottom());
        painter.drawPoint(tab.right() - 1, tab.top() + 1);
        if (!isSelected) {
            painter.setPen(TAB_LIGHT_EDGE);
            painter.drawLine(tab.left(), tab.bottom(), tab.right(), tab.bottom());
        }
        painter.setPen(TAB_TEXT);
        const QRect text = tab.adjusted(0, isSelected ? 0 : 1, 0, 0);
        painter.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, tabText(i));
        if (isSelected && hasFocus()) {
            painter.setPen(QPen(TAB_TEXT, 1, Qt::DotLine));
            painter.drawRect(text.adjusted(3, 3, -4, -3));
        }
    }
}

PageTabs::PageTabs(QWidget* parent)
    : QWidget(parent),
      m_strip(new TabStrip(this)),
      m_layout(new EdgeAnchoredLayout(this)),
      m_backColour(palette().color(QPalette::Button)) {
    m_layout->Place(m_strip, QRect(0, 0, m_strip->width(), m_strip->height()));
    connect(m_strip, &QTabBar::currentChanged, this, [this](int index) {
        if (!m_selecting && index >= 0) {
            emit currentChanged(index);
        }
    });
    // The keys every tabbed window takes for the next and the previous page, wherever the
    // keyboard focus is in the window.
    const auto addStep = [this](const QKeySequence& keys, int step) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] { StepTab(step); });
    };
    addStep(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    addStep(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
    addStep(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    addStep(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
}

void PageTabs::StepTab(int step) {
    const int tabs = m_strip->count();
    if (tabs > 1) {
        // Announced as the user's pick, as a click on the tab would be.
        m_strip->setCurrentIndex((m_strip->currentIndex() + step + tabs) % tabs);
    }
}

int PageTabs::addTab(const QString& text) {
    m_selecting = true;
    const int added = m_strip->addTab(text);
    m_selecting = false;
    PlaceStrip();
    return added;
}

void PageTabs::PlaceStrip() {
    // Room for the selected tab, which stands out past its neighbours.
    const QRect strip(0, 0, m_strip->sizeHint().width() + 2, TAB_STRIP_HEIGHT);
    if (m_layout->LogicalGeometry(m_strip) != strip) {
        m_layout->Place(m_strip, strip);
    }
}

bool PageTabs::event(QEvent* event) {
    // A tab's text changed (another language): the strip takes the width of its tabs.
    if (event->type() == QEvent::LayoutRequest) {
        PlaceStrip();
    }
    return QWidget::event(event);
}

int PageTabs::count() const {
    return m_strip->count();
}

QString PageTabs::tabText(int index) const {
    return m_strip->tabText(index);
}

int PageTabs::currentIndex() const {
    return m_strip->currentIndex();
}

void PageTabs::setCurrentIndex(int index) {
    m_selecting = true;
    m_strip->setCurrentIndex(index);
    m_selecting = false;
}

void PageTabs::PlacePage(QWidget* page, const QRect& rect) {
    m_layout->Place(page, rect);
}

void PageTabs::setBackColour(const QColor& colour) {
    m_backColour = colour;
    m_strip->setBackColour(colour);
    update();
}

void PageTabs::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), m_backColour);
    // The display frame starts where the unselected tabs end.
    const QRect frame(0, TAB_STRIP_HEIGHT - 2, width() - 1, height() - TAB_STRIP_HEIGHT + 1);
    painter.setPen(TAB_LIGHT_EDGE);
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.drawLine(frame.topLeft(), frame.bottomLeft());
    painter.setPen(TAB_DARK_EDGE);
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
}
