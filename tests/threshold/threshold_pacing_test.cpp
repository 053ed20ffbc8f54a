// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The jobs' pauses at the figures the programs run on, against a meter that paces its replies as
// the line does: each pause comes where it belongs, between the frames it separates. The other
// job tests shorten the pauses (tests/support/short_pauses.h).

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <vector>

#include "link/meter_frame.h"
#include "link/meter_link.h"
#include "tests/threshold/threshold_job_fixture.h"
#include "threshold/threshold_upload.h"
#include "threshold/threshold_write_job.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Arrival {
    MeterFrame frame;
    Clock::time_point at;
};

// Notes when the upload's last steps came.
class TimedThresholdPort : public RecordingThresholdPort {
  public:
    void ReplaceRows(const ThresholdRows& rows) override {
        rowsAt = Clock::now();
        RecordingThresholdPort::ReplaceRows(rows);
    }
    void RecomputeValidity() override {
        validityAt = Clock::now();
        RecordingThresholdPort::RecomputeValidity();
    }
    void RepaintGrid() override {
        repaintAt = Clock::now();
        RecordingThresholdPort::RepaintGrid();
    }

    Clock::time_point rowsAt, validityAt, repaintAt;
};

class ThresholdPacingTest : public ThresholdJobTest {
  protected:
    void SetUp() override {
        m_link.SetTiming(LinkTiming{});
        SimOptions options;
        options.delivery = SimDelivery::Paced;
        m_meter = std::make_unique<PtyMeter>(MeterImage::Demo(), options);
        m_meter->SetRequestObserver([this](const MeterFrame& frame) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_arrivals.push_back({frame, Clock::now()});
        });
        ASSERT_TRUE(m_meter->Start());
        m_ports = FixedSerialPorts({m_meter->PortPath()});
    }
    // The requests of one command, in the order they came.
    std::vector<Arrival> Arrivals(uint8_t command) {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Arrival> found;
        for (const Arrival& a : m_arrivals) {
            if (a.frame[FRAME_COMMAND] == command) {
                found.push_back(a);
            }
        }
        return found;
    }

    std::mutex m_mutex;
    std::vector<Arrival> m_arrivals;
};

TEST_F(ThresholdPacingTest, TheJobsKeepTheMetersPausesAtTheirRealFigures) {
    const LinkTiming& timing = m_link.Timing();
    EXPECT_EQ(timing.setReadPause, 200ms);
    EXPECT_EQ(timing.setWritePause, 200ms);
    EXPECT_EQ(timing.beforeValidity, 600ms);
    EXPECT_EQ(timing.afterValidity, 300ms);

    // Upload: each set read is answered, paused on and read before the next one is asked for; the
    // rows, the validity and the repaint come with their pauses between them.
    TimedThresholdPort upload;
    ASSERT_EQ(UploadThresholds(m_link, m_ports, upload), ThresholdUploadResult::Success);
    const std::vector<Arrival> reads = Arrivals(CMD_READ_THRESHOLD_SET);
    ASSERT_EQ(reads.size(), 2u * THRESHOLD_SETS);
    for (size_t i = 0; i < reads.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reads[i].frame[2], i % THRESHOLD_SETS);
        if (i > 0) {
            EXPECT_GE(reads[i].at - reads[i - 1].at, timing.setReadPause);
        }
    }
    EXPECT_GE(upload.rowsAt, reads.back().at + timing.setReadPause);
    EXPECT_GE(upload.validityAt - upload.rowsAt, timing.beforeValidity);
    EXPECT_GE(upload.repaintAt - upload.validityAt, timing.afterValidity);

    // Set all: each write is answered and paused on before its confirmation is read and the next
    // set is sent.
    RecordingThresholdPort write;
    write.Table().ReplaceRows(upload.Table().Rows());
    const ThresholdSetsOutcome outcome = WriteThresholdSets(m_link, m_ports, write, {1, 2, 3});
    EXPECT_EQ(outcome.result, ThresholdSetResult::Success);
    const std::vector<Arrival> writes = Arrivals(CMD_WRITE_THRESHOLD_SET);
    ASSERT_EQ(writes.size(), 3u);
    for (size_t i = 0; i < writes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(writes[i].frame[2], 1 + i);
        if (i > 0) {
            EXPECT_GE(writes[i].at - writes[i - 1].at, timing.setWritePause);
        }
    }
}

}  // namespace
