// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A program started with standard input, output or error closed (`>&-`) would hand the first
// descriptors it opens to whatever comes: the meter's port would become descriptor 2 and every
// message would go onto the meter's line. Each program therefore fills them first thing.

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed. Call it first thing in main,
// before anything opens a file or starts a thread.
void OpenClosedStandardDescriptors();
