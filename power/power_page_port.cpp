#include "power/power_page_port.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "power/power_page.h"

void CPowerPagePort::Abandon() {
    m_bAbandoned = 1;
    std::lock_guard<std::mutex> lock(m_messageMutex);
    m_messageClosed.notify_all();
}

void CPowerPagePort::ThrowIfAbandoned() const {
    if (m_bAbandoned) {
        throw CUploadAbandoned{};
    }
}

CPowerPagePort::CPowerPagePort(CThreshold* page) : m_page(page) {}

void CPowerPagePort::Post(std::function<void(CThreshold&)> call) {
    ThrowIfAbandoned();
    // Queued through the application object, which outlives the page: a page closed under an open
    // message box must not be the receiver of the event being delivered. The page abandons the
    // port and joins the worker before it goes, so the pointer is never cleared under this copy.
    QPointer<CThreshold> page = m_page;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [page, call = std::move(call)] {
            if (page) {
                call(*page);
            }
        },
        Qt::QueuedConnection);
}

void CPowerPagePort::Finish(PowerUploadResult result) {
    Post([result](CThreshold& page) { page.OnUploadFinished(result); });
}

void CPowerPagePort::ShowStatusLine(bool show) {
    Post([show](CThreshold& page) { page.ShowStatusLine(show); });
}

void CPowerPagePort::SetStatusText(const std::string& text) {
    Post([text](CThreshold& page) { page.SetStatusText(text); });
}

void CPowerPagePort::ShowProgress(bool show) {
    Post([show](CThreshold& page) { page.ShowProgress(show); });
}

void CPowerPagePort::SetProgressRange(int lower, int upper) {
    Post([lower, upper](CThreshold& page) { page.SetProgressRange(lower, upper); });
}

void CPowerPagePort::SetProgressPos(int pos) {
    Post([pos](CThreshold& page) { page.SetProgressPos(pos); });
}

void CPowerPagePort::EnableButton(int controlId, bool enable) {
    Post([controlId, enable](CThreshold& page) { page.EnableButton(controlId, enable); });
}

void CPowerPagePort::ShowMessage(const std::string& text) {
    {
        std::lock_guard<std::mutex> lock(m_messageMutex);
        m_bMessageOpen = true;
    }
    std::weak_ptr<CPowerPagePort> self = weak_from_this();
    Post([text, self](CThreshold& page) {
        page.ShowMessageBox(text);
        // The page may be gone by now (closed under the box): only the port is touched.
        if (auto port = self.lock()) {
            port->OnMessageClosed();
        }
    });
    std::unique_lock<std::mutex> lock(m_messageMutex);
    m_messageClosed.wait(lock, [this] { return !m_bMessageOpen || m_bAbandoned; });
    lock.unlock();
    ThrowIfAbandoned();
}

void CPowerPagePort::OnMessageClosed() {
    std::lock_guard<std::mutex> lock(m_messageMutex);
    m_bMessageOpen = false;
    m_messageClosed.notify_all();
}

void CPowerPagePort::ClearTable() {
    Post([](CThreshold& page) { page.ClearTable(); });
}

void CPowerPagePort::SetRecordCount(int count) {
    Post([count](CThreshold& page) { page.SetRecordCount(count); });
}

void CPowerPagePort::StoreRow(int row, const PowerRow& texts) {
    Post([row, texts](CThreshold& page) { page.StoreRow(row, texts); });
}

void CPowerPagePort::RefreshGrid() {
    Post([](CThreshold& page) { page.RefreshGrid(); });
}

void CPowerPagePort::SetGridScrollPos(int row) {
    Post([row](CThreshold& page) { page.SetGridScrollPos(row); });
}

void CPowerPagePort::ShowProbeHint(const std::string& hint) {
    Post([hint](CThreshold& page) { page.ShowProbeHint(hint); });
}
