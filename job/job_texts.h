// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's messages and status-line texts that both pages show.

inline constexpr const char* MSG_METER_NOT_FOUND = "Please check USB connection or state of meter!";
inline constexpr const char* MSG_UPLOAD_FAILED = "Please check the USB connection or the meter!";
inline constexpr const char* MSG_UPLOAD_DONE = "Upload all the data successfully!";
inline constexpr const char* STATUS_INTERRUPTED = "Data is interrupted,please upload again!";

// Stop, in each page's right-click menu (Escape).
inline constexpr const char* ACTION_STOP = "S&top";
// A table file opened on a page: the status line names the file after this.
inline constexpr const char* STATUS_OPENED_PREFIX = "Opened: ";
inline constexpr const char* MSG_OPEN_BUSY =
    "Lumaro is busy with the meter on this page: open the file once it is done.";
