// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The results library's entry of a power table: what lumaro-cli and the window store after an
// upload, and the window after an Open. The one place that says what a power entry holds.

#include <QByteArray>
#include <array>

#include "library/library_entry.h"
#include "power/power_table.h"
#include "power/power_upload.h"

// The raw records of an upload by row, as the upload hands them to its port; empty where none
// came (a row not read, a table opened from a file).
using PowerRawRecords = std::array<QByteArray, POWER_ROWS>;

// The entry of the table as it stands: its kind, the meter's count, the table as its CSV file
// holds it, and its first rows (those read, or a file's rows), each with its raw record where
// known and the texts its row shows. Where it came from, when, its header texts and how it
// ended are the caller's to fill in.
LibraryEntry PowerTableEntry(const PowerTable& table, int rows, const PowerRawRecords& records);

// How an upload that read something ended, for its entry.
EntryEnd PowerUploadEnd(PowerUploadResult result);
