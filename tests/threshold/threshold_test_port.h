#pragma once
// A CThresholdJobPort that records every call a worker makes, in order, and keeps the page's
// ThresholdTable, answering the grid's questions from it as the page does.

#include <mutex>
#include <string>
#include <vector>

#include "threshold/threshold_job_port.h"
#include "threshold/threshold_table.h"

class CRecordingThresholdPort : public CThresholdJobPort {
  public:
    void ShowStatusLine(bool show) override;
    void SetStatusText(const std::string& text) override;
    void ShowProgress(bool show) override;
    void SetProgressRange(int lower, int upper) override;
    void SetProgressPos(int pos) override;
    void ShowMessage(const std::string& text) override;
    void ReplaceRows(const ThresholdRows& rows) override;
    void RecomputeValidity() override;
    void RepaintGrid() override;
    bool AskConfirmation(const std::string& text, const std::string& caption) override;
    int FocusedRow() override;
    std::string CellText(int column, int row) override;
    void ShowProbeHint(const std::string& hint) override;

    // What the user answers and where the grid's focus is.
    void SetConfirmation(bool ok) { m_confirm = ok; }
    void SetFocusedRow(int row) { m_focusedRow = row; }

    // Every call but the cell reads as "name" or "name:argument", in order.
    std::vector<std::string> Events() const;
    // The arguments of the calls with this name, in order.
    std::vector<std::string> EventsNamed(const std::string& name) const;
    void ClearEvents();
    // (column, row) of every cell text a worker asked for, in order.
    std::vector<std::pair<int, int>> CellReads() const;

    ThresholdTable& Table() { return m_table; }
    bool StatusLineShown() const { return m_statusShown; }
    bool ProgressShown() const { return m_progressShown; }
    const std::string& StatusText() const { return m_statusText; }

  private:
    void Record(const std::string& name, const std::string& argument = {});

    mutable std::mutex m_mutex;
    std::vector<std::string> m_events;
    std::vector<std::pair<int, int>> m_cellReads;
    ThresholdTable m_table;
    bool m_confirm = true;
    int m_focusedRow = 0;
    bool m_statusShown = false;
    bool m_progressShown = false;
    std::string m_statusText;
};
