// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The windows are laid out in dialog units: a quarter of the window font's average character
// width horizontally, an eighth of its height vertically. These helpers turn them into pixels,
// rounding each edge to the nearest pixel, so every window keeps its proportions with its font
// and the layout tests can state each control's place in whole pixels.

#include <QFont>
#include <QRect>
#include <QString>

// A window's font: a face and a size in points, shown at 96 dpi. Faces that are not installed
// fall back to a metric-compatible sans font.
QFont MakeDialogFont(const QString& face, int points);

// A control's rectangle in its window, in dialog units.
struct DuRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font);

    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }
    int X(int dialogUnits) const;
    int Y(int dialogUnits) const;
    QRect Map(int x, int y, int width, int height) const;
    QRect Map(const DuRect& rect) const { return Map(rect.x, rect.y, rect.width, rect.height); }

  private:
    int m_baseX;
    int m_baseY;
};

// The grey every window of the program shares.
inline constexpr int LOOK_GREY = 128;
class QWidget;
// Fills the widget with the shared grey and lets static texts show on it.
void ApplyGreyLook(QWidget* widget);
