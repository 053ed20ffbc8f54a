/*
 * Stretches a child with its parent: the left and top edges stay, the right and bottom keep the
 * distances that Remember stored, so Remember must run before Apply.
 */
#include "ui/edge_layout.h"

#include <QWidget>
#include <algorithm>

void CEdgeAnchoredLayout::Remember(const QWidget* child) {
    const QRect rect = child->geometry();
    const QWidget* parent = child->parentWidget();
    m_nLeft = rect.left();
    m_nTop = rect.top();
    m_nRightGap = parent->width() - (rect.left() + rect.width());
    m_nBottomGap = parent->height() - (rect.top() + rect.height());
}

void CEdgeAnchoredLayout::Apply(QWidget* child) const {
    const QWidget* parent = child->parentWidget();
    // A parent too small for the gaps gives size 0, not a negative one.
    const int width = std::max(0, parent->width() - m_nRightGap - m_nLeft);
    const int height = std::max(0, parent->height() - m_nBottomGap - m_nTop);
    child->setGeometry(m_nLeft, m_nTop, width, height);
}
