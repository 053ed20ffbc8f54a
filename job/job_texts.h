// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The messages and status-line texts every meter job shows, in the window and on the console.

inline constexpr const char* MSG_METER_NOT_FOUND = "Please check USB connection or state of meter!";
inline constexpr const char* MSG_UPLOAD_FAILED = "Please check the USB connection or the meter!";
inline constexpr const char* MSG_UPLOAD_DONE = "Upload all the data successfully!";
inline constexpr const char* STATUS_INTERRUPTED = "Data is interrupted,please upload again!";
