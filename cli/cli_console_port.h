// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A job's page on the console: what the page would show becomes lines on stderr (messages,
// status-line texts, probe hints) and the progress bar a line that updates in place on a terminal.
// Once the user stopped the job (Ctrl+C), the failures it runs into are no fault of the meter's
// and are not shown. With --quiet only the failures are: the progress and the texts of a job that
// goes well are left out. A command's own port derives from ConsoleJobPort<its worker's port>.

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "cli/cli_output.h"
#include "job/job_texts.h"
#include "power/power_upload.h"
#include "threshold/threshold_messages.h"
#include "threshold/threshold_set_job.h"
#include "threshold/threshold_table.h"

// Plain progress lines when stderr is not a terminal: one at every tenth of the way.
inline constexpr int CLI_PROGRESS_STEPS = 10;

// Whether a job's message or status text tells of work going well rather than of a failure.
inline bool IsJobNote(const std::string& text) {
    if (text == MSG_UPLOAD_DONE || text == STATUS_PREPARING) {
        return true;
    }
    if (text == ThresholdWriteSummary(
                    {ThresholdSetResult::Success, AllThresholdSets(), THRESHOLD_SETS, false})) {
        return true;
    }
    for (int row = 0; row < THRESHOLD_ROWS; ++row) {
        if (text == ThresholdSetDoneMessage(row) || text == ThresholdWritingStatus(row)) {
            return true;
        }
    }
    return false;
}

template <typename Interface>
class ConsoleJobPort : public Interface {
  public:
    // unit: what the progress counts ("record", "set").
    explicit ConsoleJobPort(const char* unit)
        : m_unit(unit), m_interactive(::isatty(STDERR_FILENO) == 1) {}

    // A status text is printed once the line shows it: when the line is shown with a text, or
    // when a text is set on the line already shown (a worker may do either first).
    void ShowStatusLine(bool show) override {
        if (show && !m_lineShown && !m_statusText.empty()) {
            PrintLine(m_statusText);
        }
        m_lineShown = show;
    }
    void SetStatusText(const std::string& text) override {
        if (m_lineShown && !text.empty() && text != m_statusText) {
            PrintLine(text);
        }
        m_statusText = text;
    }
    void ShowProgress(bool show) override {
        if (!show) {
            EndProgressLine();
        }
    }
    void SetProgressRange(int lower, int upper) override {
        m_lower = lower;
        m_upper = upper;
        m_lastStep = -1;
    }
    void SetProgressPos(int pos) override {
        if (m_stopped || CliQuiet()) {
            return;
        }
        const int span = m_upper - m_lower;
        const int done = pos - m_lower;
        if (m_interactive) {
            std::fprintf(stderr, "\rlumaro-cli: %s %d of %d", m_unit, done, span);
            m_progressLineOpen = true;
        } else {
            const int step = span > 0 ? done * CLI_PROGRESS_STEPS / span : CLI_PROGRESS_STEPS;
            if (step != m_lastStep) {
                std::fprintf(stderr, "lumaro-cli: %s %d of %d\n", m_unit, done, span);
                m_lastStep = step;
            }
        }
        std::fflush(stderr);
    }
    void ShowMessage(const std::string& text) override { PrintLine(text); }
    void ShowProbeHint(const std::string& hint) override {
        if (!hint.empty()) {
            PrintLine(hint);
        }
    }

    // From the thread that waits for the stop signals.
    void Stop() { m_stopped = 1; }
    bool StopRequested() const override { return m_stopped != 0; }

  protected:
    void PrintNote(const std::string& text) {
        if (!CliQuiet()) {
            PrintLine(text);
        }
    }
    void PrintLine(const std::string& text) {
        if (m_stopped || (CliQuiet() && IsJobNote(text))) {
            return;
        }
        EndProgressLine();
        PrintCliLine(text);
    }

  private:
    void EndProgressLine() {
        if (m_progressLineOpen) {
            std::fputc('\n', stderr);
            m_progressLineOpen = false;
        }
    }

    const char* m_unit;
    const bool m_interactive;
    bool m_progressLineOpen = false;
    bool m_lineShown = false;
    std::string m_statusText;
    int m_lower = 0;
    int m_upper = 0;
    int m_lastStep = -1;
    std::atomic<int> m_stopped{0};
};
