// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A PowerUploadPort that records every call the upload makes, in order, and keeps the rows it is
// handed in a table of its own, as the page does.

#include <memory>
#include <string>

#include "power/power_table.h"
#include "power/power_upload.h"
#include "tests/support/recording_job_port.h"

class RecordingUploadPort : public RecordingJobPort<PowerUploadPort> {
  public:
    RecordingUploadPort();

    void ClearTable() override;
    void SetRecordCount(int count) override;
    void StoreRow(int row, const PowerRow& texts) override;
    void RefreshGrid() override;
    void SetGridScrollPos(int row) override;

    const PowerTable& Table() const { return *m_table; }

  private:
    std::unique_ptr<PowerTable> m_table;
};
