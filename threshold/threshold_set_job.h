#pragma once
// WriteThreshold: after the user's confirmation, writes the threshold set of the grid's focused
// row into the meter, its limits taken from the row's cell texts. It runs on a worker thread;
// everything it does to the page goes through the port.

#include <chrono>
#include "link/meter_discovery.h"

#include "threshold/threshold_job_port.h"

class MeterLink;

// The meter's pacing of a write: a pause after the request was answered, then the reply is
// collected within a wait limit.
constexpr auto THRESHOLD_WRITE_PAUSE = std::chrono::milliseconds(200);
constexpr int THRESHOLD_WRITE_REPLY_WAIT_MS = 100;

enum class ThresholdSetResult {
    Success,
    MeterNotFound,
    Cancelled,
    NoFocusedRow,  // the grid reported a row outside the table; nothing was sent
    NoAnswer,      // the request got no answer; the link stays open
    NotConfirmed,  // the reply's byte 0 was 0x00, or nothing came to read
};

// ports: where to look for the meter when the link is not open yet.
ThresholdSetResult WriteThreshold(MeterLink& link, const SerialPortLister& ports,
                                  ThresholdJobPort& port);
