// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PageTabs: the main window's tab control. A strip of tabs painted in the control's back colour
// across the top and a framed display area below; the pages are plain children of the control,
// placed by its owner.

#include <QColor>
#include <QTabBar>
#include <QWidget>

class EdgeAnchoredLayout;

// The strip itself: tabs painted in the control's back colour.
class TabStrip : public QTabBar {
    Q_OBJECT
  public:
    explicit TabStrip(QWidget* parent = nullptr);

    void setBackColour(const QColor& colour);

  protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor m_backColour;
};

class PageTabs : public QWidget {
    Q_OBJECT
  public:
    explicit PageTabs(QWidget* parent = nullptr);

    // A tab at the end of the strip; returns its index.
    int addTab(const QString& text);
    int count() const;
    QString tabText(int index) const;
    int currentIndex() const;
    // Selects a tab without announcing it, as a program-made selection does not.
    void setCurrentIndex(int index);
    void setBackColour(const QColor& colour);
    QColor backColour() const { return m_backColour; }
    TabStrip* tabBar() const { return m_strip; }
    // A page at rect, left to right: the strip and the pages are mirrored, the strip starting at
    // the right, under a right-to-left direction.
    void PlacePage(QWidget* page, const QRect& rect);

  signals:
    // The user picked another tab (mouse or keyboard).
    void currentChanged(int index);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Selects the tab step places on, round the strip (Ctrl+Tab, Ctrl+Page Down and back).
    void StepTab(int step);
    // The strip as wide as its tabs, at the leading edge.
    void PlaceStrip();

    TabStrip* m_strip;
    EdgeAnchoredLayout* m_layout;
    QColor m_backColour;
    bool m_selecting = false;
};

// Where the tabs sit in the control: the strip's height and the display frame's top edge.
inline constexpr int TAB_STRIP_HEIGHT = 22;
inline constexpr int TAB_ITEM_HEIGHT = 20;
inline constexpr int TAB_TEXT_PADDING = 9;
