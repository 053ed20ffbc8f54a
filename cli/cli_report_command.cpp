// lumaro-cli report --csv FILE --pdf OUT: the report of a table that either page saved, printed
// to a PDF later and without the meter.

#include <string>
#include <vector>

#include "cli/cli_commands.h"
#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "cli/cli_report_pdf.h"
#include "csv/safe_save.h"
#include "csv/table_csv_reader.h"
#include "report/power_report.h"
#include "report/threshold_report.h"

int RunReportCommand(const std::vector<std::string>& args) {
    std::vector<std::string> known = ReportOptionNames();
    known.push_back(CLI_CSV_OPTION);
    const CommandOptions options = ParseCommandOptions(args, known);
    if (!options.error.empty()) {
        PrintCliLine("report: " + options.error);
        return 2;
    }
    const std::string csvPath = options.Value(CLI_CSV_OPTION);
    const std::string pdfPath = options.Value(CLI_PDF_OPTION);
    if (csvPath.empty() || pdfPath.empty()) {
        PrintCliLine("report needs --csv FILE and --pdf FILE");
        return 2;
    }
    if (NameSameFile(csvPath, pdfPath) || IsSameFile(csvPath, pdfPath)) {
        PrintCliLine("report: --csv and --pdf name the same file; the table would be lost");
        return 2;
    }
    if (const std::string problem = PdfTargetProblem(pdfPath); !problem.empty()) {
        PrintCliLine(problem);
        return 1;
    }

    const TableCsvReadResult read = ReadTableCsv(csvPath);
    if (!read.table) {
        PrintCliLine("Cannot make a report of " + csvPath + ": " +
                     DescribeTableCsvError(read.error));
        return 1;
    }
    const TableCsv& table = *read.table;
    auto cellText = [&table](int column, int row) { return table.CellText(column, row); };
    const ReportSource source = table.kind == TableCsvKind::Power
                                    ? PowerReportSource(table.RowCount(), cellText)
                                    : ThresholdReportSource(cellText);
    return WriteCliReportPdf(pdfPath, source, ReportHeaderFromOptions(options)) ? 0 : 1;
}
