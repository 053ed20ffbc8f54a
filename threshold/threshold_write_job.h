// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The threshold page's writes into the meter. WriteThreshold (Set): after the user's
// confirmation, writes the set of the grid's focused row. WriteThresholdSets (Set all,
// write-thresholds): writes several sets over one link, to the one meter it found first. Both run
// on a worker thread and send the limits of the port's ShownRows, read once right before the
// question, as their cell texts show them; everything they do to the page goes through the port.

#include <string>
#include <vector>

#include "link/meter_discovery.h"
#include "threshold/threshold_job_port.h"

class MeterLink;

// The meter's pacing of a write: the link's set write pause after the request was answered,
// then the reply is collected within a wait limit.
constexpr int THRESHOLD_WRITE_REPLY_WAIT_MS = 100;

enum class ThresholdSetResult {
    Success,
    MeterNotFound,
    Cancelled,
    NoFocusedRow,  // the grid reported a row outside the table; nothing was sent
    NoAnswer,      // the request got no answer; the link stays open
    NotConfirmed,  // the reply was not a whole frame starting AA 07, or nothing came to read
    LimitRefused,  // a limit the meter cannot hold (NaN or infinite mW); nothing was sent
    Stopped,       // the user stopped the job before a set's frame
};

// ports: where to look for the meter when the link is not open yet.
ThresholdSetResult WriteThreshold(MeterLink& link, const SerialPortLister& ports,
                                  ThresholdJobPort& port);

// What a job that writes sets knows at its end.
struct ThresholdSetsOutcome {
    ThresholdSetResult result = ThresholdSetResult::MeterNotFound;
    std::vector<int> sets;         // the sets to write, in the order they are written
    int confirmed = 0;             // sets[0 .. confirmed) were written and confirmed
    bool sentUnconfirmed = false;  // the frame of sets[confirmed] went out, unconfirmed
};

// "Sets 0 to 2 were written and confirmed; set 3 was sent but not confirmed; sets 4 to 9 were
// not sent." What the command line and the window say of a write of sets that ended.
std::string ThresholdWriteSummary(const ThresholdSetsOutcome& outcome);

// Writes the given sets, each from its row of the port's ShownRows. Every
// limit is checked first: a set the meter cannot hold stops the job before any frame, naming it.
// Then the user is asked (the question of Set all for all ten sets), the meter opened once, and
// the sets written one Set exchange each, the progress bar counting them and the status line
// naming the set being written. The job stops at the first set the meter did not confirm, at a
// stop the port asks for (looked at before each set's frame), or when the meter has gone; it never
// looks for another meter part way. Unless all were written, a message says which sets were.
ThresholdSetsOutcome WriteThresholdSets(MeterLink& link, const SerialPortLister& ports,
                                        ThresholdJobPort& port, const std::vector<int>& sets);

// Every set, 0 to 9.
std::vector<int> AllThresholdSets();
