// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// UploadPowerRecords: copies every power record stored in the meter into the page's PowerTable.
// It runs on a worker thread; everything it does to the page goes through the port.

#include <QtGlobal>
#include <cstdint>
#include <string>

#include "job/job_port.h"
#include "job/job_texts.h"
#include "link/meter_discovery.h"
#include "power/power_table.h"

class MeterLink;

// The optical power page's controls and table as the upload sees them.
class PowerUploadPort : public JobPort {
  public:
    virtual void ClearTable() = 0;
    // The count the meter reported: into the table and, as "%d", into the hidden count label.
    virtual void SetRecordCount(int count) = 0;
    // A finished row; the page's table takes it whole.
    virtual void StoreRow(int row, const PowerRow& texts) = 0;
    // The record's POWER_RECORD_BYTES bytes as the meter sent them, before its row is stored;
    // for a port that keeps them (the results library).
    virtual void StoreRecordBytes(int /*row*/, const uint8_t* /*record*/) {}
    // Recompute the grid's scroll ranges and visible area and repaint it.
    virtual void RefreshGrid() = 0;
    virtual void SetGridScrollPos(int row) = 0;
};

// The optical power page's own texts; the ones every job shows are in job/job_texts.h. The
// worker posts them translated (context "PowerUpload").
inline constexpr const char* MSG_NO_DATA = QT_TRANSLATE_NOOP("PowerUpload", "No Data");
inline constexpr const char* STATUS_PREPARING =
    QT_TRANSLATE_NOOP("PowerUpload", "Data preparing……");

// The status line after the user stopped an upload, translated: records read and the count
// (%1 of %n), or none at all before the count came.
inline constexpr const char* STATUS_STOPPED_RECORDS =
    QT_TRANSLATE_N_NOOP("PowerUpload", "Upload stopped: %1 of %n records read");
inline constexpr const char* STATUS_STOPPED_NO_COUNT =
    QT_TRANSLATE_NOOP("PowerUpload", "Upload stopped: no records read");
std::string PowerStoppedStatus(int read, int count);

// Wait limits for reading replies.
constexpr int COUNT_REPLY_WAIT_MS = 200;
constexpr int DATA_REPLY_WAIT_MS = 100;

enum class PowerUploadResult {
    Success,
    MeterNotFound,
    CountUnanswered,
    NoData,
    IndexFailed,
    RecordFailed,
    Stopped,  // the user stopped it; the rows read so far stay
};

// ports: where to look for the meter when the link is not open yet.
PowerUploadResult UploadPowerRecords(MeterLink& link, const SerialPortLister& ports,
                                     PowerUploadPort& port);
