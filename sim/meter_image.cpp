// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sim/meter_image.h"

#include <algorithm>
#include <cmath>

#include "sim/sim_bytes.h"

namespace {

// Record field offsets within the 30 stored bytes.
constexpr int RECORD_LEVELS = 0;
constexpr int RECORD_REF_LEVELS = 12;
constexpr int RECORD_KIND = 24;
constexpr int RECORD_MODE = 29;

constexpr int DEMO_RECORDS = 40;

float DbmToMw(float dbm) {
    return std::pow(10.0f, dbm / 10.0f);
}

// Measured levels of demo record n in dBm, as a technician might have taken them along a PON:
// upstream near the ONU's launch power, downstream and video attenuated by the split.
std::array<float, 3> DemoLevelsDbm(int n) {
    const float wobble = static_cast<float>((n * 37) % 23) / 10.0f;  // 0.0 .. 2.2 dB
    std::array<float, 3> dbm = {2.5f - wobble, -18.0f - 2.0f * wobble, -9.0f - wobble};
    switch (n) {
        case 7:
            dbm[1] = -55.0f;  // 1490 below what the meter can show
            break;
        case 12:
            dbm[2] = 18.5f;  // 1550 overload
            break;
        case 21:
            dbm[0] = -33.0f;  // weak upstream burst
            break;
        case 29:
            dbm[0] = -45.0f;  // upstream dark in CW
            dbm[2] = -52.0f;
            break;
        case 34:
            dbm[1] = 17.0f;
            break;
        default:
            break;
    }
    return dbm;
}

// Pass, Warn and Fail of one wavelength in dBm.
struct DemoLimits {
    float pass;
    float warn;
    float fail;
};

// The demo meter's sets for 1310 nm (the ONU's upstream burst), 1490 nm (downstream) and 1550 nm
// (the video overlay), as a technician would have set them up for the networks on their round.
// Set 4 holds a slip of the keypad: its 1310 nm Fail limit lies above its Warn limit.
constexpr DemoLimits DEMO_THRESHOLD_SETS[THRESHOLD_SETS][3] = {
    {{5.0f, 1.0f, 0.5f}, {-8.0f, -24.0f, -27.0f}, {2.0f, -6.0f, -8.0f}},   // GPON class B+
    {{7.0f, 3.5f, 3.0f}, {-12.0f, -29.0f, -32.0f}, {2.0f, -6.0f, -8.0f}},  // GPON class C+
    {{4.0f, 0.0f, -1.0f}, {-3.0f, -21.0f, -24.0f}, {2.0f, -6.0f, -8.0f}},  // EPON PX20
    {{5.0f, 2.0f, 0.5f}, {-8.0f, -22.0f, -25.0f}, {1.0f, -5.0f, -7.0f}},   // B+ with margin
    {{5.0f, 0.5f, 1.0f}, {-8.0f, -24.0f, -27.0f}, {2.0f, -6.0f, -8.0f}},   // B+, mistyped
    {{5.0f, 1.0f, 0.5f}, {-8.0f, -24.0f, -27.0f}, {3.0f, -3.0f, -5.0f}},   // B+ with RF video
    {{4.0f, 0.0f, -1.0f}, {-3.0f, -24.0f, -27.0f}, {2.0f, -6.0f, -8.0f}},  // EPON PX20+
    {{5.0f, 1.0f, 0.5f}, {-10.0f, -20.0f, -23.0f}, {0.0f, -4.0f, -6.0f}},  // short drops
    {{7.0f, 3.5f, 3.0f}, {-12.0f, -28.0f, -30.0f}, {2.0f, -7.0f, -9.0f}},  // C+ with video
    {{4.5f, 1.5f, 0.5f}, {-10.0f, -21.5f, -24.5f}, {1.5f, -5.5f, -7.5f}},  // commissioning
};

}  // namespace

void MeterImage::PutRecord(int slot, uint16_t sequence, const PowerRecordBytes& record) {
    if (slot < 0 || slot >= RECORD_SLOTS) {
        return;
    }
    recordSlots[slot].fill(0);
    std::copy(record.begin(), record.end(), recordSlots[slot].begin());
    index[slot] = sequence;
}

PowerRecordBytes MakePowerRecord(uint8_t kind, uint8_t mode, const std::array<float, 3>& levelsMw,
                                 const std::array<float, 3>& refLevelsMw) {
    PowerRecordBytes record{};
    for (int i = 0; i < 3; ++i) {
        SimPutF32(&record[RECORD_LEVELS + 4 * i], levelsMw[i]);
        SimPutF32(&record[RECORD_REF_LEVELS + 4 * i], refLevelsMw[i]);
    }
    record[RECORD_KIND] = kind;
    record[RECORD_MODE] = mode;
    return record;
}

std::array<std::array<float, THRESHOLD_LIMITS>, THRESHOLD_SETS> MeterImage::DemoThresholds() {
    std::array<std::array<float, THRESHOLD_LIMITS>, THRESHOLD_SETS> sets{};
    for (int set = 0; set < THRESHOLD_SETS; ++set) {
        for (int w = 0; w < 3; ++w) {
            const DemoLimits& limits = DEMO_THRESHOLD_SETS[set][w];
            sets[set][3 * w + 0] = DbmToMw(limits.fail);
            sets[set][3 * w + 1] = DbmToMw(limits.warn);
            sets[set][3 * w + 2] = DbmToMw(limits.pass);
        }
    }
    return sets;
}

MeterImage MeterImage::Demo() {
    MeterImage image;
    image.thresholds = DemoThresholds();
    const std::array<float, 3> refDbm = {-1.5f, -2.0f, -0.5f};
    const std::array<float, 3> refMw = {DbmToMw(refDbm[0]), DbmToMw(refDbm[1]), DbmToMw(refDbm[2])};
    int slot = 0;
    for (int i = 0; i < DEMO_RECORDS; ++i) {
        // Leave a slot or two free now and then, as records deleted on the meter do.
        if (i % 9 == 4) {
            slot += 1 + (i % 2);
        }
        const int sequence = (i * 7 + 3) % DEMO_RECORDS;  // 7 and 40 are coprime: a permutation
        const std::array<float, 3> dbm = DemoLevelsDbm(sequence);
        const uint8_t kind = (sequence % 3 == 1) ? 1 : 0;
        const uint8_t mode = (sequence % 4 == 0 || sequence == 29) ? 0 : 1;
        const std::array<float, 3> mw = {DbmToMw(dbm[0]), DbmToMw(dbm[1]), DbmToMw(dbm[2])};
        const std::array<float, 3> ref = kind == 1 ? refMw : std::array<float, 3>{0.0f, 0.0f, 0.0f};
        image.PutRecord(slot, static_cast<uint16_t>(sequence),
                        MakePowerRecord(kind, mode, mw, ref));
        ++slot;
    }
    image.recordCount = DEMO_RECORDS;
    return image;
}

MeterImage MeterImage::WithRecords(int count) {
    MeterImage image;
    image.thresholds = DemoThresholds();
    if (count < 0) {
        count = 0;
    }
    if (count > RECORD_SLOTS) {
        count = RECORD_SLOTS;
    }
    for (int n = 0; n < count; ++n) {
        const float dbm = -5.0f - static_cast<float>(n % 20);
        const float mw = DbmToMw(dbm);
        image.PutRecord(n, static_cast<uint16_t>(n),
                        MakePowerRecord(0, static_cast<uint8_t>(n % 2), {mw, mw, mw}, {0, 0, 0}));
    }
    image.recordCount = static_cast<uint16_t>(count);
    return image;
}
