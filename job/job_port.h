// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a meter worker (upload, set) may do to whoever started it. The worker never touches a
// widget: the window implements this by queueing to the page on the GUI thread, the command line
// and the tests implement it their own way. Calls arrive in the order the worker makes them. The
// job's end is not the worker's to announce: whoever ran the worker knows when it returned.

#include <string>

// What a message or a status-line text tells: how the work goes (a note), that it was done, or
// that it failed. The window shows every kind alike; the command line's --quiet keeps only the
// failures. A question is not a message: it is its worker's own call, with its answer.
enum class MessageKind {
    Note,
    Success,
    Failure,
};

class JobPort {
  public:
    virtual ~JobPort() = default;

    virtual void ShowStatusLine(bool show) = 0;
    virtual void SetStatusText(const std::string& text, MessageKind kind) = 0;
    virtual void ShowProgress(bool show) = 0;
    virtual void SetProgressRange(int lower, int upper) = 0;
    virtual void SetProgressPos(int pos) = 0;
    // Modal message box with an OK button; returns when the user has closed it.
    virtual void ShowMessage(const std::string& text, MessageKind kind) = 0;
    // The status-line hint that follows "meter not found": why the probe found nothing.
    virtual void ShowProbeHint(const std::string& hint) { (void)hint; }
    // True once the user asked the job to stop. A worker looks before each exchange (a job that
    // writes several sets, before each set's frame) and ends quietly, without a failure message,
    // keeping what it has shown so far.
    virtual bool StopRequested() const { return false; }
};
