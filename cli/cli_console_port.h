// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A job's page on the console: what the page would show becomes lines on stderr (messages,
// status-line texts, probe hints) and the progress bar a line that updates in place on a terminal.
// Once the user stopped the job (Ctrl+C), the failures it runs into are no fault of the meter's
// and are not shown. With --quiet only the failures are: the progress, the notes and the successes
// are left out. A command's own port derives from ConsoleJobPort<its worker's port>.

#include <unistd.h>

#include <QString>

#include <atomic>
#include <cstdio>
#include <functional>
#include <string>

#include "cli/cli_interrupt.h"

#include "cli/cli_output.h"
#include "job/job_port.h"
#include "link/meter_link.h"

// Plain progress lines when stderr is not a terminal: one at every tenth of the way, the first
// after the first tenth.
inline constexpr int CLI_PROGRESS_STEPS = 10;

template <typename Interface>
class ConsoleJobPort : public Interface {
  public:
    // progress: the progress line, translated, %1 what is done of %2 ("record %1 of %2").
    ConsoleJobPort(const QString& progress, CliVerbosity verbosity)
        : m_progress(progress),
          m_quiet(verbosity == CliVerbosity::ErrorsOnly),
          m_interactive(::isatty(STDERR_FILENO) == 1) {}

    // A status text is printed once the line shows it: when the line is shown with a text, or
    // when a text is set on the line already shown (a worker may do either first).
    void ShowStatusLine(bool show) override {
        if (show && !m_lineShown && !m_statusText.empty()) {
            PrintLine(m_statusText, m_statusKind);
        }
        m_lineShown = show;
    }
    void SetStatusText(const std::string& text, MessageKind kind) override {
        if (m_lineShown && !text.empty() && text != m_statusText) {
            PrintLine(text, kind);
        }
        m_statusText = text;
        m_statusKind = kind;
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
        if (m_stopped || m_quiet) {
            return;
        }
        const int span = m_upper - m_lower;
        const int done = pos - m_lower;
        const std::string line =
            ConsoleText(m_progress, {std::to_string(done), std::to_string(span)});
        if (m_interactive) {
            std::fprintf(stderr, "\rlumaro-cli: %s", line.c_str());
            m_progressLineOpen = true;
        } else {
            // Ten lines for ten tenths: none for the start, where nothing is done yet.
            const int step = span > 0 ? done * CLI_PROGRESS_STEPS / span : CLI_PROGRESS_STEPS;
            if (step > 0 && step != m_lastStep) {
                std::fprintf(stderr, "lumaro-cli: %s\n", line.c_str());
                m_lastStep = step;
            }
        }
        std::fflush(stderr);
    }
    void ShowMessage(const std::string& text, MessageKind kind) override { PrintLine(text, kind); }
    // The hint follows the failure "meter not found".
    void ShowProbeHint(const std::string& hint) override {
        if (!hint.empty()) {
            PrintLine(hint, MessageKind::Failure);
        }
    }

    // From the thread that waits for the stop signals.
    void Stop() { m_stopped = 1; }
    bool StopRequested() const override { return m_stopped != 0; }

    // Runs job on the meter behind link, stoppable (see RunStoppable): a stop signal stops this
    // port and breaks off the link's wait. The signal that stopped it, 0 when none came.
    int RunStoppableJob(MeterLink& link, const std::function<void()>& job) {
        return RunStoppable(job, [this, &link] {
            Stop();
            link.Interrupt();
        });
    }

  protected:
    void PrintNote(const std::string& text) { PrintLine(text, MessageKind::Note); }
    void PrintLine(const std::string& text, MessageKind kind) {
        if (m_stopped || (m_quiet && kind != MessageKind::Failure)) {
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

    const QString m_progress;
    const bool m_quiet;
    const bool m_interactive;
    bool m_progressLineOpen = false;
    bool m_lineShown = false;
    std::string m_statusText;
    MessageKind m_statusKind = MessageKind::Note;
    int m_lower = 0;
    int m_upper = 0;
    int m_lastStep = -1;
    std::atomic<int> m_stopped{0};
};
