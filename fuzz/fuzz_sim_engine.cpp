// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// fuzz_sim_engine: the simulated meter's two pure parts. FrameAssembler gets a byte stream cut
// at arbitrary points with arbitrary gaps; MeterEngine gets arbitrary requests.
//
// Assembler: every frame starts with the start mark; the frames are the same whether the stream
// comes in one piece or in many, as long as no gap lets a partial frame go stale; a partial frame
// is shorter than a frame and goes stale when it should. Engine: no answer without the start
// mark, to an unknown command or to a threshold set beyond the ten; an answer echoes the header;
// a threshold set written reads back byte for byte; a memory read carries no data past its length.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "sim/frame_assembler.h"
#include "sim/meter_engine.h"

namespace {

constexpr int MAX_STREAM_BYTES = 1024;
constexpr int MAX_PIECE_BYTES = 64;
constexpr int MAX_GAP_MS = 2 * static_cast<int>(SIM_STALE_FRAME.count());
constexpr int MEMORY_DATA_BYTES = 30;  // the most a ReadMemory reply carries
constexpr int SET_LIMIT_BYTES = 4 * THRESHOLD_LIMITS;

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "fuzz_sim_engine: %s\n", what);
        std::abort();
    }
}

std::vector<MeterFrame> Frames(const std::vector<SimRequest>& requests) {
    std::vector<MeterFrame> frames;
    for (const SimRequest& r : requests) {
        frames.push_back(r.frame);
    }
    return frames;
}

void FuzzAssembler(FuzzedDataProvider& input) {
    const std::vector<uint8_t> stream =
        input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<int>(0, MAX_STREAM_BYTES));
    const SimClock::time_point start{};

    FrameAssembler whole;
    std::vector<SimRequest> fromWhole;
    whole.Feed(stream.data(), stream.size(), start, fromWhole);

    FrameAssembler pieces;
    std::vector<SimRequest> fromPieces;
    SimClock::time_point now = start;
    bool wentStale = false;
    size_t fed = 0;
    while (fed < stream.size()) {
        const size_t count = std::min<size_t>(input.ConsumeIntegralInRange<int>(1, MAX_PIECE_BYTES),
                                              stream.size() - fed);
        const auto gap = std::chrono::milliseconds(input.ConsumeIntegralInRange(0, MAX_GAP_MS));
        const bool partial = pieces.PartialBytes() > 0;
        now += gap;
        wentStale = wentStale || (partial && gap > SIM_STALE_FRAME);
        const size_t before = fromPieces.size();
        pieces.Feed(stream.data() + fed, count, now, fromPieces);
        fed += count;
        for (size_t i = before; i < fromPieces.size(); ++i) {
            Require(fromPieces[i].firstByte <= now && fromPieces[i].firstByte >= start,
                    "a frame timed outside its pieces");
        }
        Require(pieces.PartialBytes() >= 0 && pieces.PartialBytes() < METER_FRAME_SIZE,
                "a partial frame as long as a frame");
        Require(pieces.StaleAt().has_value() == (pieces.PartialBytes() > 0),
                "a stale time without a partial frame, or none with one");
    }

    for (const std::vector<SimRequest>* frames : {&fromWhole, &fromPieces}) {
        Require(frames->size() <= stream.size() / METER_FRAME_SIZE, "more frames than bytes");
        for (const SimRequest& r : *frames) {
            Require(r.frame[0] == FRAME_START, "a frame without the start mark");
        }
    }
    if (!wentStale) {
        Require(Frames(fromWhole) == Frames(fromPieces), "pieces give other frames than the whole");
        Require(whole.PartialBytes() == pieces.PartialBytes(), "pieces leave another partial");
    }
    if (const auto staleAt = pieces.StaleAt()) {
        pieces.DropStale(*staleAt);
        Require(pieces.PartialBytes() > 0, "a partial frame dropped before it went stale");
        pieces.DropStale(*staleAt + std::chrono::milliseconds(1));
        Require(pieces.PartialBytes() == 0, "a stale partial frame kept");
    }
}

void CheckAnswer(MeterEngine& engine, const MeterFrame& request) {
    const std::optional<MeterFrame> reply = engine.Answer(request);
    const uint8_t command = request[FRAME_COMMAND];
    const bool known = command == CMD_READ_MEMORY || command == CMD_READ_INDEX_BLOCK ||
                       command == CMD_READ_THRESHOLD_SET || command == CMD_WRITE_THRESHOLD_SET;
    const bool setCommand = command == CMD_READ_THRESHOLD_SET || command == CMD_WRITE_THRESHOLD_SET;
    const bool answers = request[0] == FRAME_START && known &&
                         !(setCommand && request[FRAME_SET_INDEX] >= THRESHOLD_SETS);
    Require(reply.has_value() == answers, "answered what the meter ignores, or the reverse");
    if (!reply) {
        return;
    }
    Require((*reply)[0] == FRAME_START && (*reply)[FRAME_COMMAND] == command, "header not echoed");
    if (command == CMD_READ_MEMORY) {
        Require((*reply)[FRAME_PROBE_FLAG] != PROBE_FLAG, "a memory read echoes the probe flag");
        const int length = std::min<int>(request[FRAME_LENGTH], MEMORY_DATA_BYTES);
        Require(std::all_of(reply->begin() + FRAME_DATA + length, reply->end(),
                            [](uint8_t b) { return b == 0; }),
                "data past the read's length");
    }
    if (command == CMD_WRITE_THRESHOLD_SET) {
        MeterFrame read{};
        read[0] = FRAME_START;
        read[FRAME_COMMAND] = CMD_READ_THRESHOLD_SET;
        read[FRAME_SET_INDEX] = request[FRAME_SET_INDEX];
        const std::optional<MeterFrame> back = engine.Answer(read);
        Require(back.has_value(), "a written set does not read back");
        Require(std::equal(request.begin() + FRAME_LIMITS,
                           request.begin() + FRAME_LIMITS + SET_LIMIT_BYTES,
                           back->begin() + FRAME_LIMITS),
                "a written set reads back other bytes");
    }
}

void FuzzEngine(FuzzedDataProvider& input) {
    static const MeterImage demo = MeterImage::Demo();
    MeterEngine engine(demo);
    while (input.remaining_bytes() > 0) {
        std::vector<uint8_t> bytes = input.ConsumeBytes<uint8_t>(METER_FRAME_SIZE);
        bytes.resize(METER_FRAME_SIZE, 0);
        MeterFrame request;
        std::copy(bytes.begin(), bytes.end(), request.begin());
        CheckAnswer(engine, request);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    FuzzAssembler(input);
    FuzzEngine(input);
    return 0;
}
