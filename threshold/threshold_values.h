// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The threshold limits between the meter and the grid: the meter holds milliwatts in single
// precision, the grid shows dBm with two decimals.
//
// ReadThresholdSet reply and WriteThresholdSet request, bytes 4..39: nine float32 milliwatts,
// per wavelength (1310, 1490, 1550 nm) Fail, Warn, Pass: the reverse of the grid's column order.
//
// Every step is rounded to single precision, the precision the meter holds its limits in. The
// table keeps what the two-decimal texts say, so a limit read and written back comes home
// rounded to 0.01 dB.

#include <array>
#include <string>
#include <vector>

#include "link/meter_frame.h"
#include "threshold/threshold_table.h"

// Position of a limit within its wavelength group, in the meter's order.
enum ThresholdMeterOrder {
    METER_ORDER_FAIL = 0,
    METER_ORDER_WARN = 1,
    METER_ORDER_PASS = 2,
};

// The texts an upload collects, entry 3 * set + group, before the rows are built from them.
struct ThresholdTexts {
    std::array<std::string, THRESHOLD_GROUP_FLAGS> PassTexts;
    std::array<std::string, THRESHOLD_GROUP_FLAGS> WarnTexts;
    std::array<std::string, THRESHOLD_GROUP_FLAGS> FailTexts;

    void Clear();
};

// A limit in dBm as the grid, the files and the reports show it: "%.2f".
std::string LimitText(float dbm);

// A shown or typed limit as the table holds it: the number the text starts with (see
// ReadLeadingNumber, 0 when none) in single precision. LimitFromText(LimitText(dbm)) is the limit
// rounded to what its text says.
float LimitFromText(const std::string& text);

// 10 * log10(mW) as LimitText. A power of zero shows "-inf" and an infinite one "inf", which
// DbmTextToMilliwatts reads back to the same power. A negative power or NaN is no power at all:
// both show "nan", which reads back as NaN.
std::string MilliwattsToDbmText(float milliwatts);

// A displayed limit in milliwatts: LimitFromText, divided by ten, ten to that power, each step
// in single precision.
float DbmTextToMilliwatts(const std::string& text);

// The nine limits of a ReadThresholdSet reply into the texts of set `set` (0..9; other sets are
// ignored).
void DecodeThresholdSet(const MeterFrame& reply, int set, ThresholdTexts& texts);

// The ten rows the upload hands to the page, each limit read back from its collected text.
ThresholdRows BuildThresholdRows(const ThresholdTexts& texts);

// The WriteThresholdSet request for a grid row: its nine limits read from the row's cell texts
// (columns 1..9, in that order), set index the row's low byte. Set and Set all take the texts
// from the rows the page handed the job when it started (ThresholdRowsCellText).
MeterFrame BuildThresholdSetRequest(int row, const CellTextFn& cellText);

// The first limit of set `row` that the meter cannot hold, judged from the row's cell texts: one
// whose milliwatt value (DbmTextToMilliwatts) is NaN or infinite. 0 mW ("-inf") is a power the
// meter holds. The column (1..9) of that limit, or 0 when all nine are writable.
int UnwritableLimitColumn(int row, const CellTextFn& cellText);

// Why nothing is written when a set holds a limit the meter cannot hold, naming the set and the
// column; "" when every limit of the given sets is writable. Set, Set all and the command line
// check with this before their first frame.
std::string UnwritableLimitMessage(const std::vector<int>& rows, const CellTextFn& cellText);
