// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/reply_plan.h"

#include <algorithm>

namespace {

// Turns the engine's answer to one request into the bytes and line action the fault mode calls
// for, then cuts those bytes into timed pieces. ShapeReply comes first, since ScheduleReply needs
// the size of what it produced. Garbage replies and floods draw on a xorshift state that the
// caller holds, so the same seed repeats the same bytes. That state must not be zero: shifts and
// exclusive-ors of zero stay zero.
uint8_t NextGarbage(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<uint8_t>(state >> 24);
}

// Request numbers start at 0, so with faultAfter 2 requests 0 and 1 are served normally and
// request 2 is the first one hit.
bool IsFaultActive(const SimOptions& options, int requestNumber) {
    return options.fault != SimFault::None && requestNumber >= options.faultAfter;
}

bool IsFrameMark(uint8_t b) {
    return b == FRAME_START || b == CMD_READ_MEMORY || b == CMD_READ_INDEX_BLOCK ||
           b == CMD_READ_THRESHOLD_SET || b == CMD_WRITE_THRESHOLD_SET;
}

}  // namespace

bool IsFlooding(const SimOptions& options, int requestsServed) {
    return options.fault == SimFault::Flood && requestsServed >= options.faultAfter;
}

void FillFlood(uint8_t* bytes, int count, uint32_t& garbageState) {
    for (int i = 0; i < count; ++i) {
        uint8_t b = NextGarbage(garbageState);
        while (IsFrameMark(b)) {
            b = NextGarbage(garbageState);
        }
        bytes[i] = b;
    }
}

SimReply ShapeReply(const MeterFrame& request, const std::optional<MeterFrame>& answer,
                    int requestNumber, const SimOptions& options, uint32_t& garbageState) {
    SimReply reply;
    // Below the threshold the fault becomes None, so the switch and the header checks further down
    // need no second test of the request number.
    const SimFault fault = IsFaultActive(options, requestNumber) ? options.fault : SimFault::None;
    switch (fault) {
        case SimFault::Silent:
            return reply;
        case SimFault::Echo:
            reply.bytes.assign(request.begin(), request.end());
            return reply;
        case SimFault::UnplugAfter:
            reply.action = SimAction::Unplug;
            return reply;
        case SimFault::LineError:
            reply.action = SimAction::LineError;
            return reply;
        case SimFault::Flood:
            return reply;  // the flood is all the line carries
        // Leaves the switch instead of returning, because the answer must still be copied in.
        // Without an answer the action stays SendThenUnplug with no bytes.
        case SimFault::UnplugAfterReply:
            reply.action = SimAction::SendThenUnplug;
            break;
        case SimFault::Garbage: {
            reply.bytes.resize(METER_FRAME_SIZE);
            for (auto& b : reply.bytes) {
                b = NextGarbage(garbageState);
            }
            // A random byte would equal the start mark about once in 256 replies. The complement
            // always differs from the value it replaces, so garbage never carries a right header.
            if (reply.bytes[0] == FRAME_START) {
                reply.bytes[0] = static_cast<uint8_t>(~FRAME_START);
            }
            if (reply.bytes[FRAME_COMMAND] == request[FRAME_COMMAND]) {
                reply.bytes[FRAME_COMMAND] = static_cast<uint8_t>(~request[FRAME_COMMAND]);
            }
            return reply;
        }
        default:
            break;
    }
    if (!answer) {
        return reply;
    }
    reply.bytes.assign(answer->begin(), answer->end());
    if (fault == SimFault::BadHeader0 || fault == SimFault::BadHeaderBoth) {
        reply.bytes[0] = static_cast<uint8_t>(~FRAME_START);
    }
    if (fault == SimFault::BadHeader1 || fault == SimFault::BadHeaderBoth) {
        // Inverts the request's command, not the answer's own byte, so the result differs from
        // what was asked whatever the answer holds.
        reply.bytes[FRAME_COMMAND] = static_cast<uint8_t>(~request[FRAME_COMMAND]);
    }
    if (fault == SimFault::ShortReply) {
        reply.bytes.resize(std::clamp(options.shortBytes, 0, METER_FRAME_SIZE));
    }
    return reply;
}

std::vector<SimPiece> ScheduleReply(int size, const SimOptions& options, bool slowFirstByte,
                                    std::chrono::nanoseconds ready) {
    std::vector<SimPiece> pieces;
    if (size <= 0) {
        return pieces;
    }
    // A meter on a real line cannot start before the request has been clocked in.
    std::chrono::nanoseconds start =
        options.delivery == SimDelivery::Paced ? std::max(ready, SIM_FRAME_TIME) : ready;
    if (slowFirstByte) {
        start += std::chrono::milliseconds(std::max(options.slowFirstByteMs, 0));
        // The late byte goes on its own so that the program sees nothing until then.
        if (options.delivery != SimDelivery::Paced) {
            pieces.push_back({start, 0, 1});
            if (size == 1) {
                return pieces;
            }
        }
    }
    // Index of the first byte still to be scheduled: 1 when the late byte already has its own
    // piece, else 0.
    const int first = pieces.empty() ? 0 : 1;
    switch (options.delivery) {
        case SimDelivery::Instant:
            pieces.push_back({start, first, size});
            break;
        case SimDelivery::Paced:
            // Byte i leaves at start + i byte times and is whole at the far end one byte time
            // later, so the last of 40 arrives two line times after the request began.
            for (int i = 0; i < size; ++i) {
                pieces.push_back({start + SIM_BYTE_TIME * (i + 1), i, i + 1});
            }
            break;
        case SimDelivery::Chunked: {
            // At least 1, since a step of 0 would keep the loop below from ever ending.
            const int chunk = std::max(options.chunkBytes, 1);
            const auto gap = std::chrono::milliseconds(std::max(options.chunkGapMs, 0));
            // After a late first byte the rest waits one gap more. With 40 bytes, chunks of 8 and
            // a 2 ms gap, the pieces are [0,1) at start, [1,9) at 2 ms and so on to [33,40) at 10
            // ms.
            std::chrono::nanoseconds at = start + (first == 1 ? gap : std::chrono::nanoseconds{0});
            for (int b = first; b < size; b += chunk) {
                pieces.push_back({at, b, std::min(b + chunk, size)});
                at += gap;
            }
            break;
        }
    }
    return pieces;
}
