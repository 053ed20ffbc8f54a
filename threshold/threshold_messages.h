// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The threshold page's messages, questions and status-line texts, marked for translation here
// and translated by the worker that shows them (ThresholdText), in the window and on the console.

#include <QCoreApplication>
#include <QString>
#include <string>

//: Asked before Set writes the set of the focused row into the meter.
inline constexpr const char* THRESHOLD_ASK_SET =
    QT_TRANSLATE_NOOP("ThresholdMessages", "Are you sure to set the threshold?");
//: The title of the question before a write into the meter.
inline constexpr const char* THRESHOLD_ASK_SET_CAPTION =
    QT_TRANSLATE_NOOP("ThresholdMessages", "Warning");
inline constexpr const char* THRESHOLD_ASK_SET_ALL =
    QT_TRANSLATE_NOOP("ThresholdMessages", "Are you sure to set all ten thresholds?");

// One of the texts above in the language in use.
inline std::string ThresholdText(const char* text) {
    return QCoreApplication::translate("ThresholdMessages", text).toStdString();
}

// "Set No. %d threshold successfully" for the row that was written.
inline std::string ThresholdSetDoneMessage(int row) {
    //: The set (a number from 0 to 9) was written into the meter and confirmed.
    return QCoreApplication::translate("ThresholdMessages", "Set No. %1 threshold successfully")
        .arg(row)
        .toStdString();
}

// The status line while Set all writes a set.
inline std::string ThresholdWritingStatus(int row) {
    //: Status line while Set all writes the set (a number from 0 to 9) into the meter.
    return QCoreApplication::translate("ThresholdMessages", "Writing set %1...")
        .arg(row)
        .toStdString();
}
