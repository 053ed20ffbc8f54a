// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of the page kit itself, on both pages; the jobs' own texts are in job/job_texts.h.
// Each is marked for translation here; PageText gives it in the language in use.

#include <QCoreApplication>
#include <QString>

//: Stops the running job, in each page's right-click menu (Escape).
inline constexpr const char* ACTION_STOP = QT_TRANSLATE_NOOP("PageTexts", "S&top");
//: Status line: a table file was opened on the page; %1 is the file's name.
inline constexpr const char* STATUS_OPENED = QT_TRANSLATE_NOOP("PageTexts", "Opened: %1");
//: Status line: an entry of the results library was opened on the page; %1 names the entry.
inline constexpr const char* STATUS_OPENED_FROM_LIBRARY =
    QT_TRANSLATE_NOOP("PageTexts", "Opened from the library: %1");
inline constexpr const char* MSG_OPEN_BUSY = QT_TRANSLATE_NOOP(
    "PageTexts", "Lumaro is busy with the meter on this page: open the file once it is done.");

// One of the texts above in the language in use.
inline QString PageText(const char* text) {
    return QCoreApplication::translate("PageTexts", text);
}
