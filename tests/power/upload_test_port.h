#pragma once
// A CPowerUploadPort that records every call the upload makes, in order, and keeps the rows it is
// handed in a table of its own, as the page does.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "power/power_table.h"
#include "power/power_upload.h"

class CRecordingUploadPort : public CPowerUploadPort {
  public:
    CRecordingUploadPort();

    void ShowStatusLine(bool show) override;
    void SetStatusText(const std::string& text) override;
    void ShowProgress(bool show) override;
    void SetProgressRange(int lower, int upper) override;
    void SetProgressPos(int pos) override;
    void ShowMessage(const std::string& text) override;
    void ClearTable() override;
    void SetRecordCount(int count) override;
    void StoreRow(int row, const PowerRow& texts) override;
    void RefreshGrid() override;
    void SetGridScrollPos(int row) override;
    void ShowProbeHint(const std::string& hint) override;

    // Every call as "name" or "name:argument", in order.
    std::vector<std::string> Events() const;
    // The arguments of the calls with this name, in order.
    std::vector<std::string> EventsNamed(const std::string& name) const;
    void ClearEvents();

    const PowerTable& Table() const { return *m_table; }
    bool StatusLineShown() const { return m_statusShown; }
    bool ProgressShown() const { return m_progressShown; }
    const std::string& StatusText() const { return m_statusText; }

  private:
    void Record(const std::string& name, const std::string& argument = {});

    mutable std::mutex m_mutex;
    std::vector<std::string> m_events;
    std::unique_ptr<PowerTable> m_table;
    bool m_statusShown = false;
    bool m_progressShown = false;
    std::string m_statusText;
};
