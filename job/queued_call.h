// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// QueuedCallReceiver: calls handed over from any thread to run on the thread of one object, in
// the order they were posted, through Qt's event queue. The poster makes the call and never
// touches it again; the receiver's thread runs it, and drops the calls still waiting when the
// receiver goes.

#include <QObject>
#include <functional>

class QueuedCallReceiver : public QObject {
  public:
    explicit QueuedCallReceiver(QObject* parent = nullptr);

    // Any thread: call runs on this object's thread once its events run.
    void Post(std::function<void()> call);

    bool event(QEvent* event) override;
};
