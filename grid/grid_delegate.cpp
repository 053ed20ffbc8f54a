// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grid/grid_delegate.h"

#include <QLineEdit>

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAlignment(option.displayAlignment);
    if (m_hook) {
        m_hook(editor, index.column(), index.row());
    }
    return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // The editor starts from the cell's text as the cell shows it: an editor's validator judges
    // what is typed or inserted afterwards, not that text.
    const QValidator* validator = line->validator();
    line->setValidator(nullptr);
    if (m_startEmpty) {
        line->clear();
    } else {
        line->setText(index.data(Qt::EditRole).toString());
        line->selectAll();
    }
    line->setValidator(validator);
}
