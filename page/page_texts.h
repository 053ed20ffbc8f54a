// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of the page kit itself, on both pages; the jobs' own texts are in job/job_texts.h.

// Stop, in each page's right-click menu (Escape).
inline constexpr const char* ACTION_STOP = "S&top";
// A table file opened on a page: the status line names the file after this.
inline constexpr const char* STATUS_OPENED_PREFIX = "Opened: ";
// An entry of the library opened on a page: the status line names the entry after this.
inline constexpr const char* STATUS_OPENED_FROM_LIBRARY_PREFIX = "Opened from the library: ";
inline constexpr const char* MSG_OPEN_BUSY =
    "Lumaro is busy with the meter on this page: open the file once it is done.";
