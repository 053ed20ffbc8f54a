// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Ctrl+C and SIGTERM, in every phase of a command: while it talks to the meter the first one
// stops the job the way a pulled cable would (its own failure path runs, what it read is kept);
// while it saves, the first one keeps the old file; a second one ends the program at once. A stop
// that came in between is told by the exit status all the same.

#include <functional>

// Blocks SIGINT and SIGTERM in the calling thread and in every thread started after it, so that
// only RunStoppable sees them. Call it first thing in main, before any thread exists.
void BlockStopSignals();

// Lets SIGINT and SIGTERM end the program as usual again, in the calling thread: for commands
// that have no job worth stopping cleanly.
void UnblockStopSignals();

// Runs job on a worker thread while this thread waits for a stop signal. On the first one it
// calls stop() and waits on for the job to end; on a second one it ends the process at once with
// the status 128 + that signal's number. Returns the number of the signal that stopped the job,
// 0 when none came.
int RunStoppable(const std::function<void()>& job, const std::function<void()>& stop);

// Runs job, which cannot be stopped part way and leaves nothing to undo (a write into a pipe
// whose reader may stall), on a worker thread: a stop signal calls told() and ends the process at
// once.
void RunUnlessStopped(const std::function<void()>& job, const std::function<void()>& told);

// The stop signal that came while none was waited for and is still pending, taken; 0 for none.
int TakeStopSignal();

// Ends the process at once with the status of the signal, the ports' line settings given back.
[[noreturn]] void EndOnStopSignal(int signal);

// The exit status that tells a shell the program ended on this signal (130 for SIGINT).
constexpr int ExitStatusForSignal(int signal) {
    return 128 + signal;
}
