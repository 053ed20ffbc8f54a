// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The threshold page as its jobs see it: every call is queued to the page on the GUI thread, in
// the order the job makes them; questions, message boxes and cell texts wait for the page's
// answer. When the page goes away mid-job its queue is abandoned and the job unwinds. The job's
// result reaches the page through the job runner, not through the port; what the page gave the
// job (the focused row, the rows it writes) the port keeps for the page to read at the end.

#include "grid/virtual_grid.h"
#include "page/queued_page_port.h"
#include "threshold/threshold_job_port.h"
#include "threshold/threshold_page.h"

class QueuedThresholdPort : public QueuedPagePort<ThresholdJobPort, ThresholdPage> {
  public:
    using QueuedPagePort::QueuedPagePort;

    void ReplaceRows(const ThresholdRows& rows) override {
        PostToPage([rows](ThresholdPage& page) { page.ReplaceRows(rows); });
    }
    void RecomputeValidity() override {
        // Waits, as the check reads the table's texts and the job goes on from its result.
        AskPage<bool>([](ThresholdPage& page) {
            page.RecomputeValidity();
            return true;
        });
    }
    void RepaintGrid() override {
        PostToPage([](ThresholdPage& page) { page.RepaintGrid(); });
    }
    bool AskConfirmation(const std::string& text, const std::string& caption) override {
        return AskPage<bool>(
            [text, caption](ThresholdPage& page) { return page.AskOkCancel(text, caption); });
    }
    int FocusedRow() override {
        return AskPage<int>([this](ThresholdPage& page) {
            m_focusedRow = page.Grid()->FocusedRow();
            return m_focusedRow;
        });
    }
    ThresholdRows ShownRows() override {
        return AskPage<ThresholdRows>([this](ThresholdPage& page) {
            m_shownRows = page.Table().Rows();
            return m_shownRows;
        });
    }

    // What the job was given, for the entry of a write: the focused row and the rows as shown
    // when it asked last. GUI thread, once the job has ended.
    int GivenFocusedRow() const { return m_focusedRow; }
    const ThresholdRows& GivenRows() const { return m_shownRows; }

  private:
    // Written and read on the GUI thread only.
    int m_focusedRow = -1;
    ThresholdRows m_shownRows{};
};
