// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/recording_upload_port.h"

// Applies the upload's changes to its own table and then logs each call through Record, while grid
// calls are only logged.
RecordingUploadPort::RecordingUploadPort() : m_table(std::make_unique<PowerTable>()) {}

void RecordingUploadPort::ClearTable() {
    m_table->Clear();
    Record("clear");
}

void RecordingUploadPort::SetRecordCount(int count) {
    m_table->recordCount = count;
    Record("count", std::to_string(count));
}

void RecordingUploadPort::StoreRow(int row, const PowerRow& texts) {
    m_table->SetRow(row, texts);
    // Logs just the index, as in "row:3"; a test reads the texts from Table().
    Record("row", std::to_string(row));
}

void RecordingUploadPort::RefreshGrid() {
    Record("refresh");
}

void RecordingUploadPort::SetGridScrollPos(int row) {
    Record("scroll", std::to_string(row));
}
