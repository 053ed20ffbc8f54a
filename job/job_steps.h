// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The steps every meter worker (upload, set) takes the same way: finding the meter, and ending a
// transfer that failed. Each says to the user what the pages say, in the same order, through the
// worker's job port.

#include <string>

#include "job/job_port.h"
#include "link/meter_discovery.h"

class MeterLink;

// Hides the status line and empties it, before a job shows a new text there.
void ClearStatusLine(JobPort& port);

// Opens the meter (looking on ports when the link is closed). When it is not found, the user is
// told so in a message box and the status line gives the probe's hint; false then. A job the user
// stopped meanwhile is told nothing.
bool OpenMeterOrTell(MeterLink& link, const SerialPortLister& ports, JobPort& port);

// How a failed transfer leaves the link and the status line. The failure message comes first and
// waits for the user; what follows it happens after the box was closed.
enum class TransferFailure {
    // A request went unanswered: the link stays open, so that the next job does not probe again,
    // unless its line has failed (the device hung up or went away): then it is closed.
    LinkKept,
    // The meter did not confirm: the link is closed.
    LinkClosed,
    // The data stopped coming: the status line says "Data is interrupted..." (its text set, then
    // the line shown) and the link is closed.
    Interrupted,
    // As Interrupted, the line shown before its text is set. A console port, which prints the
    // status text when the line is shown, then prints nothing.
    InterruptedLineFirst,
};

void EndFailedTransfer(MeterLink& link, JobPort& port, TransferFailure failure);

// Ends a job the user stopped, without a failure message: the bar hidden, the status line showing
// what became of the job. The link stays open: the next job does not probe again, and its first
// exchange discards what the meter still sent for the stopped one.
void EndStoppedJob(MeterLink& link, JobPort& port, const std::string& status);
