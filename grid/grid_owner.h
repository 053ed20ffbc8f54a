// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// GridOwner: what a VirtualGrid asks of the object that owns its cells. The grid keeps no cell
// data: for every cell it paints, edits or is asked about, it asks the owner.

#include <QColor>
#include <QString>
#include <optional>

class GridOwner {
  public:
    virtual ~GridOwner() = default;

    // The text a cell shows; "" for a cell the owner does not fill.
    virtual QString CellText(int column, int row) const = 0;
    // The cell's background, or none for the grid's own.
    virtual std::optional<QColor> CellBackground(int /*column*/, int /*row*/) const {
        return std::nullopt;
    }
    // The cell's tool tip, "" for none: the whole text of a cell too narrow for it.
    virtual QString CellToolTip(int /*column*/, int /*row*/) const { return {}; }
    // An edit of the cell was committed with this text. What the cell shows afterwards is what
    // CellText answers.
    virtual void CellEdited(int /*column*/, int /*row*/, const QString& /*text*/) {}
};
