/*
 * Changes the port's own table first and then logs the call; grid calls are only logged. A stored
 * row logs just its number, so its texts must be read from the table.
 */
#include "tests/power/upload_test_port.h"

CRecordingUploadPort::CRecordingUploadPort() : m_table(std::make_unique<PowerTable>()) {}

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
