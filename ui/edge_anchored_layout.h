// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// EdgeAnchoredLayout: the fixed layout of a container's children. Each child keeps a rectangle
// read left to right from the container's left edge: the one it was placed at when the layout
// first saw it, or one given by Place. Some children keep their distances to the container's
// right edge (and bottom edge) instead, as the pages' grids and the top rows' choosers do.
//
// Under a right-to-left direction the container shows the mirror image: every rectangle is
// measured from the right edge. A label or push button whose text runs longer than its
// rectangle (a translation longer than the text it was sized for) widens towards the end its
// text runs to, into the free space up to the next control of its row or the edge of a frame
// or of the container; where that is not enough, its text is elided and the whole text is its
// tool tip. A text that fits leaves its control exactly where it was placed.
//
// The layout places the children again whenever the container changes size or direction and
// whenever a child's text or visibility changes.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <vector>

class QWidget;

class EdgeAnchoredLayout : public QObject {
    Q_OBJECT
  public:
    enum class Follow { None, RightAndBottom, Right };

    // The layout of container's children, owned by the container.
    explicit EdgeAnchoredLayout(QWidget* container);

    // The child (a direct child of the container) at rect, left to right.
    void Place(QWidget* child, const QRect& rect);
    // The child keeps the distances to the container's edges it has now (read left to right):
    // its left and top edge stay, its right edge (and its bottom edge, unless it keeps its
    // height) follows the container's.
    void FollowEdges(QWidget* child, Follow follow);
    // Places every child by its rectangle in the container's size and direction of now.
    void Apply();
    // The child's rectangle read left to right, as this layout holds it (before any mirroring
    // and widening); an empty rectangle for a child it does not place.
    QRect LogicalGeometry(const QWidget* child) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Item {
        QPointer<QWidget> child;
        QRect rect;  // left to right; for a follower, as it was in the container's size then
        Follow follow = Follow::None;
        int rightGap = 0;
        int bottomGap = 0;
        QRect placed;        // the geometry this layout gave the child last
        QString wholeText;   // the text the child was given, before any eliding
        QString elidedText;  // the text this layout put in its place, if any
        QString ownToolTip;  // the child's tool tip while its text is not elided
        bool elided = false;
    };

    Item* Find(const QWidget* child);
    const Item* Find(const QWidget* child) const;
    Item& Adopt(QWidget* child);
    void TakeUnknownChildren();
    QRect LogicalRect(const Item& item) const;
    // The widest the item's rectangle may grow to at its right end, left to right.
    int FreeRight(const Item& item, const QRect& rect, const std::vector<QRect>& rects) const;
    QRect FitText(Item& item, const QRect& rect, const std::vector<QRect>& rects);

    QWidget* m_container;
    std::vector<Item> m_items;
    bool m_applying = false;
};

// One grid row per wheel message, whatever the size of the turn: +1 (a line down) for a turn
// towards the user, -1 away from them, 0 for no vertical turn.
inline int WheelLineStep(int angleDeltaY) {
    return angleDeltaY < 0 ? 1 : angleDeltaY > 0 ? -1 : 0;
}
