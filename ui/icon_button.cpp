// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/icon_button.h"

#include <QEnterEvent>
#include <algorithm>

namespace {

constexpr int BUTTON_ICON_MARGIN = 6;

}  // namespace

IconButton::IconButton(const QString& text, const QPixmap& resting, const QPixmap& hover,
                       QWidget* parent)
    : QPushButton(parent), m_resting(resting), m_hover(hover) {
    SetText(text);
    // Enter and Escape do nothing in the window: no button ever becomes the default one, so
    // Enter in an edit or in a grid cannot start an upload or open Save.
    setAutoDefault(false);
    setDefault(false);
    ShowIcon(false);
}

void IconButton::SetText(const QString& text) {
    setText(text);
    setToolTip(text);
    setAccessibleName(text);
}

void IconButton::ShowIcon(bool hover) {
    m_hovered = hover;
    setIcon(QIcon(hover ? m_hover : m_resting));
}

void IconButton::enterEvent(QEnterEvent* event) {
    ShowIcon(true);
    QPushButton::enterEvent(event);
}

void IconButton::leaveEvent(QEvent* event) {
    ShowIcon(false);
    QPushButton::leaveEvent(event);
}

void IconButton::resizeEvent(QResizeEvent* event) {
    // The 32-pixel icons are shown as large as the pages' short buttons allow.
    const int side = std::clamp(height() - BUTTON_ICON_MARGIN, 8, m_resting.width());
    setIconSize(QSize(side, side));
    QPushButton::resizeEvent(event);
}
