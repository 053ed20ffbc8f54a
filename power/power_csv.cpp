#include "power/power_csv.h"

#include <algorithm>

#include "csv/table_csv_formats.h"
#include "csv/table_csv_writer.h"
#include "power/power_table.h"

namespace {

const std::vector<std::string> POWER_CSV_HEADER = {JoinCsvFields(POWER_CSV_WAVELENGTHS),
                                                   JoinCsvFields(POWER_CSV_FIELDS)};

}  // namespace

std::string ProposedPowerCsvName(int year, int month, int day) {
    return ProposedCsvName("Optical Power data", year, month, day);
}

std::string FormatPowerCsv(const PowerCellTextFn& cellText, int recordCount) {
    return FormatTableCsv(POWER_CSV_HEADER, std::clamp(recordCount, 0, POWER_ROWS), POWER_COLUMNS,
                          cellText);
}
