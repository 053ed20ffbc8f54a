// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "threshold/threshold_values.h"

#include <QCoreApplication>
#include <QString>
#include <cmath>

#include "job/number_text.h"

namespace {

constexpr float DB_PER_DECADE = 10.0f;
constexpr double DECIBEL_BASE = 10.0;
constexpr int LOW_BYTE = 0xFF;
constexpr int LIMIT_BYTES = 4;  // one float32
constexpr const char* NO_POWER_TEXT = "nan";

// Meter order index of a limit within the nine of a set.
int MeterIndex(int group, int meterOrder) {
    return THRESHOLD_LIMITS_PER_GROUP * group + meterOrder;
}

// The text stores keep one entry per set and wavelength: set 4, group 2 is entry 3 * 4 + 2 = 14.
int TextIndex(int set, int group) {
    return THRESHOLD_GROUPS * set + group;
}

}  // namespace

std::string LimitText(float dbm) {
    return FormatFixed2(dbm);
}

// Text without a leading number gives 0 dBm, which is a real limit and not a mark for "missing".
float LimitFromText(const std::string& text) {
    return RoundToSingle(ReadLeadingNumber(text));
}

void ThresholdTexts::Clear() {
    for (auto* store : {&PassTexts, &WarnTexts, &FailTexts}) {
        for (std::string& text : *store) {
            text.clear();
        }
    }
}

// Takes ten times the base-10 logarithm, rounding to single precision on the way: 0.5 mW gives
// about -0.30103 decades, then -3.0103 dBm, shown as "-3.01".
std::string MilliwattsToDbmText(float milliwatts) {
    // A zero power (of either sign) has the logarithm -inf, an infinite one inf: both are
    // formatted as they come.
    if (std::isnan(milliwatts) || milliwatts < 0.0f) {
        return NO_POWER_TEXT;
    }
    const float decades = RoundToSingle(std::log10(static_cast<double>(milliwatts)));
    const float dbm = DB_PER_DECADE * decades;
    return LimitText(dbm);
}

float DbmTextToMilliwatts(const std::string& text) {
    const float dbm = LimitFromText(text);
    const float decades = RoundToSingle(static_cast<double>(dbm) / DB_PER_DECADE);
    return RoundToSingle(std::pow(DECIBEL_BASE, static_cast<double>(decades)));
}

// Does not judge the reply, so the caller must have accepted it first, as ThresholdUpload::ReadSet
// does. A set number out of range leaves the texts untouched.
void DecodeThresholdSet(const MeterFrame& reply, int set, ThresholdTexts& texts) {
    if (set < 0 || set >= THRESHOLD_SETS) {
        return;
    }
    auto limitText = [&](int group, int meterOrder) {
        // The limits lie back to back, 4 bytes each, so group 1 begins 3 * 4 = 12 bytes after
        // FRAME_LIMITS.
        const int offset = FRAME_LIMITS + LIMIT_BYTES * MeterIndex(group, meterOrder);
        return MilliwattsToDbmText(ReadF32(reply.data() + offset));
    };
    for (int group = 0; group < THRESHOLD_GROUPS; ++group) {
        const int entry = TextIndex(set, group);
        texts.FailTexts[entry] = limitText(group, METER_ORDER_FAIL);
        texts.WarnTexts[entry] = limitText(group, METER_ORDER_WARN);
        texts.PassTexts[entry] = limitText(group, METER_ORDER_PASS);
    }
}

// Expects all ten sets to be decoded already: an entry still cleared would turn into a limit of 0
// dBm. As the limits come from texts, the rows hold them at two decimals.
ThresholdRows BuildThresholdRows(const ThresholdTexts& texts) {
    ThresholdRows rows;
    for (int row = 0; row < THRESHOLD_ROWS; ++row) {
        ThresholdLimits limits{};
        for (int group = 0; group < THRESHOLD_GROUPS; ++group) {
            const int entry = TextIndex(row, group);
            // Group 2 starts at index 6, which is grid column 7.
            const int first = THRESHOLD_LIMITS_PER_GROUP * group;
            limits[first + GROUP_COL_PASS] = LimitFromText(texts.PassTexts[entry]);
            limits[first + GROUP_COL_WARN] = LimitFromText(texts.WarnTexts[entry]);
            limits[first + GROUP_COL_FAIL] = LimitFromText(texts.FailTexts[entry]);
        }
        rows[row] = ThresholdRow(row, limits);
    }
    return rows;
}

// Converts the row's nine texts to milliwatts in column order, then rearranges them into the
// meter's order. The row must be checked beforehand, because only its low byte is sent: row 256
// would address set 0.
MeterFrame BuildThresholdSetRequest(int row, const CellTextFn& cellText) {
    ThresholdLimits columnOrder{};
    for (int i = 0; i < THRESHOLD_LIMITS; ++i) {
        columnOrder[i] = DbmTextToMilliwatts(cellText(THRESHOLD_COL_FIRST_LIMIT + i, row));
    }
    std::array<float, THRESHOLD_LIMITS> meterOrder{};
    for (int group = 0; group < THRESHOLD_GROUPS; ++group) {
        const int first = THRESHOLD_LIMITS_PER_GROUP * group;
        meterOrder[MeterIndex(group, METER_ORDER_FAIL)] = columnOrder[first + GROUP_COL_FAIL];
        meterOrder[MeterIndex(group, METER_ORDER_WARN)] = columnOrder[first + GROUP_COL_WARN];
        meterOrder[MeterIndex(group, METER_ORDER_PASS)] = columnOrder[first + GROUP_COL_PASS];
    }
    return BuildWriteThresholdSet(static_cast<uint8_t>(row & LOW_BYTE), meterOrder);
}

// Tests the number that would be sent, not the text: "400.00" is a finite dBm value, but its 10^40
// mW exceeds the largest single-precision number, about 3.4 * 10^38. It returns the first such
// column; 0 can mean "none" because limit columns start at 1.
int UnwritableLimitColumn(int row, const CellTextFn& cellText) {
    for (int i = 0; i < THRESHOLD_LIMITS; ++i) {
        const int column = THRESHOLD_COL_FIRST_LIMIT + i;
        if (!std::isfinite(DbmTextToMilliwatts(cellText(column, row)))) {
            return column;
        }
    }
    return 0;
}

// Reports only the first unwritable limit, going through the rows in the order given, and returns
// an empty text when there is none. It only builds the message, so the caller must ask before it
// sends anything for the promise that nothing was written to hold.
std::string UnwritableLimitMessage(const std::vector<int>& rows, const CellTextFn& cellText) {
    static const char* const GROUP_NAMES[THRESHOLD_GROUPS] = {"1310nm", "1490nm", "1550nm"};
    static const char* const LIMIT_NAMES[THRESHOLD_LIMITS_PER_GROUP] = {
        //: The limit of a wavelength that a reading must reach to pass.
        QT_TRANSLATE_NOOP("ThresholdValues", "Pass"),
        //: The limit below which a reading is a warning.
        QT_TRANSLATE_NOOP("ThresholdValues", "Warn"),
        //: The limit below which a reading fails.
        QT_TRANSLATE_NOOP("ThresholdValues", "Fail"),
    };
    for (const int row : rows) {
        const int column = UnwritableLimitColumn(row, cellText);
        if (column == 0) {
            continue;
        }
        // Counted from 0 to split it into wavelength and limit: column 5 gives 4, so 4 / 3 = 1 is
        // 1490nm and 4 % 3 = 1 is Warn.
        const int limit = column - THRESHOLD_COL_FIRST_LIMIT;
        //: %1: the set (0 to 9), %2: its wavelength ("1310nm"), %3: the limit (Pass, Warn or
        //: Fail), %4: the limit's text as the grid shows it ("inf", "nan", "400.00").
        return QCoreApplication::translate("ThresholdValues",
                                           "Set No. %1, %2 %3: the limit \"%4\" is beyond what "
                                           "the meter can hold. Nothing was written.")
            .arg(QString::number(row),
                 QString::fromLatin1(GROUP_NAMES[limit / THRESHOLD_LIMITS_PER_GROUP]),
                 QCoreApplication::translate("ThresholdValues",
                                             LIMIT_NAMES[limit % THRESHOLD_LIMITS_PER_GROUP]),
                 QString::fromStdString(cellText(column, row)))
            .toStdString();
    }
    return "";
}
