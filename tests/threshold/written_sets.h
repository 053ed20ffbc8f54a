// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the threshold tests read off the simulated meter: the sets its request log shows written,
// and a meter image whose sets all differ from the rows a test writes.

#include <vector>

#include "link/meter_frame.h"
#include "sim/meter_image.h"
#include "sim/sim_options.h"

// The set numbers of the write requests in the log, in the order they came.
inline std::vector<int> WrittenSets(const std::vector<MeterFrame>& log) {
    std::vector<int> sets;
    for (const MeterFrame& request : log) {
        if (request[1] == CMD_WRITE_THRESHOLD_SET) {
            sets.push_back(request[2]);
        }
    }
    return sets;
}

// The demo meter with every limit of every set at 5 mW: no written set can go unnoticed.
inline MeterImage OtherLimits() {
    MeterImage image = MeterImage::Demo();
    for (auto& set : image.thresholds) {
        set.fill(5.0f);
    }
    return image;
}

// The meters a write's confirmation is tried on: every reply that is not a whole AA 07 frame, and
// one meter that answers as its frame format says.
struct WriteReplyCase {
    const char* name;
    SimFault fault;
};
inline constexpr WriteReplyCase WRITE_REPLY_CASES[] = {
    {"garbage", SimFault::Garbage},    {"short", SimFault::ShortReply},
    {"byte 0", SimFault::BadHeader0},  {"byte 1", SimFault::BadHeader1},
    {"both", SimFault::BadHeaderBoth}, {"flood", SimFault::Flood},
    {"good meter", SimFault::None},
};
