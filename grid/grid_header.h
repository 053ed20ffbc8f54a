#pragma once
// CGridHeader: the grid's column header, one level (the columns' captions) or two (top sections
// that span runs of leaf columns, with the leaves below). Every caption is centred.

#include <QHeaderView>
#include <vector>

struct CGridHeaderGroup {
    QString caption;
    int firstColumn = 0;
    int columnCount = 1;
};

class CGridHeader : public QHeaderView {
    Q_OBJECT
  public:
    explicit CGridHeader(QWidget* parent = nullptr);

    void SetGroups(std::vector<CGridHeaderGroup> groups);
    const std::vector<CGridHeaderGroup>& Groups() const { return m_groups; }
    // The group over a column, or nullptr when the header has one level.
    const CGridHeaderGroup* GroupOf(int column) const;
    int LevelHeight() const;

    QSize sizeHint() const override;

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

  private:
    void PaintCaption(QPainter* painter, const QRect& cell, const QString& text) const;
    QRect SpanRect(const CGridHeaderGroup& group, const QRect& section) const;

    std::vector<CGridHeaderGroup> m_groups;
};
