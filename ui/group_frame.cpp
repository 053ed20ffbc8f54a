// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/group_frame.h"

#include <QPainter>

GroupFrame::GroupFrame(QWidget* parent) : QGroupBox(parent) {}

void GroupFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const int top = fontMetrics().height() / 2;
    // The shadow line and the light line one pixel right and down give the etched edge.
    const QRect shadow(0, top, width() - 2, height() - top - 2);
    const QRect light = shadow.translated(1, 1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(GROUP_LIGHT_GREY, GROUP_LIGHT_GREY, GROUP_LIGHT_GREY));
    painter.drawRect(light);
    painter.setPen(QColor(GROUP_SHADOW_GREY, GROUP_SHADOW_GREY, GROUP_SHADOW_GREY));
    painter.drawRect(shadow);
}
