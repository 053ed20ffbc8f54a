// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a simulated meter delivers its replies and which fault it plays: the settings PtyMeter runs
// on and lumaro-metersim's command line sets.

enum class SimDelivery {
    Instant,  // the whole reply in one write, like a USB CDC device
    Paced,    // byte by byte at 19200 baud 8N1
    Chunked,  // a few bytes at a time with short gaps, like a USB-serial bridge
};

enum class SimFault {
    None,
    Silent,         // never answers
    Echo,           // a loop-back: returns every request as it came
    BadHeader0,     // reply byte 0 wrong
    BadHeader1,     // reply byte 1 wrong
    BadHeaderBoth,  // both header bytes wrong
    ShortReply,     // only the first shortBytes bytes of each reply
    Garbage,        // random bytes instead of a reply
    UnplugAfter,    // serves faultAfter requests, then the device disappears (hang-up)
    // A line error after faultAfter requests. A line error is a hang-up: the open descriptors of
    // the line are hung up but the device stays, so the path opens again (unlike UnplugAfter).
    // Hanging up a pseudo-terminal's line needs CAP_SYS_ADMIN; without it the meter unplugs
    // instead.
    LineError,
    SlowFirstByte,  // the first byte of each reply comes slowFirstByteMs late
    // Once faultAfter requests are served, garbage at full speed and without pause until the meter
    // stops, like an adapter that babbles or a device that ignores the baud rate. Requests are
    // still logged, none is answered.
    Flood,
    // Serves faultAfter requests, answers the next one and disappears right after that reply, as
    // a meter unplugged the moment its last answer went out.
    UnplugAfterReply,
};

struct SimOptions {
    SimDelivery delivery = SimDelivery::Instant;
    SimFault fault = SimFault::None;
    // Requests served normally before the fault takes effect, counted from Start(); the fault
    // hits every request from then on, and a request it hits is still logged.
    int faultAfter = 0;
    int shortBytes = 20;
    int slowFirstByteMs = 200;
    int chunkBytes = 8;
    int chunkGapMs = 2;
};
