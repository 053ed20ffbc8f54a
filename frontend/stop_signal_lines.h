// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A program that ends on Ctrl+C, SIGTERM or a hang-up leaves no port with the meter's line
// settings: the terminal or adapter gets back what it had when the program opened it.

// Lets SIGINT, SIGTERM and SIGHUP, whenever they end the program, first give every open port its
// old line settings; the program then ends on the signal as before.
void RestoreSerialLinesOnStopSignals();
