#include "threshold/threshold_csv.h"

#include "csv/table_csv_formats.h"
#include "csv/table_csv_writer.h"

namespace {

const std::vector<std::string> THRESHOLD_CSV_HEADER = {JoinCsvFields(THRESHOLD_CSV_WAVELENGTHS),
                                                       JoinCsvFields(THRESHOLD_CSV_FIELDS)};

}  // namespace

std::string ProposedThresholdCsvName(int year, int month, int day) {
    return ProposedCsvName("Threshold data", year, month, day);
}

std::string FormatThresholdCsv(const ThresholdCellTextFn& cellText) {
    return FormatTableCsv(
        THRESHOLD_CSV_HEADER, THRESHOLD_ROWS, THRESHOLD_COLUMNS, [&cellText](int column, int row) {
            const std::string text = cellText(column, row);
            return column == THRESHOLD_COL_NUMBER ? text
                                                  : text + std::string(THRESHOLD_CSV_LIMIT_UNIT);
        });
}
