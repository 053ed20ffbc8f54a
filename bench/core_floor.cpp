// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-core-floor: the floor lumaro-cli's commands that draw nothing are measured against, a
// program of Qt Core alone (and the link's serial port listing).
//   lumaro-core-floor --version             prints a version line
//   lumaro-core-floor upload PORT FILE      uploads the power records from the meter on PORT
//                                           and saves them to FILE as CSV, as upload-power does

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "bench/bench.h"
#include "link/meter_discovery.h"
#include "link/meter_link.h"
#include "power/power_csv.h"
#include "power/power_table.h"
#include "power/power_upload.h"

namespace {

class TablePort : public SilentJobPort<PowerUploadPort> {
  public:
    void ClearTable() override { m_table->Clear(); }
    void SetRecordCount(int count) override { m_table->recordCount = count; }
    void StoreRow(int row, const PowerRow& texts) override { m_table->SetRow(row, texts); }
    void RefreshGrid() override {}
    void SetGridScrollPos(int) override {}

    std::unique_ptr<PowerTable> m_table = std::make_unique<PowerTable>();
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("lumaro-core-floor %s\n", qVersion());
        return 0;
    }
    if (argc != 4 || std::strcmp(argv[1], "upload") != 0) {
        return 2;
    }
    MeterLink link;
    TablePort port;
    if (UploadPowerRecords(link, FixedSerialPorts({argv[2]}), port) != PowerUploadResult::Success) {
        return 1;
    }
    link.ClosePort();
    const PowerTable& table = *port.m_table;
    std::ofstream(argv[3], std::ios::binary) << FormatPowerCsv(
        [&](int column, int row) { return table.CellText(column, row); }, table.recordCount);
    return 0;
}
