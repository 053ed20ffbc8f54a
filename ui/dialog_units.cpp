// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog_units.h"

#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int ScaleRounded(int a, int b, int c) {
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

constexpr int SCREEN_DPI = 96;
constexpr int POINTS_PER_INCH = 72;

// The main window and the About box name the shell face, a sans font whose character cell is 13
// pixels high at 11 pixels (8 points). The metric-compatible fallback here is Arial's, a pixel
// shorter; measured as it is, every window in that font would come out a twelfth too low.
const QString DIALOG_SHELL_FACE = QStringLiteral("MS Shell Dlg");
constexpr int SHELL_CELL_HEIGHT = 13;
constexpr int SHELL_PIXEL_SIZE = 11;

int CellHeight(const QFont& font, const QFontMetrics& metrics) {
    if (font.family() == DIALOG_SHELL_FACE && font.pixelSize() > 0) {
        return ScaleRounded(font.pixelSize(), SHELL_CELL_HEIGHT, SHELL_PIXEL_SIZE);
    }
    return metrics.height();
}

}  // namespace

QFont MakeDialogFont(const QString& face, int points) {
    QFont font(face);
    // The shell face and Arial are rarely installed here; Liberation Sans keeps Arial's metrics.
    font.setFamilies({face, QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(ScaleRounded(points, SCREEN_DPI, POINTS_PER_INCH));
    return font;
}

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseX = (alphabet / 26 + 1) / 2;
    m_baseY = CellHeight(font, metrics);
}

int DialogUnits::X(int dialogUnits) const {
    return ScaleRounded(dialogUnits, m_baseX, 4);
}

int DialogUnits::Y(int dialogUnits) const {
    return ScaleRounded(dialogUnits, m_baseY, 8);
}

QRect DialogUnits::Map(int x, int y, int width, int height) const {
    // Each edge is mapped on its own, so that controls that share an edge in dialog units share
    // it in pixels too.
    return QRect(X(x), Y(y), X(x + width) - X(x), Y(y + height) - Y(y));
}

void ApplyGreyLook(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(LOOK_GREY, LOOK_GREY, LOOK_GREY));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
