// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The optical power page as the upload worker sees it: every call is queued to the page on the
// GUI thread, in the order the worker makes them; ShowMessage waits until the user has closed the
// box. When the page goes away mid-upload its queue is abandoned and the worker unwinds. The
// worker's result reaches the page through the job runner, not through the port.

#include "page/queued_page_port.h"
#include "power/power_page.h"
#include "power/power_record.h"
#include "power/power_upload.h"

class QueuedPowerPort : public QueuedPagePort<PowerUploadPort, PowerPage> {
  public:
    using QueuedPagePort::QueuedPagePort;

    void ClearTable() override {
        PostToPage([](PowerPage& page) { page.ClearTable(); });
    }
    void SetRecordCount(int count) override {
        PostToPage([count](PowerPage& page) { page.SetRecordCount(count); });
    }
    void StoreRecordBytes(int row, const uint8_t* record) override {
        const QByteArray bytes(reinterpret_cast<const char*>(record), POWER_RECORD_BYTES);
        PostToPage([row, bytes](PowerPage& page) { page.StoreRecordBytes(row, bytes); });
    }
    void StoreRow(int row, const PowerRow& texts) override {
        PostToPage([row, texts](PowerPage& page) { page.StoreRow(row, texts); });
    }
    void RefreshGrid() override {
        PostToPage([](PowerPage& page) { page.RefreshGrid(); });
    }
    void SetGridScrollPos(int row) override {
        PostToPage([row](PowerPage& page) { page.SetGridScrollPos(row); });
    }
};
