// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Waiting on real widgets: running the event loop until something holds, and driving modal
// windows from timers inside the nested event loop that the window under test runs.

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <functional>

// Runs the event loop until the condition holds or the time is up; false when it never held.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs);

// Lets queued events run for about ms milliseconds.
void SpinEvents(int ms);

// Polls until find() returns a widget, then calls act with it once. If nothing shows up within
// timeoutMs the test fails and every popup and modal window is closed, so nothing hangs.
void WhenShown(std::function<QWidget*()> find, std::function<void(QWidget*)> act,
               int timeoutMs = 10000);

// The active modal window if it is of type T.
template <typename T>
std::function<QWidget*()> ModalOfType() {
    return [] { return qobject_cast<T*>(QApplication::activeModalWidget()); };
}

// The widget as it paints itself.
QImage GrabImage(QWidget* widget);
