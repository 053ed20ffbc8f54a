#pragma once
// The threshold workers against the simulated meter on a pseudo-terminal, through the real link.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "link/meter_discovery.h"
#include "link/meter_link.h"
#include "sim/meter_sim.h"
#include "tests/threshold/threshold_test_port.h"
#include "threshold/threshold_csv.h"
#include "threshold/threshold_ids.h"

class ThresholdJobTest : public ::testing::Test {
  protected:
    void StartMeter(const MeterImage& image, const SimOptions& options = {}) {
        m_meter = std::make_unique<CPtyMeter>(image, options);
        ASSERT_TRUE(m_meter->Start());
        m_ports = FixedSerialPorts({m_meter->PortPath()});
    }
    void TearDown() override {
        m_link.ClosePort();
        if (m_meter) {
            m_meter->Stop();
        }
    }
    // The file the page's Save would write now.
    std::string PageCsv() {
        return FormatThresholdCsv([this](int c, int r) { return m_port.Table().CellText(c, r); });
    }

    std::unique_ptr<CPtyMeter> m_meter;
    CMeterLink m_link;
    SerialPortLister m_ports;
    CRecordingThresholdPort m_port;
};
