#pragma once
// The optical power page as the upload worker sees it. Every call is queued to the page on the GUI
// thread, in the order the worker makes them; ShowMessage waits until the user has closed the box.
// When the page goes away mid-upload it abandons the port: the worker's next call unwinds it.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include <QPointer>

#include "power/power_upload.h"

class CThreshold;

// Thrown by an abandoned port's calls so that the worker ends at once; caught by the page's
// thread function only.
struct CUploadAbandoned {};

class CPowerPagePort : public CPowerUploadPort,
                       public std::enable_shared_from_this<CPowerPagePort> {
  public:
    // Made on the GUI thread.
    explicit CPowerPagePort(CThreshold* page);

    // GUI thread: the page is going; wakes a worker waiting on a message box.
    void Abandon();
    // Worker thread, last call: hands the result to the page.
    void Finish(PowerUploadResult result);

    void ShowStatusLine(bool show) override;
    void SetStatusText(const std::string& text) override;
    void ShowProgress(bool show) override;
    void SetProgressRange(int lower, int upper) override;
    void SetProgressPos(int pos) override;
    void EnableButton(int controlId, bool enable) override;
    void ShowMessage(const std::string& text) override;
    void ClearTable() override;
    void SetRecordCount(int count) override;
    void StoreRow(int row, const PowerRow& texts) override;
    void RefreshGrid() override;
    void SetGridScrollPos(int row) override;
    void ShowProbeHint(const std::string& hint) override;

  private:
    void Post(std::function<void(CThreshold&)> call);
    void ThrowIfAbandoned() const;
    void OnMessageClosed();

    QPointer<CThreshold> m_page;
    std::atomic<int> m_bAbandoned{0};
    std::mutex m_messageMutex;
    std::condition_variable m_messageClosed;
    bool m_bMessageOpen = false;
};
