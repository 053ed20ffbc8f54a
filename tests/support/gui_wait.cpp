// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/gui_wait.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

// Lets a test act on widgets or state that appear only while the event loop runs. WhenShown
// returns at once and leaves a 10 ms timer running, so call it before the blocking call that opens
// the window, whose nested loop then fires the timer. WaitFor and SpinEvents block instead,
// processing events themselves.
void WhenShown(std::function<QWidget*()> find, std::function<void(QWidget*)> act, int timeoutMs) {
    auto* timer = new QTimer;
    auto* elapsed = new QElapsedTimer;
    elapsed->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, elapsed, find, act, timeoutMs] {
        QWidget* widget = find();
        if (widget == nullptr && elapsed->elapsed() < timeoutMs) {
            return;
        }
        // Stopped before act runs: act may run an event loop of its own, where another tick would
        // use the deleted clock.
        timer->stop();
        timer->deleteLater();
        delete elapsed;
        if (widget != nullptr) {
            act(widget);
            return;
        }
        ADD_FAILURE() << "the expected window did not appear";
        while (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    timer->start();
}

QImage GrabImage(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void SpinEvents(int ms) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        // Checked only after the condition, so one that already holds succeeds even with a timeout
        // of 0.
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
