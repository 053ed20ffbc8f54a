// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's side of a worker's port: every call of a page port becomes a call on the page, on
// the GUI thread, through the job's call queue. The calls all pages share are made here once; a
// page's own port derives from QueuedPagePort<its worker's port, the page> and adds only its own
// calls with PostToPage and AskPage.

#include <memory>
#include <string>

#include "page/meter_page.h"
#include "page/page_call_queue.h"

template <typename Interface, typename Page>
class QueuedPagePort : public Interface {
  public:
    explicit QueuedPagePort(Page* page) : m_queue(std::make_shared<PageCallQueue>(page)) {}

    const std::shared_ptr<PageCallQueue>& Queue() const { return m_queue; }

    void ShowStatusLine(bool show) override {
        PostToPage([show](Page& page) { page.ShowStatusLine(show); });
    }
    // The window shows every kind of text alike.
    void SetStatusText(const std::string& text, MessageKind) override {
        PostToPage([text](Page& page) { page.SetStatusText(text); });
    }
    void ShowProgress(bool show) override {
        PostToPage([show](Page& page) { page.ShowProgress(show); });
    }
    void SetProgressRange(int lower, int upper) override {
        PostToPage([lower, upper](Page& page) { page.SetProgressRange(lower, upper); });
    }
    void SetProgressPos(int pos) override {
        PostToPage([pos](Page& page) { page.SetProgressPos(pos); });
    }
    void ShowMessage(const std::string& text, MessageKind) override {
        AskPage<bool>([text](Page& page) {
            page.ShowMessageBox(text);
            return true;
        });
    }
    void ShowProbeHint(const std::string& hint) override {
        PostToPage([hint](Page& page) { page.ShowProbeHint(hint); });
    }
    bool StopRequested() const override { return m_queue->IsStopRequested(); }

  protected:
    template <typename Call>
    void PostToPage(Call call) {
        m_queue->Post(
            [call = std::move(call)](MeterPage& page) { call(static_cast<Page&>(page)); });
    }
    template <typename T, typename Call>
    T AskPage(Call call) {
        return m_queue->Ask<T>(
            [call = std::move(call)](MeterPage& page) { return call(static_cast<Page&>(page)); });
    }

  private:
    std::shared_ptr<PageCallQueue> m_queue;
};
