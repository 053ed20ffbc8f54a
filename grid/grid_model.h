// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The item model behind VirtualGrid: it answers every question by asking the grid's owner,
// and announces changes as targeted row ranges so that streaming rows never reset the view.

#include <QAbstractTableModel>
#include <vector>

#include "grid/grid_owner.h"

class VirtualGrid;

struct GridColumn {
    QString caption;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit GridModel(VirtualGrid* grid);

    void SetOwner(GridOwner* owner) { m_owner = owner; }
    GridOwner* Owner() const { return m_owner; }

    int AppendColumn(const GridColumn& column);
    // Removes the columns from column on.
    void TruncateColumns(int column);
    void SetLeafCaption(int column, const QString& caption);
    void SetRowCount(int rows);
    void SetFixedColumnCount(int count) { m_fixedColumns = count; }
    void SetEditable(bool editable) { m_editable = editable; }
    bool IsEditable() const { return m_editable; }
    // The owner's text of a cell, as drawing asks it.
    QString CellText(int column, int row) const;
    void NotifyRowsChanged(int firstRow, int lastRow);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    VirtualGrid* m_grid;
    GridOwner* m_owner = nullptr;
    std::vector<GridColumn> m_columns;
    int m_rows = 0;
    int m_fixedColumns = 0;
    bool m_editable = false;
};
