// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The results library's entries of threshold sets: what lumaro-cli and the window store after an
// upload, the window after an Open, and after a write (Set, Set all) what the meter confirmed.
// The one place that says what a threshold entry holds.

#include <QString>

#include "library/library_entry.h"
#include "threshold/threshold_table.h"
#include "threshold/threshold_write_job.h"

// The ten sets as shown: the table as its CSV file holds it and one reading per set, its nine
// limits as single floats in the grid's column order and the texts its row shows. Complete; where
// it came from, when and its header texts are the caller's to fill in.
LibraryEntry ThresholdTableEntry(const ThresholdRows& rows);

// A write: the table is the ten sets as the page showed them when they were written, the
// readings are the sets the meter confirmed; "stopped" or "interrupted at N of M" unless all
// were. Its source is "written to PORT".
LibraryEntry ThresholdWriteEntry(const ThresholdRows& shown, const ThresholdSetsOutcome& outcome,
                                 const QString& port);
