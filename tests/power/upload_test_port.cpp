#include "tests/power/upload_test_port.h"

CRecordingUploadPort::CRecordingUploadPort() : m_table(std::make_unique<PowerTable>()) {}

void CRecordingUploadPort::Record(const std::string& name, const std::string& argument) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(argument.empty() ? name : name + ":" + argument);
}

void CRecordingUploadPort::ShowStatusLine(bool show) {
    m_statusShown = show;
    Record("statusShown", show ? "1" : "0");
}

void CRecordingUploadPort::SetStatusText(const std::string& text) {
    m_statusText = text;
    Record("statusText", text);
}

void CRecordingUploadPort::ShowProgress(bool show) {
    m_progressShown = show;
    Record("progressShown", show ? "1" : "0");
}

void CRecordingUploadPort::SetProgressRange(int lower, int upper) {
    Record("progressRange", std::to_string(lower) + ".." + std::to_string(upper));
}

void CRecordingUploadPort::SetProgressPos(int pos) {
    Record("progressPos", std::to_string(pos));
}

void CRecordingUploadPort::ShowMessage(const std::string& text) {
    Record("message", text);
}

void CRecordingUploadPort::ClearTable() {
    m_table->Clear();
    Record("clear");
}

void CRecordingUploadPort::SetRecordCount(int count) {
    m_table->recordCount = count;
    Record("count", std::to_string(count));
}

void CRecordingUploadPort::StoreRow(int row, const PowerRow& texts) {
    m_table->SetRow(row, texts);
    Record("row", std::to_string(row));
}

void CRecordingUploadPort::RefreshGrid() {
    Record("refresh");
}

void CRecordingUploadPort::SetGridScrollPos(int row) {
    Record("scroll", std::to_string(row));
}

void CRecordingUploadPort::ShowProbeHint(const std::string& hint) {
    Record("hint", hint);
}

std::vector<std::string> CRecordingUploadPort::Events() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

std::vector<std::string> CRecordingUploadPort::EventsNamed(const std::string& name) const {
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

void CRecordingUploadPort::ClearEvents() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.clear();
}
