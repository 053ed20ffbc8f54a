// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-cli upload-power [--csv FILE] [--pdf FILE]: the optical power page's upload, then its
// Save and its Print to a PDF, on the console.

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_check.h"
#include "cli/cli_commands.h"
#include "cli/cli_console_port.h"
#include "cli/cli_interrupt.h"
#include "cli/cli_library.h"
#include "cli/cli_upload_targets.h"
#include "link/meter_discovery.h"
#include "link/meter_link.h"
#include "power/power_csv.h"
#include "power/power_entry.h"
#include "power/power_record.h"
#include "power/power_report.h"
#include "power/power_table.h"
#include "power/power_upload.h"

namespace {

// The optical power page on the console: the rows it is handed, kept as the page keeps them.
class ConsoleUploadPort : public ConsoleJobPort<PowerUploadPort> {
  public:
    explicit ConsoleUploadPort(CliVerbosity verbosity)
        : ConsoleJobPort(QCoreApplication::translate("CliUploadPower", "record %1 of %2"),
                         verbosity),
          m_table(std::make_unique<PowerTable>()) {}

    void ClearTable() override { m_table->Clear(); }
    void SetRecordCount(int count) override {
        m_table->recordCount = count;
        PrintNote(ConsoleText(QCoreApplication::translate(
            "CliUploadPower", "%n records in the meter", nullptr, count)));
    }
    void StoreRow(int row, const PowerRow& texts) override {
        m_table->SetRow(row, texts);
        ++m_rowsStored;
    }
    void StoreRecordBytes(int row, const uint8_t* record) override {
        if (row >= 0 && row < POWER_ROWS) {
            m_records[row] = QByteArray(reinterpret_cast<const char*>(record), POWER_RECORD_BYTES);
        }
    }
    void RefreshGrid() override {}
    void SetGridScrollPos(int) override {}

    const PowerTable& Table() const { return *m_table; }
    int RowsStored() const { return m_rowsStored; }
    const PowerRawRecords& Records() const { return m_records; }

  private:
    std::unique_ptr<PowerTable> m_table;
    PowerRawRecords m_records;
    int m_rowsStored = 0;
};

}  // namespace

int RunUploadPowerCommand(const CommandOptions& options, const SerialPortLister& ports,
                          const LinkTracePtr& trace, CliVerbosity verbosity) {
    int status = 0;
    const bool judged = AsksForCheck(options);
    const std::optional<UploadTargets> targets =
        ReadUploadTargets("upload-power", options, &status, judged);
    if (!targets) {
        return status;
    }
    // The limits read and the verdicts' file checked before the meter is asked for anything.
    std::optional<CheckPlan> plan;
    if (judged) {
        plan = ReadCheckPlan("upload-power", options, "", &status);
        if (!plan) {
            return status;
        }
    }
    MeterLink link;
    link.SetTrace(trace);
    ConsoleUploadPort port(verbosity);
    PowerUploadResult result = PowerUploadResult::MeterNotFound;
    const int stoppedBy =
        port.RunStoppableJob(link, [&] { result = UploadPowerRecords(link, ports, port); });
    const std::string portPath = link.PortPath();
    link.ClosePort();

    // The rows read so far, as the page's Save and Print would write them after an interrupted
    // upload; nothing at all when no record came (meter not found, count unanswered, no data,
    // index failed).
    const PowerTable& table = port.Table();
    const CellTextFn cellText = [&table](int column, int row) {
        return table.CellText(column, row);
    };
    const bool complete = result == PowerUploadResult::Success;
    const UploadEnd end{
        complete || port.RowsStored() > 0, complete, stoppedBy,
        ConsoleText(QCoreApplication::translate("CliUploadPower", "the %n records read so far",
                                                nullptr, port.RowsStored())),
        ConsoleText(QCoreApplication::translate("CliUploadPower", "any record"))};
    const std::function<std::string()> csvBytes = [&] {
        return FormatPowerCsv(cellText, table.recordCount);
    };
    status = FinishUpload(*targets, end, csvBytes, PowerReportSource(table.recordCount, cellText),
                          verbosity);
    if (end.readSomething) {
        LibraryEntry entry = PowerTableEntry(table, port.RowsStored(), port.Records());
        entry.source = QString::fromStdString(portPath);
        entry.end = UploadEntryEnd(complete, stoppedBy);
        StoreUploadEntry(std::move(entry), portPath, verbosity, &targets->header);
    }
    // What a complete upload read is judged; a broken one has already failed.
    if (status != 0 || !plan) {
        return status;
    }
    return RunCheck(*plan, cellText, table.RowCount(), verbosity);
}
