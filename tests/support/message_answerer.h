// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Answers every message box that comes up while it lives, noting what each said and, through an
// optional callback, what the page showed at that moment.

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

struct SeenMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // What the snapshot callback noted while the box was up.
    std::vector<int> snapshot;
};

class MessageAnswerer {
  public:
    using Snapshot = std::function<std::vector<int>()>;
    // answer: the button pressed on every box (OK by default; Cancel answers a question "no").
    explicit MessageAnswerer(Snapshot snapshot = {},
                              QMessageBox::StandardButton answer = QMessageBox::Ok);

    void SetAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }
    std::vector<QString> Texts() const;

    std::vector<SeenMessage> seen;

  private:
    void Answer();

    Snapshot m_snapshot;
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};
