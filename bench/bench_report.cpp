// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The report at full size: a 900-record power table saved as the page saves it, read back with
// the table file reader and written to PDF as `lumaro-cli report` will (17 A4 pages), against a
// floor: a bare QPdfWriter of the same page size and resolution writing the same rows as plain
// text, a line a row, as many rows a page. The two run in pairs (after one unmeasured run of
// each, which sets up the fonts); the ratio's median and range. Then the report's first page
// drawn on a preview-like device (the printer page as an image at screen resolution).

#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "bench/bench_child.h"
#include "csv/table_csv_reader.h"
#include "power/power_csv.h"
#include "power/power_record.h"
#include "power/power_report.h"
#include "power/power_table.h"
#include "report/device_figures.h"
#include "report/painter_canvas.h"
#include "report/report_date.h"
#include "report/report_page.h"
#include "report/report_pdf.h"
#include "sim/meter_image.h"

namespace {

constexpr double BENCH_PDF_TARGET = 1.5;
constexpr int BENCH_PDF_RUNS = 5;
constexpr int BENCH_PREVIEW_DPI = 96;
constexpr int BENCH_PREVIEW_RUNS = 20;
constexpr double METRES_PER_INCH = 0.0254;

using BenchClock = std::chrono::steady_clock;

double MsSince(BenchClock::time_point start) {
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

// The file read back is a power table.
constexpr const TableCsvFormat* POWER_FORMAT_ONLY[] = {&POWER_CSV_FORMAT};

const ReportHeader BENCH_HEADER{"ACME Fibre Networks", "J. Smith", "Cabinet 12, feeder 3"};

// The floor: the same rows, their cells' texts side by side, as plain lines of text on as many
// pages; the time it took.
double WriteBarePdf(const std::string& path, const ReportSource& source, int pages) {
    const auto start = BenchClock::now();
    QPdfWriter writer(QString::fromStdString(path));
    writer.setResolution(REPORT_PDF_DPI);
    writer.setPageLayout(ReportPdfPageLayout());
    QPainter painter(&writer);
    const int columns = static_cast<int>(source.layout->columns.size());
    const int rowsPerPage = (source.rowCount + pages - 1) / pages;
    const int lineHeight = writer.height() / (rowsPerPage + 2);
    const int columnWidth = writer.width() / columns;
    for (int row = 0; row < source.rowCount; ++row) {
        if (row > 0 && row % rowsPerPage == 0) {
            writer.newPage();
        }
        const int y = (row % rowsPerPage + 1) * lineHeight;
        for (int column = 0; column < columns; ++column) {
            painter.drawText(column * columnWidth, y,
                             QString::fromStdString(source.cellText(column, row)));
        }
    }
    painter.end();
    return MsSince(start);
}

}  // namespace

void FillBenchFullMemory(const std::function<float(int row)>& dbm, PowerTable& table,
                         PowerRawRecords* raw) {
    table.recordCount = RECORD_SLOTS;
    for (int row = 0; row < RECORD_SLOTS; ++row) {
        const float mw = std::pow(10.0f, dbm(row) / 10.0f);
        const float ref = std::pow(10.0f, -0.1f * static_cast<float>(row % 7));
        const PowerRecordBytes record =
            MakePowerRecord(static_cast<uint8_t>(row % 2), static_cast<uint8_t>(row % 3 == 0),
                            {mw, mw * 2, mw / 2}, {ref, ref, ref});
        DecodePowerRecord(record.data(), row, table);
        if (raw != nullptr) {
            (*raw)[static_cast<size_t>(row)] =
                QByteArray(reinterpret_cast<const char*>(record.data()), POWER_RECORD_BYTES);
        }
    }
}

std::string BenchFullMemoryPowerCsv() {
    auto table = std::make_unique<PowerTable>();
    FillBenchFullMemory([](int row) { return -45.0f + static_cast<float>(row % 51); }, *table,
                        nullptr);
    return FormatPowerCsv([&](int c, int r) { return table->CellText(c, r); }, table->recordCount);
}

bool RunReportBench() {
    QTemporaryDir dir;
    const std::string csvPath = dir.filePath("power.csv").toStdString();
    const std::string pdfPath = dir.filePath("power.pdf").toStdString();
    std::ofstream(csvPath, std::ios::binary) << BenchFullMemoryPowerCsv();

    auto start = BenchClock::now();
    const TableCsvReadResult read = ReadTableCsv(csvPath, POWER_FORMAT_ONLY);
    const double readMs = MsSince(start);
    if (!read.table) {
        std::printf("report   csv refused: %s\n", DescribeTableCsvError(read.error).c_str());
        return false;
    }
    const TableCsv& table = *read.table;
    const ReportSource source = PowerReportSource(
        table.RowCount(), [&](int column, int row) { return table.CellText(column, row); });
    std::printf("report   csv read     %4d rows %8.2f ms\n", table.RowCount(), readMs);

    const std::string floorPath = dir.filePath("floor.pdf").toStdString();
    auto writeReport = [&](int* pages) {
        const auto begin = BenchClock::now();
        const ReportPdfOutcome outcome =
            WriteReportPdf(pdfPath, source, BENCH_HEADER, ReportDateText());
        BenchInjectDelay();
        *pages = outcome.result == ReportPdfResult::Ok ? outcome.pages : 0;
        if (outcome.result != ReportPdfResult::Ok) {
            std::printf("report   pdf failed: %s\n", ReportPdfMessage(outcome.result));
        }
        return MsSince(begin);
    };
    // The first write in a process also sets up the fonts, as a command-line run does once.
    int pages = 0;
    const double firstMs = writeReport(&pages);
    if (pages == 0) {
        return false;
    }
    const double floorFirstMs = WriteBarePdf(floorPath, source, pages);
    std::vector<double> reportMs, floorMs, ratios;
    for (int run = 0; run < BENCH_PDF_RUNS; ++run) {
        floorMs.push_back(WriteBarePdf(floorPath, source, pages));
        int runPages = 0;
        reportMs.push_back(writeReport(&runPages));
        if (runPages != pages) {
            return false;
        }
        ratios.push_back(reportMs.back() / floorMs.back());
    }
    const Spread ratio = SpreadOf(ratios);
    const bool met = ratio.median <= BENCH_PDF_TARGET;
    std::printf("report   pdf first    %4d pages %8.1f ms (the bare PDF's first %.1f ms)\n", pages,
                firstMs, floorFirstMs);
    std::printf(
        "report   pdf          %4d pages %8.1f ms %8.1f pages/s against a bare PDF of the rows'"
        " text %.1f ms: ratio %.2f (%.2f-%.2f) to %.1f target%s\n",
        pages, SpreadOf(reportMs).median, pages * 1000.0 / SpreadOf(reportMs).median,
        SpreadOf(floorMs).median, ratio.median, ratio.low, ratio.high, BENCH_PDF_TARGET,
        met ? "" : "  MISSED");

    const ReportDeviceFigures figures =
        PageLayoutFigures(ReportPdfPageLayout(), BENCH_PREVIEW_DPI, BENCH_PREVIEW_DPI);
    const ReportFrame frame = ComputeReportFrame(figures);
    const int pageCount = ReportJobPageCount(frame, source);
    QImage image(figures.widthPx, figures.heightPx, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(BENCH_PREVIEW_DPI / METRES_PER_INCH));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    start = BenchClock::now();
    for (int run = 0; run < BENCH_PREVIEW_RUNS; ++run) {
        image.fill(Qt::white);
        QPainter painter(&image);
        PainterCanvas canvas(painter, figures.dpiY);
        DrawReportPage(canvas, frame, source, {1, pageCount, BENCH_HEADER, ReportDateText()});
    }
    const double previewMs = MsSince(start) / BENCH_PREVIEW_RUNS;
    std::printf("report   preview p.1  %dx%d at %d dpi %8.2f ms %8.1f pages/s\n", figures.widthPx,
                figures.heightPx, BENCH_PREVIEW_DPI, previewMs, 1000.0 / previewMs);
    return met;
}
