// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A meter job (upload, set) through the real link on a pseudo-terminal, against the simulated
// meter: the meter, the link, the ports the job finds the meter on, and the recording port. The
// link keeps the jobs' pauses short.

#include <gtest/gtest.h>

#include <memory>

#include "link/meter_discovery.h"
#include "link/meter_link.h"
#include "sim/pty_meter.h"
#include "tests/support/short_pauses.h"

template <typename Port>
class SimJobTest : public ::testing::Test {
  protected:
    SimJobTest() { m_link.SetTiming(ShortPauses()); }

    void StartMeter(const MeterImage& image, const SimOptions& options = {}) {
        m_meter = std::make_unique<PtyMeter>(image, options);
        ASSERT_TRUE(m_meter->Start());
        m_ports = FixedSerialPorts({m_meter->PortPath()});
    }
    void TearDown() override {
        m_link.ClosePort();
        if (m_meter) {
            m_meter->Stop();
        }
    }

    std::unique_ptr<PtyMeter> m_meter;
    MeterLink m_link;
    SerialPortLister m_ports;
    Port m_port;
};
