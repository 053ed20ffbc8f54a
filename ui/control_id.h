// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every control of a window carries a numeric id as its object name ("1016"), so that code and
// tests address a control by the same number everywhere.

#include <QObject>
#include <QString>
#include <QWidget>

inline void SetControlId(QObject* control, int id) {
    control->setObjectName(QString::number(id));
}

inline int GetControlId(const QObject* control) {
    bool ok = false;
    const int id = control->objectName().toInt(&ok);
    return ok ? id : -1;
}

// The control with this id among the direct children of parent (ids repeat across pages, so the
// search never descends into a child window); nullptr when there is none of type T.
template <typename T = QWidget>
T* FindControl(const QObject* parent, int id) {
    return parent->findChild<T*>(QString::number(id), Qt::FindDirectChildrenOnly);
}
