/*
 * Answers a threshold job's calls in place of the page: row and validity changes go through to a
 * real ThresholdTable and are recorded, and questions are recorded and answered at once from
 * preset values. Cell reads go to a list of their own behind m_cellMutex.
 */
#include "tests/threshold/threshold_test_port.h"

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
        // The lock covers only the list of reads and is released before the table is asked.
        std::lock_guard<std::mutex> lock(m_cellMutex);
        m_cellReads.emplace_back(column, row);
    }
    return m_table.CellText(column, row);
}

void CRecordingThresholdPort::ClearEvents() {
    CRecordingPagePort::ClearEvents();
    std::lock_guard<std::mutex> lock(m_cellMutex);
    m_cellReads.clear();
}

std::vector<std::pair<int, int>> CRecordingThresholdPort::CellReads() const {
    std::lock_guard<std::mutex> lock(m_cellMutex);
    return m_cellReads;
}
