// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The threshold page's messages, questions and status-line texts.

#include <string>

inline constexpr const char* THRESHOLD_ASK_SET = "Are you sure to set the threshold?";
inline constexpr const char* THRESHOLD_ASK_SET_CAPTION = "Warning";

// "Set No. %d threshold successfully" for the row that was written.
inline std::string ThresholdSetDoneMessage(int row) {
    return "Set No. " + std::to_string(row) + " threshold successfully";
}

inline constexpr const char* THRESHOLD_ASK_SET_ALL = "Are you sure to set all ten thresholds?";

// The status line while Set all writes a set.
inline std::string ThresholdWritingStatus(int row) {
    return "Writing set " + std::to_string(row) + "...";
}
