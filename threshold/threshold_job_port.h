// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the threshold page's workers (upload, set) may do to the page besides the common page
// calls: the rows, the validity colours, the confirmation question and the focused row.

#include <string>

#include "job/job_port.h"
#include "threshold/threshold_table.h"

class ThresholdJobPort : public JobPort {
  public:
    // The rows rebuilt aside; the page swaps them in whole on the GUI thread.
    virtual void ReplaceRows(const ThresholdRows& rows) = 0;
    // Recompute the 30 flags from the table's cell texts (on the GUI thread) and repaint.
    virtual void RecomputeValidity() = 0;
    virtual void RepaintGrid() = 0;
    // OK/Cancel question with a warning icon, owned by the page; true for OK.
    virtual bool AskConfirmation(const std::string& text, const std::string& caption) = 0;
    virtual int FocusedRow() = 0;
    // The rows as the grid shows them now: what a write checks, asks about and then sends.
    virtual ThresholdRows ShownRows() = 0;
};
