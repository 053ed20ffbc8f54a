// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grid/grid_model.h"

#include <algorithm>

#include "grid/virtual_grid.h"

// Serves the grid's cells to Qt's views without storing their content: text, tool tips and
// backgrounds are fetched from the owner at each request, while captions, alignments and the row
// count are kept here. Changes of shape are wrapped in the begin and end calls that let views
// adjust without a reset. An edit passes through setData to the owner and is then read back and
// announced. Without an owner, cells are blank and edits are refused.
GridModel::GridModel(VirtualGrid* grid) : QAbstractTableModel(grid), m_grid(grid) {}

int GridModel::AppendColumn(const GridColumn& column) {
    const int at = static_cast<int>(m_columns.size());
    // Both ends of the range are inclusive, so one new column is announced as (at, at): with 3
    // columns present it is (3, 3).
    beginInsertColumns({}, at, at);
    m_columns.push_back(column);
    endInsertColumns();
    return at;
}

void GridModel::TruncateColumns(int column) {
    const int count = static_cast<int>(m_columns.size());
    // A negative start removes every column.
    column = std::max(column, 0);
    // Qt needs a non-empty range, so a removal that would take nothing is not announced. With 5
    // columns, a start of 2 removes 2 to 4, and a start of 5 stops here.
    if (column >= count) {
        return;
    }
    beginRemoveColumns({}, column, count - 1);
    m_columns.resize(static_cast<size_t>(column));
    endRemoveColumns();
}

void GridModel::SetLeafCaption(int column, const QString& caption) {
    // Captions for columns that do not exist are dropped, so a caller may pass more captions than
    // there are columns.
    if (column < 0 || column >= static_cast<int>(m_columns.size())) {
        return;
    }
    m_columns[column].caption = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void GridModel::SetRowCount(int rows) {
    rows = std::max(rows, 0);
    // Growing from 5 to 8 rows announces 5 to 7 as inserted, and shrinking back announces the same
    // rows as removed. An unchanged count emits nothing.
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
}

QString GridModel::CellText(int column, int row) const {
    return m_owner ? m_owner->CellText(column, row) : QString();
}

void GridModel::NotifyRowsChanged(int firstRow, int lastRow) {
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, m_rows - 1);
    // The clamped range can be empty: rows 10 to 12 of 8 become 10 to 7. Without columns there
    // would be no valid index to put in the signal.
    if (firstRow > lastRow || m_columns.empty()) {
        return;
    }
    emit dataChanged(index(firstRow, 0), index(lastRow, columnCount() - 1),
                     {Qt::DisplayRole, Qt::EditRole, Qt::BackgroundRole});
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : m_rows;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // Both roles give the same text, so an editor opens with what the cell displays.
            return CellText(index.column(), index.row());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(m_columns[index.column()].alignment);
        case Qt::ToolTipRole: {
            const QString tip =
                m_owner ? m_owner->CellToolTip(index.column(), index.row()) : QString();
            return tip.isEmpty() ? QVariant() : QVariant(tip);
        }
        case Qt::BackgroundRole: {
            // No answer leaves the view's own background.
            const std::optional<QColor> background =
                m_owner ? m_owner->CellBackground(index.column(), index.row()) : std::nullopt;
            return background ? QVariant(*background) : QVariant();
        }
        default:
            return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !m_editable || !m_owner ||
        index.column() < m_fixedColumns) {
        return false;
    }
    // The owner must take the edit first, because the signal and the repaint below read the cell
    // back from it.
    m_owner->CellEdited(index.column(), index.row(), value.toString());
    // The owner may store something else than was typed: the signal carries what the cell shows.
    emit m_grid->cellEdited(index.column(), index.row(), CellText(index.column(), index.row()));
    // The owner may recolour more than the edited cell (a whole group of limits, say).
    NotifyRowsChanged(index.row(), index.row());
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(m_columns.size())) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return m_columns[section].caption;
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    }
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    // Fixed columns stay enabled but can be neither selected nor edited, whatever the editing
    // switch says; setData refuses them as well.
    if (index.column() < m_fixedColumns) {
        return Qt::ItemIsEnabled;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_editable) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}
