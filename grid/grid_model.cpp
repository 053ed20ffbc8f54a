#include "grid/grid_model.h"

#include <algorithm>

#include "grid/virtual_grid.h"

GridModel::GridModel(VirtualGrid* grid)
    : QAbstractTableModel(grid), m_grid(grid), m_defaultBk(Qt::white), m_defaultText(Qt::black) {}

int GridModel::AppendColumn(const GridColumn& column) {
    const int at = static_cast<int>(m_columns.size());
    beginInsertColumns({}, at, at);
    m_columns.push_back(column);
    endInsertColumns();
    return at;
}

void GridModel::SetLeafCaption(int column, const QString& caption) {
    if (column < 0 || column >= static_cast<int>(m_columns.size())) {
        return;
    }
    m_columns[column].caption = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void GridModel::SetRowCount(int rows) {
    rows = std::max(rows, 0);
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

void GridModel::SetDefaultColors(const QColor& background, const QColor& text) {
    m_defaultBk = background;
    m_defaultText = text;
}

NMGRIDCELL GridModel::MakeCell(unsigned code, unsigned mask, int column, int row) const {
    NMGRIDCELL cell;
    cell.hdr.hwndFrom = m_grid;
    cell.hdr.idFrom = m_grid->ControlId();
    cell.hdr.code = code;
    cell.mask = mask;
    cell.column = column;
    cell.row = row;
    return cell;
}

QString GridModel::CellText(int column, int row) const {
    if (!m_owner) {
        return {};
    }
    NMGRIDCELL cell = MakeCell(GRIDN_GETCELLINFO, GRID_MASK_TEXT, column, row);
    m_owner->OnGridNotify(cell);
    return cell.text;
}

void GridModel::NotifyRowsChanged(int firstRow, int lastRow) {
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, m_rows - 1);
    if (firstRow > lastRow || m_columns.empty()) {
        return;
    }
    emit dataChanged(index(firstRow, 0), index(lastRow, columnCount() - 1),
                     {Qt::DisplayRole, Qt::EditRole, Qt::BackgroundRole, Qt::ForegroundRole});
}

int GridModel::rowCount(const QModelIndex& parent) const {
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
            return CellText(index.column(), index.row());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(m_columns[index.column()].alignment);
        case Qt::BackgroundRole:
        case Qt::ForegroundRole: {
            if (!m_owner) {
                return {};
            }
            GridCellDC dc(m_defaultBk, m_defaultText);
            NMGRIDCELL cell =
                MakeCell(GRIDN_GETCELLINFO, GRID_MASK_COLORS, index.column(), index.row());
            cell.dc = &dc;
            m_owner->OnGridNotify(cell);
            if (role == Qt::BackgroundRole && dc.BkColorChanged()) {
                return dc.BkColor();
            }
            if (role == Qt::ForegroundRole && dc.TextColorChanged()) {
                return dc.TextColor();
            }
            return {};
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
    NMGRIDCELL cell = MakeCell(GRIDN_CELLEDITED, GRID_MASK_TEXT, index.column(), index.row());
    cell.text = value.toString();
    m_owner->OnGridNotify(cell);
    m_grid->OnCellEdited(cell);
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
    if (index.column() < m_fixedColumns) {
        return Qt::ItemIsEnabled;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_editable) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}
