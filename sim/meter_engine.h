// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// MeterEngine: the meter's side of the protocol over a MeterImage, the heart of the simulator that
// PtyMeter hosts on a pseudo-terminal and the fuzzer drives directly.

#include <optional>

#include "link/meter_frame.h"
#include "sim/meter_image.h"

// Answers requests exactly as the meter does. Pure: no I/O, no threads.
class MeterEngine {
  public:
    explicit MeterEngine(MeterImage image = {});
    // The reply to one request, or nothing when the meter would not answer it (no start mark, an
    // unknown command, a threshold set index beyond the ten).
    std::optional<MeterFrame> Answer(const MeterFrame& request);
    const MeterImage& Image() const { return m_image; }
    MeterImage& Image() { return m_image; }

  private:
    MeterImage m_image;
};
