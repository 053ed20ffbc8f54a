// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the simulated meter sends for one request and when: the engine's answer bent by the fault
// mode, cut into timed pieces by the delivery mode. Pure, so that the pty host only executes it.

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "link/meter_frame.h"
#include "sim/sim_options.h"

// One request line time at 19200 baud 8N1: ten bits per byte.
constexpr std::chrono::nanoseconds SIM_BYTE_TIME{520833};
constexpr std::chrono::nanoseconds SIM_FRAME_TIME = SIM_BYTE_TIME * METER_FRAME_SIZE;

enum class SimAction {
    Send,            // send the bytes (none at all for a silent meter)
    Unplug,          // the device disappears instead of answering
    LineError,       // the line hangs up instead of answering
    SendThenUnplug,  // send the bytes, then the device disappears
};

// How long after its last reply byte an UnplugAfterReply meter goes: the time that reply takes on
// a real line, so that it has reached the program before the plug comes out.
constexpr std::chrono::nanoseconds SIM_UNPLUG_AFTER_REPLY = SIM_FRAME_TIME;

struct SimReply {
    SimAction action = SimAction::Send;
    std::vector<uint8_t> bytes;
};

// requestNumber counts from 0 since the meter started; garbageState is the generator of the
// Garbage fault, kept by the caller so that successive replies differ but every run is the same.
SimReply ShapeReply(const MeterFrame& request, const std::optional<MeterFrame>& answer,
                    int requestNumber, const SimOptions& options, uint32_t& garbageState);

constexpr uint32_t SIM_GARBAGE_SEED = 0x2545F491u;

// What a flooding meter writes at a time.
constexpr int SIM_FLOOD_CHUNK = 4096;

// True once a Flood meter has served its normal requests (requestsServed counts from 0).
bool IsFlooding(const SimOptions& options, int requestsServed);
// Flood bytes, never a start mark nor a command code, so that no stretch of the flood passes a
// reply check by chance and the program's way out is known.
void FillFlood(uint8_t* bytes, int count, uint32_t& garbageState);

struct SimPiece {
    std::chrono::nanoseconds at;  // after the request's start mark arrived
    int begin = 0;
    int end = 0;  // bytes [begin, end) of the reply
};

// The timed pieces of a reply of `size` bytes, each due when its last byte is whole at the
// program's end. `ready` is how long after the request's start mark the reply could first go
// (the request was whole by then).
std::vector<SimPiece> ScheduleReply(int size, const SimOptions& options, bool slowFirstByte,
                                    std::chrono::nanoseconds ready);
