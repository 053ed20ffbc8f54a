// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The threshold workers against the simulated meter on a pseudo-terminal, through the real link.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/recording_threshold_port.h"
#include "tests/support/sim_job_test.h"
#include "threshold/threshold_csv.h"
#include "threshold/threshold_ids.h"

class ThresholdJobTest : public SimJobTest<RecordingThresholdPort> {
  protected:
    // The file the page's Save would write now.
    std::string PageCsv() {
        return FormatThresholdCsv([this](int c, int r) { return m_port.Table().CellText(c, r); });
    }
};
