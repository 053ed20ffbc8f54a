// lumaro-cli upload-power [--csv FILE] [--pdf FILE]: the window's upload, then its Save and its
// Print to a PDF, on the console.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
#include "cli/cli_console_port.h"
#include "cli/cli_interrupt.h"
#include "cli/cli_options.h"
#include "cli/cli_report_pdf.h"
#include "csv/safe_save.h"
#include "link/meter_link.h"
#include "power/power_csv.h"
#include "power/power_table.h"
#include "power/power_upload.h"
#include "report/power_report.h"

namespace {

constexpr const char* CLI_CSV_OPTION = "--csv";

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

// "a.csv", "a.pdf" or "a.csv and a.pdf" (or "or"), for the lines that tell what became of them.
std::string JoinTargets(const std::string& csvPath, const std::string& pdfPath,
                        const char* conjunction) {
    if (csvPath.empty() || pdfPath.empty()) {
        return csvPath + pdfPath;
    }
    return csvPath + " " + conjunction + " " + pdfPath;
}

}  // namespace

int RunUploadPowerCommand(const std::vector<std::string>& args, const SerialPortLister& ports) {
    std::vector<std::string> known = ReportOptionNames();
    known.push_back(CLI_CSV_OPTION);
    const CommandOptions options = ParseCommandOptions(args, known);
    const std::string csvPath = options.Value(CLI_CSV_OPTION);
    const std::string pdfPath = options.Value(CLI_PDF_OPTION);
    const bool emptyName = (options.Has(CLI_CSV_OPTION) && csvPath.empty()) ||
                           (options.Has(CLI_PDF_OPTION) && pdfPath.empty());
    if (!options.error.empty() || emptyName || (csvPath.empty() && pdfPath.empty())) {
        if (!options.error.empty()) {
            PrintCliLine("upload-power: " + options.error);
        }
        PrintCliLine("upload-power needs --csv FILE or --pdf FILE, or both");
        return 2;
    }
    if (!csvPath.empty() && !pdfPath.empty() && NameSameFile(csvPath, pdfPath)) {
        PrintCliLine("upload-power: --csv and --pdf name the same file");
        return 2;
    }
    // A file that could not be written must be known before a long upload, not after it.
    if (!csvPath.empty()) {
        if (const std::string problem = CsvSaveTargetProblem(csvPath); !problem.empty()) {
            PrintCliLine(problem);
            return 1;
        }
    }
    if (!pdfPath.empty()) {
        if (const std::string problem = PdfTargetProblem(pdfPath); !problem.empty()) {
            PrintCliLine(problem);
            return 1;
        }
    }

    CMeterLink link;
    CConsoleUploadPort port;
    PowerUploadResult result = PowerUploadResult::MeterNotFound;
    const int stoppedBy = RunStoppable([&] { result = UploadPowerRecords(link, ports, port); },
                                       [&] {
                                           port.Stop();
                                           link.Interrupt();
                                       });
    link.ClosePort();

    // Nothing read (meter not found, count unanswered, no data, index failed): older files at
    // the paths are worth more than empty ones.
    if (result != PowerUploadResult::Success && port.RowsStored() == 0) {
        if (stoppedBy != 0) {
            PrintCliLine("stopped before any record was read; nothing was written to " +
                         JoinTargets(csvPath, pdfPath, "or"));
            return ExitStatusForSignal(stoppedBy);
        }
        return 1;
    }

    // The rows read so far, as the page's Save and Print would write them after an interrupted
    // upload.
    const PowerTable& table = port.Table();
    const PowerCellTextFn cellText = [&table](int column, int row) {
        return table.CellText(column, row);
    };
    bool written = true;
    if (!csvPath.empty()) {
        const CsvSaveResult saved =
            SaveCsvFile(csvPath, FormatPowerCsv(cellText, table.recordCount));
        if (saved != CsvSaveResult::Ok) {
            PrintCliLine(CsvSaveMessage(saved));
            written = false;
        }
    }
    if (!pdfPath.empty()) {
        written = WriteCliReportPdf(pdfPath, PowerReportSource(table.recordCount, cellText),
                                    ReportHeaderFromOptions(options)) &&
                  written;
    }
    if (!written) {
        return 1;
    }
    if (stoppedBy != 0) {
        PrintCliLine("stopped; the " + std::to_string(port.RowsStored()) +
                     " records read so far are saved in " + JoinTargets(csvPath, pdfPath, "and"));
        return ExitStatusForSignal(stoppedBy);
    }
    return result == PowerUploadResult::Success ? 0 : 1;
}
