// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/message_answerer.h"

#include <QApplication>
#include <QPushButton>

namespace {

constexpr int ANSWER_POLL_MS = 5;

}  // namespace

// The timer also fires inside the nested loop of a modal box, so Answer can press a button while
// the code that opened the box is still blocked.
MessageAnswerer::MessageAnswerer(Snapshot snapshot, QMessageBox::StandardButton answer)
    : m_snapshot(std::move(snapshot)), m_answer(answer) {
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Answer(); });
    m_timer.start(ANSWER_POLL_MS);
}

std::vector<QString> MessageAnswerer::Texts() const {
    std::vector<QString> texts;
    for (const SeenMessage& message : seen) {
        texts.push_back(message.text);
    }
    return texts;
}

void MessageAnswerer::Answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
        return;
    }
    SeenMessage message{box->windowTitle(), box->text(), box->icon(), {}};
    if (m_snapshot) {
        message.snapshot = m_snapshot();
    }
    // Noted before the click, which can let the blocked code go on.
    seen.push_back(message);
    QAbstractButton* button = box->button(m_answer);
    // With Cancel as the answer, a notice that has only an OK button is still dismissed through
    // this fallback.
    if (!button) {
        button = box->button(QMessageBox::Ok);
    }
    button->click();
}
