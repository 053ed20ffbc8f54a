#include "tests/threshold/threshold_test_port.h"

void CRecordingThresholdPort::Record(const std::string& name, const std::string& argument) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(argument.empty() ? name : name + ":" + argument);
}

void CRecordingThresholdPort::ShowStatusLine(bool show) {
    m_statusShown = show;
    Record("statusShown", show ? "1" : "0");
}

void CRecordingThresholdPort::SetStatusText(const std::string& text) {
    m_statusText = text;
    Record("statusText", text);
}

void CRecordingThresholdPort::ShowProgress(bool show) {
    m_progressShown = show;
    Record("progressShown", show ? "1" : "0");
}

void CRecordingThresholdPort::SetProgressRange(int lower, int upper) {
    Record("progressRange", std::to_string(lower) + ".." + std::to_string(upper));
}

void CRecordingThresholdPort::SetProgressPos(int pos) {
    Record("progressPos", std::to_string(pos));
}

void CRecordingThresholdPort::ShowMessage(const std::string& text) {
    Record("message", text);
}

void CRecordingThresholdPort::ReplaceRows(const ThresholdRows& rows) {
    m_table.ReplaceRows(rows);
    Record("rows");
}

void CRecordingThresholdPort::RecomputeValidity() {
    m_table.RecomputeValidity();
    Record("validity");
}

void CRecordingThresholdPort::RepaintGrid() {
    Record("repaint");
}

bool CRecordingThresholdPort::AskConfirmation(const std::string& text, const std::string& caption) {
    Record("ask", text + "|" + caption);
    return m_confirm;
}

int CRecordingThresholdPort::FocusedRow() {
    Record("focus");
    return m_focusedRow;
}

std::string CRecordingThresholdPort::CellText(int column, int row) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cellReads.emplace_back(column, row);
    }
    return m_table.CellText(column, row);
}

void CRecordingThresholdPort::ShowProbeHint(const std::string& hint) {
    Record("hint", hint);
}

std::vector<std::string> CRecordingThresholdPort::Events() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

std::vector<std::string> CRecordingThresholdPort::EventsNamed(const std::string& name) const {
    std::vector<std::string> found;
    for (const std::string& event : Events()) {
        if (event == name) {
            found.push_back("");
        } else if (event.rfind(name + ":", 0) == 0) {
            found.push_back(event.substr(name.size() + 1));
        }
    }
    return found;
}

void CRecordingThresholdPort::ClearEvents() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.clear();
    m_cellReads.clear();
}

std::vector<std::pair<int, int>> CRecordingThresholdPort::CellReads() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cellReads;
}
