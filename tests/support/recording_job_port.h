// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A worker's port that records every call, in order, as "name" or "name:argument", and keeps what
// the page would show. The calls every page port has are recorded here; a page's own recording
// port derives from RecordingJobPort<its worker's port> and records its own calls with Record.

#include <mutex>
#include <string>
#include <vector>

#include "job/job_port.h"

template <typename Interface>
class RecordingJobPort : public Interface {
  public:
    void ShowStatusLine(bool show) override {
        m_statusShown = show;
        Record("statusShown", show ? "1" : "0");
    }
    void SetStatusText(const std::string& text, MessageKind) override {
        m_statusText = text;
        Record("statusText", text);
    }
    void ShowProgress(bool show) override {
        m_progressShown = show;
        Record("progressShown", show ? "1" : "0");
    }
    void SetProgressRange(int lower, int upper) override {
        Record("progressRange", std::to_string(lower) + ".." + std::to_string(upper));
    }
    void SetProgressPos(int pos) override { Record("progressPos", std::to_string(pos)); }
    void ShowMessage(const std::string& text, MessageKind) override { Record("message", text); }
    void ShowProbeHint(const std::string& hint) override { Record("hint", hint); }

    std::vector<std::string> Events() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    // The arguments of the calls with this name, in order.
    std::vector<std::string> EventsNamed(const std::string& name) const {
        std::vector<std::string> found;
        for (const std::string& event : Events()) {
            if (event == name) {
                found.push_back("");
            } else if (event.rfind(name + ":", 0) == 0) {
                found.push_back(event.substr(name.size() + 1));
            }
        }
        return found;
    }
    void ClearEvents() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
    }

    bool StatusLineShown() const { return m_statusShown; }
    bool ProgressShown() const { return m_progressShown; }
    const std::string& StatusText() const { return m_statusText; }

  protected:
    void Record(const std::string& name, const std::string& argument = {}) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(argument.empty() ? name : name + ":" + argument);
    }

  private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_events;
    bool m_statusShown = false;
    bool m_progressShown = false;
    std::string m_statusText;
};
