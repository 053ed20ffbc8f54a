// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The threshold page as its jobs see it: every call is queued to the page on the GUI thread, in
// the order the job makes them; questions, message boxes and cell texts wait for the page's
// answer. When the page goes away mid-job its queue is abandoned and the job unwinds. The job's
// result reaches the page through the job runner, not through the port.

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
        return AskPage<int>([](ThresholdPage& page) { return page.Grid()->FocusedRow(); });
    }
    ThresholdRows ShownRows() override {
        return AskPage<ThresholdRows>([](ThresholdPage& page) { return page.Table().Rows(); });
    }
};
