// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The jobs' pauses cut to a millisecond, for tests about what an exchange does rather than its
// pace; the link's own waits stay real. The pacing test in tests/threshold/ checks the real
// figures against a paced meter.

#include <chrono>

#include "link/meter_link.h"

inline LinkTiming ShortPauses() {
    LinkTiming timing;
    timing.setReadPause = std::chrono::milliseconds(1);
    timing.setWritePause = std::chrono::milliseconds(1);
    timing.beforeValidity = std::chrono::milliseconds(1);
    timing.afterValidity = std::chrono::milliseconds(1);
    return timing;
}
