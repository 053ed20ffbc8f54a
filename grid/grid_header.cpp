// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grid/grid_header.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace {

// Sizes, paints and hit-tests a column header whose columns may stand under captions that span
// several of them. The group list is the shared state: SetGroups replaces it, and sizing, painting
// and tool tips all depend on it. LevelHeight sets the boundary between the levels for both
// painting and pointer lookups, so a position is matched to the caption drawn there. The tool tip
// applies the same elision as the painter to decide whether a caption was cut short.
constexpr int HEADER_TEXT_MARGIN = 4;

}  // namespace

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(false);
    setHighlightSections(false);
    setSortIndicatorShown(false);
    setDefaultAlignment(Qt::AlignCenter);
    // A span's caption is drawn across its sections, so resizing one repaints them all.
    connect(this, &QHeaderView::sectionResized, this, [this] { viewport()->update(); });
}

void GridHeader::SetGroups(std::vector<GridHeaderGroup> groups) {
    m_groups = std::move(groups);
    // The preferred height depends on whether there are groups, so the layout has to ask for
    // sizeHint again; the repaint alone would keep the old height.
    updateGeometry();
    viewport()->update();
}

// The first group that covers the column wins. A group with first column 2 and count 3 covers 2, 3
// and 4; one with count 0 covers nothing. The pointer leads into m_groups and is valid until the
// next SetGroups.
const GridHeaderGroup* GridHeader::GroupOf(int column) const {
    for (const GridHeaderGroup& group : m_groups) {
        if (column >= group.firstColumn && column < group.firstColumn + group.columnCount) {
            return &group;
        }
    }
    return nullptr;
}

int GridHeader::LevelHeight() const {
    // The margin is counted above and below the text: a font height of 16 gives a level of 24, and
    // a header with groups is 48 high.
    return fontMetrics().height() + 2 * HEADER_TEXT_MARGIN;
}

QSize GridHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    size.setHeight(LevelHeight() * (m_groups.empty() ? 1 : 2));
    return size;
}

QRect GridHeader::SpanRect(const GridHeaderGroup& group) const {
    QRect span;
    // A group may reach past the existing sections. First column 3 with count 4 in a header of 5
    // sections ends at 5, so columns 3 and 4 are measured.
    const int end = std::min(group.firstColumn + group.columnCount, count());
    for (int c = group.firstColumn; c < end; ++c) {
        if (isSectionHidden(c) || sectionSize(c) == 0) {
            continue;
        }
        // Uniting with the null starting rectangle yields the section itself. Sections at 0 to 99
        // and 100 to 179 give a span from 0 to 179. The result stays null if no column of the
        // group is shown.
        span |= QRect(sectionViewportPosition(c), 0, sectionSize(c), LevelHeight());
    }
    return span;
}

const GridHeaderGroup* GridHeader::GroupAt(const QPoint& pos) const {
    if (pos.y() < 0 || pos.y() >= LevelHeight()) {
        return nullptr;
    }
    // Beyond the last section logicalIndexAt answers -1, which must not reach the group lookup as
    // a column.
    const int column = logicalIndexAt(pos.x());
    return column < 0 ? nullptr : GroupOf(column);
}

QRect GridHeader::CaptionRoom(const QRect& cell) {
    return cell.adjusted(HEADER_TEXT_MARGIN, 0, -HEADER_TEXT_MARGIN, 0);
}

QString GridHeader::ShownCaption(const QRect& cell, const QString& text) const {
    // A cell narrower than its two margins would give a negative width: 6 pixels leave 6 - 8 = -2,
    // which becomes 0.
    return fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, CaptionRoom(cell).width()));
}

void GridHeader::PaintCaption(QPainter* painter, const QRect& cell, const QString& text) const {
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(CaptionRoom(cell), Qt::AlignCenter | Qt::TextSingleLine,
                      ShownCaption(cell, text));
}

// The outputs are written only when the result is true.
bool GridHeader::CaptionAt(const QPoint& pos, QRect* cell, QString* text) const {
    const int column = logicalIndexAt(pos.x());
    if (column < 0 || pos.y() < 0 || pos.y() >= height()) {
        return false;
    }
    const GridHeaderGroup* group = GroupOf(column);
    // Under a group the leaf starts one level down; without one it takes the full height, matching
    // what paintSection draws.
    const int top = group ? LevelHeight() : 0;
    if (group && pos.y() < top) {
        *cell = SpanRect(*group);
        *text = group->caption;
        return true;
    }
    *cell = QRect(sectionViewportPosition(column), top, sectionSize(column), height() - top);
    *text = model() ? model()->headerData(column, orientation()).toString() : QString();
    return true;
}

bool GridHeader::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QHeaderView::viewportEvent(event);
    }
    // A caption too long for its place is elided; its tool tip holds it whole.
    const auto* help = static_cast<QHelpEvent*>(event);
    QRect cell;
    QString text;
    if (CaptionAt(help->pos(), &cell, &text) && ShownCaption(cell, text) != text) {
        // Passing the cell makes the tip disappear once the pointer leaves that caption.
        QToolTip::showText(help->globalPos(), text, viewport(), cell);
    } else {
        // A tip still showing for a neighbouring caption would otherwise stay up over one that
        // needs none.
        QToolTip::hideText();
    }
    return true;
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->save();
    // Each section of a group draws the whole span's caption, centred on the span. The clip keeps
    // just the slice over this section, and the slices join into one caption.
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->fillRect(rect, palette().color(QPalette::Button));
    const QColor line = palette().color(QPalette::Mid);
    const QColor light = palette().color(QPalette::Light);
    const QString leaf =
        model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();

    QRect leafRect = rect;
    const GridHeaderGroup* group = GroupOf(logicalIndex);
    // A column outside every group lets its caption use both levels.
    if (group) {
        // With a level of 24 and the section's top at 0, the leaf begins at y 24 and the line that
        // separates the levels runs at y 23.
        const int split = rect.top() + LevelHeight();
        leafRect.setTop(split);
        PaintCaption(painter, SpanRect(*group).translated(0, rect.top()), group->caption);
        // The span's edges: its last column ends it, its first starts it; from the right under
        // a right-to-left direction. The light edge stays on the left, the shadow on the right.
        const int first = group->firstColumn;
        const int last = group->firstColumn + group->columnCount - 1;
        const bool mirrored = isRightToLeft();
        painter->setPen(line);
        if (logicalIndex == (mirrored ? first : last)) {
            painter->drawLine(rect.right(), rect.top(), rect.right(), split - 1);
        }
        if (logicalIndex == (mirrored ? last : first)) {
            painter->setPen(light);
            painter->drawLine(rect.left(), rect.top(), rect.left(), split - 1);
        }
        painter->setPen(line);
        painter->drawLine(rect.left(), split - 1, rect.right(), split - 1);
    }
    PaintCaption(painter, leafRect, leaf);
    painter->setPen(light);
    painter->drawLine(leafRect.left(), leafRect.top(), leafRect.left(), leafRect.bottom());
    painter->setPen(line);
    painter->drawLine(leafRect.right(), leafRect.top(), leafRect.right(), leafRect.bottom());
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter->restore();
}
