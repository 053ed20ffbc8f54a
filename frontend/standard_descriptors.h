// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A program started with standard input, output or error closed (`>&-`) would hand the first
// descriptors it opens to whatever comes: the meter's port would become descriptor 2 and every
// message would go onto the meter's line. Each program therefore fills them first thing.

// What a closed standard output becomes.
enum class ClosedOutput {
    Discards,  // /dev/null open for writing: what is written goes nowhere
    Refuses,   // /dev/null open for reading only: every write fails (EBADF), so that a program
               // whose output is its result says that it could not write it, as on a full disk
};

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed. Call it first thing in main,
// before anything opens a file or starts a thread.
void OpenClosedStandardDescriptors(ClosedOutput output = ClosedOutput::Discards);
