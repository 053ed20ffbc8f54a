// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A ThresholdJobPort that records every call a worker makes, in order, and keeps the page's
// ThresholdTable, answering the grid's questions from it as the page does.

#include <string>

#include "tests/support/recording_job_port.h"
#include "threshold/threshold_job_port.h"
#include "threshold/threshold_table.h"

class RecordingThresholdPort : public RecordingJobPort<ThresholdJobPort> {
  public:
    void ReplaceRows(const ThresholdRows& rows) override;
    void RecomputeValidity() override;
    void RepaintGrid() override;
    bool AskConfirmation(const std::string& text, const std::string& caption) override;
    int FocusedRow() override;
    ThresholdRows ShownRows() override { return m_table.Rows(); }

    // What the user answers and where the grid's focus is.
    void SetConfirmation(bool ok) { m_confirm = ok; }
    void SetFocusedRow(int row) { m_focusedRow = row; }

    ThresholdTable& Table() { return m_table; }

  private:
    ThresholdTable m_table;
    bool m_confirm = true;
    int m_focusedRow = 0;
};
