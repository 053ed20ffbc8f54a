// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// VirtualGrid: a table that keeps no cell data. It asks its owner (GridOwner) for the text and
// background of every cell it shows and hands it every committed edit; CellText asks the same
// question, so whatever reads the table through the grid sees what the screen shows.

#include <QString>
#include <QTableView>
#include <functional>
#include <vector>

#include "grid/grid_owner.h"

class GridDelegate;
class GridHeader;
class GridModel;
class QLineEdit;

class VirtualGrid : public QTableView {
    Q_OBJECT
  public:
    // controlId becomes the grid's object name, as for every control of a page.
    VirtualGrid(int controlId, GridOwner* owner, QWidget* parent = nullptr);
    ~VirtualGrid() override;

    void SetOwner(GridOwner* owner);

    // Set-up. Columns are added left to right; widths are pixels.
    int InsertColumn(const QString& caption, int width,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    // Removes the columns from column on (a column shown only at times, last).
    void RemoveColumnsFrom(int column);
    int ColumnCount() const;
    int ColumnWidth(int column) const { return columnWidth(column); }
    // A two-level header: top sections over consecutive runs of columns; the leaves caption the
    // columns in order.
    struct HeaderSection {
        QString caption;
        std::vector<QString> leaves;
    };
    void SetHeaderSections(const std::vector<HeaderSection>& sections);
    GridHeader* Header() const { return m_header; }
    // Leading columns that stay in view when scrolling sideways and never take focus or edit.
    void SetFixedColumnCount(int count);
    int FixedColumnCount() const { return m_fixedColumns; }
    void SetRowCount(int rows);
    int RowCount() const;
    void SetRowHeight(int pixels);
    int RowHeight() const;
    void SetDottedGridLines(bool dotted);
    void SetEditingEnabled(bool enabled);
    bool IsEditingEnabled() const;
    using EditorHook = std::function<void(QLineEdit* editor, int column, int row)>;
    // Called for every in-place editor the grid opens (for input filters, say).
    void SetEditorHook(EditorHook hook);

    // Run time, on the grid's own thread.
    QString CellText(int column, int row) const;
    // The cell that holds the grid's focus; (0, 0) until a cell has been focused.
    int FocusedColumn() const;
    int FocusedRow() const;
    bool SetFocusedCell(int column, int row);
    // Commits an open editor as Enter does: its validator's fixup, then the owner is handed the
    // text. False, the editor left open, when the validator still refuses it; true otherwise.
    bool CommitEdit();
    // The first visible row is the vertical scroll position.
    void SetScrollPos(int row);
    int ScrollPos() const;
    // Scrolls by whole rows: positive moves down (line down), negative up.
    void ScrollLines(int lines);
    // Repaints rows whose texts or colours changed.
    void RefreshRows(int firstRow, int lastRow);
    void RefreshAll();

  signals:
    // An edit was committed and the owner has taken it; text is what the cell shows now.
    void cellEdited(int column, int row, const QString& text);

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyboardSearch(const QString& search) override;
    void updateGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  public:
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  private:
    int FixedWidth() const;
    int VisibleRowCount() const;
    void UpdateFixedView();
    void ApplyHeaderGroups(GridHeader* header) const;

    int m_fixedColumns = 0;
    GridModel* m_model;
    GridDelegate* m_delegate;
    GridHeader* m_header;
    QTableView* m_fixedView;
    GridHeader* m_fixedHeader;
    std::vector<HeaderSection> m_sections;
};
