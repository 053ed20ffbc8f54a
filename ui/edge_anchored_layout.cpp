// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/edge_anchored_layout.h"

#include <QWidget>
#include <algorithm>

void EdgeAnchoredLayout::Remember(const QWidget* child, Follow follow) {
    const QRect rect = child->geometry();
    const QWidget* parent = child->parentWidget();
    m_left = rect.left();
    m_top = rect.top();
    m_rightGap = parent->width() - (rect.left() + rect.width());
    m_bottomGap = parent->height() - (rect.top() + rect.height());
    m_height = rect.height();
    m_follow = follow;
}

void EdgeAnchoredLayout::Apply(QWidget* child) const {
    const QWidget* parent = child->parentWidget();
    const int width = std::max(0, parent->width() - m_rightGap - m_left);
    const int height =
        m_follow == Follow::Right ? m_height : std::max(0, parent->height() - m_bottomGap - m_top);
    child->setGeometry(m_left, m_top, width, height);
}
