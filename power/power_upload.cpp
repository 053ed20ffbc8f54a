// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "power/power_upload.h"

#include <QCoreApplication>
#include <algorithm>
#include <memory>

#include "job/job_steps.h"
#include "job/meter_exchange.h"
#include "link/meter_discovery.h"
#include "link/meter_frame.h"
#include "link/meter_link.h"
#include "power/power_record.h"

namespace {

// The grid is scrolled to the row just read once every this many rows, not after each one.
constexpr int GRID_SCROLL_STEP = 13;
// A count reply is usable once its two count bytes (8 and 9) are in.
constexpr int COUNT_REPLY_BYTES = FRAME_DATA + 2;

// One of the page's own texts (power_upload.h) in the language in use.
std::string PowerText(const char* text) {
    return QCoreApplication::translate("PowerUpload", text).toStdString();
}

// An index table entry once its slot has been read: the slot's address, never a sequence number.
uint32_t SlotAddress(int slot) {
    return RECORD_SLOT_BASE + RECORD_SLOT_SIZE * static_cast<uint32_t>(slot);
}

class PowerUpload {
  public:
    PowerUpload(MeterLink& link, const SerialPortLister& ports, PowerUploadPort& port)
        : m_link(link),
          m_ports(ports),
          m_port(port),
          m_exchange(link),
          m_table(std::make_unique<PowerTable>()) {}

    PowerUploadResult Run();

  private:
    // The record count's exchange.
    bool ExchangeCount();
    // One exchange whose reply must come whole and be the meter's answer to `command`.
    bool ExchangeData(const MeterFrame& request, uint8_t command);
    bool ReadIndex();
    PowerUploadResult ReadRecords();
    PowerUploadResult FailIndex();
    // Ends a transfer that lost the meter: the bar hidden, the message, the status line, the port
    // closed.
    PowerUploadResult FailTransfer(PowerUploadResult result);
    // Ends an upload the user stopped, quietly: the rows read so far stay.
    PowerUploadResult Stop();
    bool StopRequested() const { return m_port.StopRequested(); }

    MeterLink& m_link;
    const SerialPortLister& m_ports;
    PowerUploadPort& m_port;
    MeterExchange m_exchange;
    // Rows are decoded here first, so that a second record of the same sequence number keeps the
    // fields it does not write, then handed to the page whole.
    std::unique_ptr<PowerTable> m_table;
    std::array<uint8_t, INDEX_BYTES> m_rawIndex{};
    std::array<uint32_t, RECORD_SLOTS> m_index{};
    int m_recordCount = -1;  // until the meter told it
    int m_rowsRead = 0;
};

bool PowerUpload::ExchangeCount() {
    if (m_exchange.Send(BuildReadMemory(RECORD_COUNT_ADDRESS, READ_LENGTH_COUNT)) !=
        SendResult::Answered) {
        return false;
    }
    // The count's header is never checked, but its two bytes must have come: a reply cut short
    // before them would read as a smaller count and lose records silently.
    m_exchange.ReadReply(COUNT_REPLY_WAIT_MS);
    return m_exchange.CheckLength(COUNT_REPLY_BYTES) == ReplyVerdict::Accepted;
}

bool PowerUpload::ExchangeData(const MeterFrame& request, uint8_t command) {
    if (m_exchange.Send(request) != SendResult::Answered) {
        return false;
    }
    m_exchange.ReadReply(DATA_REPLY_WAIT_MS);
    return m_exchange.CheckData(command) == ReplyVerdict::Accepted;
}

PowerUploadResult PowerUpload::Run() {
    ClearStatusLine(m_port);

    if (!OpenMeterOrTell(m_link, m_ports, m_port)) {
        return StopRequested() ? Stop() : PowerUploadResult::MeterNotFound;
    }
    if (StopRequested()) {
        return Stop();
    }

    m_port.ClearTable();
    m_table->Clear();

    if (!ExchangeCount()) {
        if (StopRequested()) {
            return Stop();
        }
        EndFailedTransfer(m_link, m_port, TransferFailure::LinkKept);
        return PowerUploadResult::CountUnanswered;
    }
    m_recordCount = ReadU16(m_exchange.Reply().data() + FRAME_DATA);
    m_table->recordCount = m_recordCount;
    m_port.SetRecordCount(m_recordCount);

    if (m_recordCount == 0) {
        m_port.RefreshGrid();
        m_port.ShowMessage(PowerText(MSG_NO_DATA), MessageKind::Failure);
        return PowerUploadResult::NoData;
    }

    if (!ReadIndex()) {
        return StopRequested() ? Stop() : FailIndex();
    }
    return ReadRecords();
}

bool PowerUpload::ReadIndex() {
    m_port.SetStatusText(PowerText(STATUS_PREPARING), MessageKind::Note);
    m_port.ShowStatusLine(true);
    for (int block = 0; block < INDEX_BLOCKS; ++block) {
        if (StopRequested()) {
            return false;
        }
        const int offset = INDEX_BLOCK_BYTES * block;
        if (!ExchangeData(BuildReadIndexBlock(static_cast<uint16_t>(offset)),
                          CMD_READ_INDEX_BLOCK)) {
            return false;
        }
        std::copy_n(m_exchange.Reply().begin() + FRAME_DATA, INDEX_BLOCK_BYTES,
                    m_rawIndex.begin() + offset);
    }
    for (int slot = 0; slot < RECORD_SLOTS; ++slot) {
        m_index[slot] = ReadU16(m_rawIndex.data() + 2 * slot);
    }
    return true;
}

PowerUploadResult PowerUpload::ReadRecords() {
    ClearStatusLine(m_port);
    m_port.SetProgressRange(0, m_recordCount);
    m_port.SetProgressPos(0);
    m_port.ShowProgress(true);

    // Only sequence numbers below the slot count can match, so the scan stops there; rows past it
    // would stay empty anyway.
    const int rows = std::min(m_recordCount, RECORD_SLOTS);
    for (int n = 0; n < rows; ++n) {
        for (int slot = 0; slot < RECORD_SLOTS; ++slot) {
            if (m_index[slot] != static_cast<uint32_t>(n)) {
                continue;
            }
            const uint32_t address = SlotAddress(slot);
            m_index[slot] = address;
            if (StopRequested() ||
                !ExchangeData(BuildReadMemory(static_cast<uint16_t>(address), READ_LENGTH_RECORD),
                              CMD_READ_MEMORY)) {
                return StopRequested() ? Stop() : FailTransfer(PowerUploadResult::RecordFailed);
            }
            DecodePowerRecord(m_exchange.Reply().data() + FRAME_DATA, n, *m_table);
            m_port.StoreRecordBytes(n, m_exchange.Reply().data() + FRAME_DATA);
            m_port.StoreRow(n, m_table->Row(n));
            m_rowsRead = n + 1;
            m_port.SetProgressPos(n + 1);
            m_port.RefreshGrid();
            if (n % GRID_SCROLL_STEP == 0) {
                m_port.SetGridScrollPos(n);
            }
        }
    }

    m_port.ShowMessage(JobText(MSG_UPLOAD_DONE), MessageKind::Success);
    m_link.ClosePort();
    m_port.ShowProgress(false);
    return PowerUploadResult::Success;
}

PowerUploadResult PowerUpload::Stop() {
    // What was shown stays shown: the grid has every row stored so far.
    m_port.RefreshGrid();
    EndStoppedJob(m_link, m_port, PowerStoppedStatus(m_rowsRead, m_recordCount));
    return PowerUploadResult::Stopped;
}

PowerUploadResult PowerUpload::FailIndex() {
    ClearStatusLine(m_port);
    return FailTransfer(PowerUploadResult::IndexFailed);
}

PowerUploadResult PowerUpload::FailTransfer(PowerUploadResult result) {
    m_port.ShowProgress(false);
    EndFailedTransfer(m_link, m_port, TransferFailure::Interrupted);
    return result;
}

}  // namespace

std::string PowerStoppedStatus(int read, int count) {
    if (count < 0) {
        return PowerText(STATUS_STOPPED_NO_COUNT);
    }
    return QCoreApplication::translate("PowerUpload", STATUS_STOPPED_RECORDS, nullptr, count)
        .arg(read)
        .toStdString();
}

PowerUploadResult UploadPowerRecords(MeterLink& link, const SerialPortLister& ports,
                                     PowerUploadPort& port) {
    return PowerUpload(link, ports, port).Run();
}
