// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grid/grid_delegate.h"

#include <QLineEdit>
#include <QStyle>

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // The grid's cells hold numbers: the editor runs left to right in every direction, its text
    // where the cell shows it.
    editor->setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    editor->setLayoutDirection(Qt::LeftToRight);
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

void CellDirectionDelegate::initStyleOption(QStyleOptionViewItem* option,
                                            const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const Qt::LayoutDirection own =
        option->text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    if (own != option->direction) {
        option->displayAlignment =
            QStyle::visualAlignment(option->direction, option->displayAlignment);
        option->direction = own;
    }
}
