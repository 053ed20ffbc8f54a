// lumaro-cli upload-power --csv FILE: the window's upload and Save, on the console.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
#include "cli/cli_console_port.h"
#include "cli/cli_interrupt.h"
#include "csv/safe_save.h"
#include "link/meter_link.h"
#include "power/power_csv.h"
#include "power/power_table.h"
#include "power/power_upload.h"

namespace {

// The optical power page on the console: the rows it is handed, kept as the page keeps them.
class CConsoleUploadPort : public CConsolePagePort<CPowerUploadPort> {
  public:
    CConsoleUploadPort() : CConsolePagePort("record"), m_table(std::make_unique<PowerTable>()) {}

    void ClearTable() override { m_table->Clear(); }
    void SetRecordCount(int count) override {
        m_table->recordCount = count;
        PrintLine(std::to_string(count) + " records in the meter");
    }
    void StoreRow(int row, const PowerRow& texts) override {
        m_table->SetRow(row, texts);
        ++m_nRowsStored;
    }
    void RefreshGrid() override {}
    void SetGridScrollPos(int) override {}

    const PowerTable& Table() const { return *m_table; }
    int RowsStored() const { return m_nRowsStored; }

  private:
    std::unique_ptr<PowerTable> m_table;
    int m_nRowsStored = 0;
};

}  // namespace

int RunUploadPowerCommand(const std::vector<std::string>& args, const SerialPortLister& ports,
                          const LinkTracePtr& trace) {
    if (args.size() != 2 || args[0] != "--csv" || args[1].empty()) {
        std::fprintf(stderr, "lumaro-cli: upload-power needs --csv FILE\n");
        return 2;
    }
    const std::string& csvPath = args[1];
    // A file that could not be saved must be known before a long upload, not after it.
    if (const std::string problem = CsvSaveTargetProblem(csvPath); !problem.empty()) {
        PrintCliLine(problem);
        return 1;
    }

    CMeterLink link;
    link.SetTrace(trace);
    CConsoleUploadPort port;
    PowerUploadResult result = PowerUploadResult::MeterNotFound;
    const int stoppedBy = RunStoppable([&] { result = UploadPowerRecords(link, ports, port); },
                                       [&] {
                                           port.Stop();
                                           link.Interrupt();
                                       });
    link.ClosePort();

    // Nothing read (meter not found, count unanswered, no data, index failed): an older file at
    // the path is worth more than an empty one.
    if (result != PowerUploadResult::Success && port.RowsStored() == 0) {
        if (stoppedBy != 0) {
            PrintCliLine("stopped before any record was read; " + csvPath + " was left as it was");
            return ExitStatusForSignal(stoppedBy);
        }
        return 1;
    }

    // The rows read so far, as the page's Save would write them after an interrupted upload.
    const PowerTable& table = port.Table();
    const std::string bytes = FormatPowerCsv(
        [&table](int column, int row) { return table.CellText(column, row); }, table.recordCount);
    const CsvSaveResult saved = SaveCsvFile(csvPath, bytes);
    if (saved != CsvSaveResult::Ok) {
        PrintCliLine(CsvSaveMessage(saved));
        return 1;
    }
    if (stoppedBy != 0) {
        PrintCliLine("stopped; the " + std::to_string(port.RowsStored()) +
                     " records read so far are saved in " + csvPath);
        return ExitStatusForSignal(stoppedBy);
    }
    return result == PowerUploadResult::Success ? 0 : 1;
}
