// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A ThresholdJobPort that records every call a worker makes, in order, and keeps the page's
// ThresholdTable, answering the grid's questions from it as the page does.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/recording_page_port.h"
#include "threshold/threshold_job_port.h"
#include "threshold/threshold_table.h"

class RecordingThresholdPort : public RecordingPagePort<ThresholdJobPort> {
  public:
    void ReplaceRows(const ThresholdRows& rows) override;
    void RecomputeValidity() override;
    void RepaintGrid() override;
    bool AskConfirmation(const std::string& text, const std::string& caption) override;
    int FocusedRow() override;
    // Not recorded as an event: see CellReads.
    std::string CellText(int column, int row) override;

    // What the user answers and where the grid's focus is.
    void SetConfirmation(bool ok) { m_confirm = ok; }
    void SetFocusedRow(int row) { m_focusedRow = row; }

    void ClearEvents();
    // (column, row) of every cell text a worker asked for, in order.
    std::vector<std::pair<int, int>> CellReads() const;

    ThresholdTable& Table() { return m_table; }

  private:
    mutable std::mutex m_cellMutex;
    std::vector<std::pair<int, int>> m_cellReads;
    ThresholdTable m_table;
    bool m_confirm = true;
    int m_focusedRow = 0;
};
