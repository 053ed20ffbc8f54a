// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The grid's in-place editor: a line edit over the cell. Opened by typing, it starts from the typed
// character; opened by a double click or F2, it starts from the cell's text.

#include <QStyledItemDelegate>
#include <functional>

class QLineEdit;

// Shows each cell's text in its own direction, in the place the view's direction gives it: a
// reading such as -10.70dBm keeps its sign in front in a right-to-left view too.
class CellDirectionDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    explicit CellDirectionDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

class GridDelegate : public CellDirectionDelegate {
    Q_OBJECT
  public:
    using EditorHook = std::function<void(QLineEdit* editor, int column, int row)>;

    explicit GridDelegate(QObject* parent = nullptr) : CellDirectionDelegate(parent) {}

    void SetStartEmpty(bool empty) { m_startEmpty = empty; }
    void SetEditorHook(EditorHook hook) { m_hook = std::move(hook); }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

  private:
    bool m_startEmpty = false;
    EditorHook m_hook;
};
