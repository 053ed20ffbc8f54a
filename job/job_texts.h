// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The messages and status-line texts every meter job shows, in the window and on the console.
// Each is marked for translation here and translated by the worker that posts it (JobText), so
// that the window and the command line both show it in the language in use.

#include <QCoreApplication>
#include <string>

//: The meter was not found on any port.
inline constexpr const char* MSG_METER_NOT_FOUND =
    QT_TRANSLATE_NOOP("JobTexts", "Please check USB connection or state of meter!");
//: A transfer with the meter failed part way.
inline constexpr const char* MSG_UPLOAD_FAILED =
    QT_TRANSLATE_NOOP("JobTexts", "Please check the USB connection or the meter!");
inline constexpr const char* MSG_UPLOAD_DONE =
    QT_TRANSLATE_NOOP("JobTexts", "Upload all the data successfully!");
//: Status line: the data stopped coming from the meter during an upload.
inline constexpr const char* STATUS_INTERRUPTED =
    QT_TRANSLATE_NOOP("JobTexts", "Data is interrupted,please upload again!");

// One of the texts above in the language in use (the source text when no translation is
// installed).
inline std::string JobText(const char* text) {
    return QCoreApplication::translate("JobTexts", text).toStdString();
}
