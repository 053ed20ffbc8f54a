// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Corrupt meters: random record bytes and random indexes must give well-formed texts, rows in
// sequence order, and never a read outside the table or a slot read twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "link/meter_discovery.h"
#include "link/meter_link.h"
#include "power/power_record.h"
#include "power/power_upload.h"
#include "sim/pty_meter.h"
#include "tests/support/recording_upload_port.h"

namespace {

// regex_match must match the whole text, so a stray prefix, an exponent or "nan" fails. The last
// "m" is optional, which lets both "-10.00dBm" and "10.00dB" through.
const std::regex LEVEL_TEXT(R"(LO|HI|ERR|-?[0-9]+\.[0-9]{2}dBm?)");

// Empty texts pass because a record need not fill each cell of its row. A lone "-" is accepted as
// a reference but not as a power.
void ExpectWellFormedRow(const PowerTable& table, int row) {
    for (int i = 0; i < POWER_WAVELENGTHS; ++i) {
        const std::string& power = table.powerText[3 * row + i];
        const std::string& ref = table.refText[3 * row + i];
        EXPECT_TRUE(power.empty() || std::regex_match(power, LEVEL_TEXT)) << power;
        EXPECT_TRUE(ref.empty() || ref == "-" || std::regex_match(ref, LEVEL_TEXT)) << ref;
    }
    const std::string& mode = table.modeText[row];
    EXPECT_TRUE(mode.empty() || mode == "CW" || mode == "Burst") << mode;
}

// Takes the generator by reference so that successive calls continue one sequence, which the
// caller's fixed seed makes repeatable.
PowerRecordBytes RandomRecord(std::mt19937& random) {
    PowerRecordBytes record;
    for (uint8_t& byte : record) {
        byte = static_cast<uint8_t>(random());
    }
    // Mostly the kinds and modes a meter writes, sometimes not.
    if (random() % 4 != 0) {
        // Byte 24 is the kind and byte 29 the mode. Three draws in four force both to 0 or 1; the
        // fourth leaves them random, mostly values outside that pair.
        record[24] = static_cast<uint8_t>(random() % 2);
        record[29] = static_cast<uint8_t>(random() % 2);
    }
    return record;
}

TEST(PowerRobustness, RandomRecordBytesDecodeToWellFormedTexts) {
    std::mt19937 random(20261218);
    PowerTable table;
    for (int i = 0; i < 20000; ++i) {
        // Rows are reused: i = 900 lands on row 0 again, so later records are decoded over texts
        // left by earlier ones.
        const int row = i % POWER_ROWS;
        DecodePowerRecord(RandomRecord(random).data(), row, table);
        ExpectWellFormedRow(table, row);
        // Stops at the first bad record instead of repeating its failure for thousands more.
        if (HasFailure()) {
            return;
        }
    }
}

// The rows an upload of this image must give: sequence order, duplicates in slot order.
PowerTable ExpectedTable(const MeterImage& image) {
    PowerTable table;
    // Sequence numbers from the count on, or past the last row, give no row: a count of 1400 is
    // cut to 900. Within one number the slots run upwards, so a later duplicate is decoded over
    // the earlier one.
    for (int n = 0; n < std::min<int>(image.recordCount, POWER_ROWS); ++n) {
        for (int slot = 0; slot < RECORD_SLOTS; ++slot) {
            if (image.index[slot] == n) {
                DecodePowerRecord(image.recordSlots[slot].data(), n, table);
            }
        }
    }
    return table;
}

TEST(PowerRobustness, RandomIndexesUploadInSequenceOrderAndReadEachSlotOnce) {
    std::mt19937 random(7);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        MeterImage image;
        // The count runs from 1 to 1500, so it can also exceed the 900 rows.
        image.recordCount = static_cast<uint16_t>(1 + random() % 1500);
        for (int k = 0; k < 40; ++k) {
            // Sequence numbers around and past the count, past the table, and duplicates.
            const uint16_t sequence = static_cast<uint16_t>(random() % (image.recordCount + 200));
            image.PutRecord(static_cast<int>(random() % RECORD_SLOTS), sequence,
                            RandomRecord(random));
        }
        PtyMeter meter(image);
        ASSERT_TRUE(meter.Start());
        MeterLink link;
        RecordingUploadPort port;

        EXPECT_EQ(UploadPowerRecords(link, FixedSerialPorts({meter.PortPath()}), port),
                  PowerUploadResult::Success);

        const PowerTable expected = ExpectedTable(image);
        for (int row = 0; row < POWER_ROWS; ++row) {
            ASSERT_EQ(port.Table().Row(row).powerText, expected.Row(row).powerText) << row;
            ASSERT_EQ(port.Table().Row(row).refText, expected.Row(row).refText) << row;
            ASSERT_EQ(port.Table().Row(row).modeText, expected.Row(row).modeText) << row;
            ExpectWellFormedRow(port.Table(), row);
        }
        // A multiset keeps repeated addresses, so a slot read twice shows as a count of 2; a set
        // would hide it.
        std::multiset<uint16_t> reads;
        for (const MeterFrame& frame : meter.RequestLog()) {
            // The length picks out the record reads among the other requests in the log.
            if (frame[FRAME_COMMAND] == CMD_READ_MEMORY &&
                frame[FRAME_LENGTH] == READ_LENGTH_RECORD) {
                reads.insert(ReadU16(frame.data() + FRAME_ADDRESS_LO));
            }
        }
        for (const uint16_t address : reads) {
            EXPECT_EQ(reads.count(address), 1u) << address;
        }
        meter.Stop();
    }
}

}  // namespace
