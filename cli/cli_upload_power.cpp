// lumaro-cli upload-power [--csv FILE] [--pdf FILE]: the window's upload, then its Save and its
// Print to a PDF, on the console.

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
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

constexpr int CLI_PROGRESS_STEPS = 10;  // plain progress lines when stderr is not a terminal
constexpr const char* CLI_CSV_OPTION = "--csv";

// Shows what the page would show: messages, status-line texts and hints as lines on stderr, the
// progress bar as a line that updates in place on a terminal.
class CConsoleUploadPort : public CPowerUploadPort {
  public:
    CConsoleUploadPort()
        : m_table(std::make_unique<PowerTable>()), m_interactive(::isatty(STDERR_FILENO) == 1) {}

    void ShowStatusLine(bool show) override {
        if (show && !m_statusText.empty()) {
            PrintLine(m_statusText);
        }
    }
    void SetStatusText(const std::string& text) override { m_statusText = text; }
    void ShowProgress(bool show) override {
        if (!show && m_progressLineOpen) {
            std::fputc('\n', stderr);
            m_progressLineOpen = false;
        }
    }
    void SetProgressRange(int lower, int upper) override {
        m_lower = lower;
        m_upper = upper;
        m_lastStep = -1;
    }
    void SetProgressPos(int pos) override {
        const int span = m_upper - m_lower;
        const int done = pos - m_lower;
        if (m_interactive) {
            std::fprintf(stderr, "\rlumaro-cli: record %d of %d", done, span);
            m_progressLineOpen = true;
        } else {
            const int step = span > 0 ? done * CLI_PROGRESS_STEPS / span : CLI_PROGRESS_STEPS;
            if (step != m_lastStep) {
                std::fprintf(stderr, "lumaro-cli: record %d of %d\n", done, span);
                m_lastStep = step;
            }
        }
        std::fflush(stderr);
    }
    // Once the user stopped the upload, the failure messages it runs into are not the meter's
    // fault and are not shown.
    void ShowMessage(const std::string& text) override {
        if (!m_bStopped) {
            PrintLine(text);
        }
    }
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
    void ShowProbeHint(const std::string& hint) override {
        if (!hint.empty()) {
            PrintLine(hint);
        }
    }

    const PowerTable& Table() const { return *m_table; }
    int RowsStored() const { return m_nRowsStored; }
    // From the signal-waiting thread.
    void Stop() { m_bStopped = 1; }

  private:
    void PrintLine(const std::string& text) {
        if (m_bStopped) {
            return;
        }
        if (m_progressLineOpen) {
            std::fputc('\n', stderr);
            m_progressLineOpen = false;
        }
        std::fprintf(stderr, "lumaro-cli: %s\n", text.c_str());
        std::fflush(stderr);
    }

    std::unique_ptr<PowerTable> m_table;
    const bool m_interactive;
    bool m_progressLineOpen = false;
    std::string m_statusText;
    int m_lower = 0;
    int m_upper = 0;
    int m_lastStep = -1;
    int m_nRowsStored = 0;
    std::atomic<int> m_bStopped{0};
};

void PrintMessage(const std::string& text) {
    std::fprintf(stderr, "lumaro-cli: %s\n", text.c_str());
}

// "a.csv", "a.pdf" or "a.csv and a.pdf" (or "or"), for the lines that tell what became of them.
std::string JoinTargets(const std::string& csvPath, const std::string& pdfPath,
                        const char* conjunction) {
    if (csvPath.empty() || pdfPath.empty()) {
        return csvPath + pdfPath;
    }
    return csvPath + " " + conjunction + " " + pdfPath;
}

}  // namespace

int RunUploadPowerCommand(const std::vector<std::string>& args) {
    std::vector<std::string> known = ReportOptionNames();
    known.push_back(CLI_CSV_OPTION);
    const CommandOptions options = ParseCommandOptions(args, known);
    const std::string csvPath = options.Value(CLI_CSV_OPTION);
    const std::string pdfPath = options.Value(CLI_PDF_OPTION);
    const bool emptyName = (options.Has(CLI_CSV_OPTION) && csvPath.empty()) ||
                           (options.Has(CLI_PDF_OPTION) && pdfPath.empty());
    if (!options.error.empty() || emptyName || (csvPath.empty() && pdfPath.empty())) {
        if (!options.error.empty()) {
            PrintMessage("upload-power: " + options.error);
        }
        PrintMessage("upload-power needs --csv FILE or --pdf FILE, or both");
        return 2;
    }
    if (!csvPath.empty() && !pdfPath.empty() && NameSameFile(csvPath, pdfPath)) {
        PrintMessage("upload-power: --csv and --pdf name the same file");
        return 2;
    }
    // A file that could not be written must be known before a long upload, not after it.
    if (!csvPath.empty()) {
        if (const std::string problem = CsvSaveTargetProblem(csvPath); !problem.empty()) {
            PrintMessage(problem);
            return 1;
        }
    }
    if (!pdfPath.empty()) {
        if (const std::string problem = PdfTargetProblem(pdfPath); !problem.empty()) {
            PrintMessage(problem);
            return 1;
        }
    }

    CMeterLink link;
    CConsoleUploadPort port;
    PowerUploadResult result = PowerUploadResult::MeterNotFound;
    const int stoppedBy = RunStoppable([&] { result = UploadPowerRecords(link, port); },
                                       [&] {
                                           port.Stop();
                                           link.Interrupt();
                                       });
    link.ClosePort();

    // Nothing read (meter not found, count unanswered, no data, index failed): older files at
    // the paths are worth more than empty ones.
    if (result != PowerUploadResult::Success && port.RowsStored() == 0) {
        if (stoppedBy != 0) {
            PrintMessage("stopped before any record was read; nothing was written to " +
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
            PrintMessage(CsvSaveMessage(saved));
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
        PrintMessage("stopped; the " + std::to_string(port.RowsStored()) +
                     " records read so far are saved in " + JoinTargets(csvPath, pdfPath, "and"));
        return ExitStatusForSignal(stoppedBy);
    }
    return result == PowerUploadResult::Success ? 0 : 1;
}
