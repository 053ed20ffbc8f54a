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
    // Fail, Warn, Pass in dBm for 1310, 1490, 1550.
    const std::array<float, THRESHOLD_LIMITS> base = {-28, -25, -8, -28, -26, -8, -25, -22, 2};
    for (int set = 0; set < THRESHOLD_SETS; ++set) {
        const float failShift = -0.5f * static_cast<float>(set % 4);
        const float warnShift = -0.5f * static_cast<float>(set % 3);
        const float passShift = static_cast<float>(set % 2);
        for (int w = 0; w < 3; ++w) {
            sets[set][3 * w + 0] = DbmToMw(base[3 * w + 0] + failShift);
            sets[set][3 * w + 1] = DbmToMw(base[3 * w + 1] + warnShift);
            sets[set][3 * w + 2] = DbmToMw(base[3 * w + 2] + passShift);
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
