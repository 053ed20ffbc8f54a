// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/recording_threshold_port.h"

// Logs each call through Record, after applying any change to m_table. Questions are answered at
// once from values the test set beforehand, so no dialog blocks the worker.
void RecordingThresholdPort::ReplaceRows(const ThresholdRows& rows) {
    m_table.ReplaceRows(rows);
    Record("rows");
}

void RecordingThresholdPort::RecomputeValidity() {
    m_table.RecomputeValidity();
    Record("validity");
}

void RecordingThresholdPort::RepaintGrid() {
    Record("repaint");
}

bool RecordingThresholdPort::AskConfirmation(const std::string& text, const std::string& caption) {
    // Logged as one event, "ask:text|caption".
    Record("ask", text + "|" + caption);
    return m_confirm;
}

int RecordingThresholdPort::FocusedRow() {
    Record("focus");
    return m_focusedRow;
}
