// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A child that keeps its distances to its parent's edges: its left and top edge stay, its right
// edge (and its bottom edge, unless it keeps its height) follows the parent's. The pages place
// their grid so when the window is resized, and the controls of their top rows by the right edge.

#include <QRect>

class QWidget;

class EdgeAnchoredLayout {
  public:
    enum class Follow { RightAndBottom, Right };

    // Remembers the child's distances to the edges of its parent as they are now.
    void Remember(const QWidget* child, Follow follow = Follow::RightAndBottom);
    // Places the child by the remembered distances inside a parent of the size it has now.
    void Apply(QWidget* child) const;

  private:
    int m_left = 0;
    int m_top = 0;
    int m_rightGap = 0;
    int m_bottomGap = 0;
    int m_height = 0;
    Follow m_follow = Follow::RightAndBottom;
};

// One grid row per wheel message, whatever the size of the turn: +1 (a line down) for a turn
// towards the user, -1 away from them, 0 for no vertical turn.
inline int WheelLineStep(int angleDeltaY) {
    return angleDeltaY < 0 ? 1 : angleDeltaY > 0 ? -1 : 0;
}
