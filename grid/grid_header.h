// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// GridHeader: the grid's column header, one level (the columns' captions) or two (top sections
// that span runs of leaf columns, with the leaves below). Every caption is centred; one too long
// for its place is elided and shown whole in its tool tip.

#include <QHeaderView>
#include <vector>

struct GridHeaderGroup {
    QString caption;
    int firstColumn = 0;
    int columnCount = 1;
};

class GridHeader : public QHeaderView {
    Q_OBJECT
  public:
    explicit GridHeader(QWidget* parent = nullptr);

    void SetGroups(std::vector<GridHeaderGroup> groups);
    const std::vector<GridHeaderGroup>& Groups() const { return m_groups; }
    // The group over a column, or nullptr when the header has one level.
    const GridHeaderGroup* GroupOf(int column) const;
    int LevelHeight() const;
    // Where a group's caption stands: across its shown columns, in the header's viewport, the
    // top level's height. The columns run from the right under a right-to-left direction, and
    // the span with them.
    QRect SpanRect(const GridHeaderGroup& group) const;
    // The group whose caption is at pos (viewport coordinates), or nullptr.
    const GridHeaderGroup* GroupAt(const QPoint& pos) const;

    // The caption as it is painted in cell: elided where it is longer than the cell allows.
    QString ShownCaption(const QRect& cell, const QString& text) const;

    QSize sizeHint() const override;

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    bool viewportEvent(QEvent* event) override;

  private:
    static QRect CaptionRoom(const QRect& cell);
    void PaintCaption(QPainter* painter, const QRect& cell, const QString& text) const;
    // The caption at pos (viewport coordinates) and where it is painted; false for none.
    bool CaptionAt(const QPoint& pos, QRect* cell, QString* text) const;

    std::vector<GridHeaderGroup> m_groups;
};
