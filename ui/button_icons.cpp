// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/button_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <iterator>

namespace {

// Paints the toolbar-style button pictures in code. DrawButtonIcon clears a pixmap to transparent,
// picks one of two palettes by the hover flag and hands both to the drawing function of the
// requested icon. Those functions use fixed coordinates without scaling, so the shapes don't
// follow a change of BUTTON_ICON_SIZE. Each sets its own pen and brush before drawing, and later
// shapes cover earlier ones, so the order of the calls is part of the picture.
struct IconColors {
    QColor ink;     // outlines
    QColor body;    // main fill
    QColor accent;  // the arrow, the lens, the paper
};

IconColors ColorsFor(bool hover) {
    if (hover) {
        return {QColor(20, 40, 90), QColor(120, 170, 240), QColor(255, 190, 40)};
    }
    return {QColor(50, 50, 60), QColor(170, 180, 195), QColor(235, 150, 40)};
}

// The meter below and an arrow above it: leaving it towards the computer (Upload) or coming
// down into it (Set).
void DrawMeterWithArrow(QPainter& p, const IconColors& c, bool intoTheMeter) {
    p.setPen(QPen(c.ink, 1.5));
    p.setBrush(c.body);
    p.drawRoundedRect(QRectF(7, 18, 18, 11), 2, 2);
    p.setBrush(c.accent);
    p.drawRect(QRectF(10, 21, 8, 4));
    // The arrow of Upload; Set's is the same shape mirrored between y = 2 and y = 17.
    const QPointF upward[] = {{16, 2},    {25, 11},   {19.5, 11}, {19.5, 16},
                              {12.5, 16}, {12.5, 11}, {7, 11}};
    QPainterPath arrow;
    for (size_t i = 0; i < std::size(upward); ++i) {
        // Subtracting from 19 swaps the two ends: the tip at y = 2 lands on 17, just above the
        // meter's top edge at 18, and the shaft's end at 16 lands on 3.
        const QPointF point = intoTheMeter ? QPointF(upward[i].x(), 19 - upward[i].y()) : upward[i];
        // The first point must start the path; a lineTo there would draw an extra edge from the
        // origin.
        i == 0 ? arrow.moveTo(point) : arrow.lineTo(point);
    }
    arrow.closeSubpath();
    p.drawPath(arrow);
}

void DrawSave(QPainter& p, const IconColors& c) {
    p.setPen(QPen(c.ink, 1.5));
    p.setBrush(c.body);
    QPainterPath disk;
    disk.moveTo(4, 4);
    disk.lineTo(24, 4);
    disk.lineTo(28, 8);
    disk.lineTo(28, 28);
    disk.lineTo(4, 28);
    disk.closeSubpath();
    p.drawPath(disk);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 4, 13, 8));
    p.setBrush(c.accent);
    p.drawRect(QRectF(8, 17, 16, 11));
    p.setPen(QPen(c.ink, 1));
    p.drawLine(QPointF(11, 21), QPointF(21, 21));
    p.drawLine(QPointF(11, 24), QPointF(21, 24));
}

void DrawPage(QPainter& p, const IconColors& c, const QRectF& sheet) {
    p.setPen(QPen(c.ink, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setPen(QPen(c.body.darker(130), 1));
    // The text lines keep clear of the sheet's edges: a sheet from y = 3 to 15 gets lines at 7 and
    // 10, as 13 is no longer below the limit.
    for (qreal y = sheet.top() + 4; y < sheet.bottom() - 2; y += 3) {
        p.drawLine(QPointF(sheet.left() + 3, y), QPointF(sheet.right() - 3, y));
    }
}

void DrawPrintPreview(QPainter& p, const IconColors& c) {
    DrawPage(p, c, QRectF(4, 3, 17, 23));
    p.setPen(QPen(c.ink, 3, Qt::SolidLine, Qt::RoundCap));
    // The handle goes first so that the lens, drawn next, covers its inner end.
    p.drawLine(QPointF(22, 22), QPointF(29, 29));
    p.setPen(QPen(c.ink, 1.5));
    QColor glass = c.accent;
    // Partly transparent, so the page's lines still show through the lens.
    glass.setAlpha(170);
    p.setBrush(glass);
    p.drawEllipse(QPointF(18, 18), 6.5, 6.5);
}

void DrawPrint(QPainter& p, const IconColors& c) {
    DrawPage(p, c, QRectF(9, 3, 14, 12));
    p.setPen(QPen(c.ink, 1.5));
    p.setBrush(c.body);
    // Covers the lower end of the page drawn before it, which makes the sheet look fed into the
    // printer.
    p.drawRoundedRect(QRectF(3, 13, 26, 11), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 20, 16, 9));
    p.setBrush(c.accent);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(25, 16.5), 1.5, 1.5);
}

}  // namespace

QPixmap DrawButtonIcon(ButtonIcon icon, bool hover) {
    QPixmap pixmap(BUTTON_ICON_SIZE, BUTTON_ICON_SIZE);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const IconColors colors = ColorsFor(hover);
    switch (icon) {
        case ButtonIcon::Upload:
            DrawMeterWithArrow(painter, colors, false);
            break;
        case ButtonIcon::Set:
            DrawMeterWithArrow(painter, colors, true);
            break;
        case ButtonIcon::Save:
            DrawSave(painter, colors);
            break;
        case ButtonIcon::PrintPreview:
            DrawPrintPreview(painter, colors);
            break;
        case ButtonIcon::Print:
            DrawPrint(painter, colors);
            break;
    }
    return pixmap;
}
