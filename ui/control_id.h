// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every control of a window carries a numeric id as its object name ("1016"), so that code and
// tests address a control by the same number everywhere. Each window names its controls in an
// enum of its own (PowerControl, ThresholdControl, WindowControl) whose values are the ids.

#include <QObject>
#include <QString>
#include <QWidget>

#include <type_traits>

// A control's id, made from any window's control enum.
class ControlId {
  public:
    template <typename E>
    requires std::is_enum_v<E>
    constexpr ControlId(E control) : m_value(static_cast<int>(control)) {}
    // A bare number, where a table of controls gives the ids as numbers.
    constexpr explicit ControlId(int value) : m_value(value) {}

    constexpr int Value() const { return m_value; }
    friend constexpr bool operator==(ControlId, ControlId) = default;

  private:
    int m_value;
};

// The object name that the control with this id carries.
inline QString ControlName(ControlId id) {
    return QString::number(id.Value());
}

inline void SetControlId(QObject* control, ControlId id) {
    control->setObjectName(ControlName(id));
}

// The control with this id among the direct children of parent (ids repeat across pages, so the
// search never descends into a child window); nullptr when there is none of type T.
template <typename T = QWidget>
T* FindControl(const QObject* parent, ControlId id) {
    return parent->findChild<T*>(ControlName(id), Qt::FindDirectChildrenOnly);
}
