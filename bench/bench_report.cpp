// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The report at full size: a 900-record power table saved as the page saves it, read back with
// the table file reader and written to PDF as `lumaro-cli report` will (17 A4 pages), then its
// first page drawn on a preview-like device (the printer page as an image at screen resolution).
// Each with its time and pages per second; the PDF should take well under a second.

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "bench/bench.h"
#include "csv/table_csv_reader.h"
#include "power/power_csv.h"
#include "power/power_record.h"
#include "power/power_table.h"
#include "report/device_figures.h"
#include "report/painter_canvas.h"
#include "report/power_report.h"
#include "report/report_date.h"
#include "report/report_page.h"
#include "report/report_pdf.h"
#include "sim/meter_image.h"

namespace {

constexpr double BENCH_PDF_TARGET_MS = 500.0;
constexpr int BENCH_PREVIEW_DPI = 96;
constexpr int BENCH_PREVIEW_RUNS = 20;
constexpr double METRES_PER_INCH = 0.0254;

using BenchClock = std::chrono::steady_clock;

double MsSince(BenchClock::time_point start) {
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

// What a day on site gives: levels from -45 to +5 dBm, references on every other record, both
// modes, and the odd reading past the display limits.
std::string FullMemoryCsv() {
    auto table = std::make_unique<PowerTable>();
    table->recordCount = RECORD_SLOTS;
    for (int row = 0; row < RECORD_SLOTS; ++row) {
        const float dbm = -45.0f + static_cast<float>(row % 51);
        const float mw = std::pow(10.0f, dbm / 10.0f);
        const float ref = std::pow(10.0f, -0.1f * static_cast<float>(row % 7));
        const PowerRecordBytes record =
            MakePowerRecord(static_cast<uint8_t>(row % 2), static_cast<uint8_t>(row % 3 == 0),
                            {mw, mw * 2, mw / 2}, {ref, ref, ref});
        DecodePowerRecord(record.data(), row, *table);
    }
    return FormatPowerCsv([&](int c, int r) { return table->CellText(c, r); }, table->recordCount);
}

// The file read back is a power table.
constexpr const TableCsvFormat* POWER_FORMAT_ONLY[] = {&POWER_CSV_FORMAT};

const ReportHeader BENCH_HEADER{"ACME Fibre Networks", "J. Smith", "Cabinet 12, feeder 3"};

}  // namespace

bool RunReportBench() {
    QTemporaryDir dir;
    const std::string csvPath = dir.filePath("power.csv").toStdString();
    const std::string pdfPath = dir.filePath("power.pdf").toStdString();
    std::ofstream(csvPath, std::ios::binary) << FullMemoryCsv();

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

    // The first write in a process also sets up the fonts, as a command-line run does once.
    bool met = true;
    for (const char* run : {"pdf first", "pdf again"}) {
        start = BenchClock::now();
        const ReportPdfOutcome outcome =
            WriteReportPdf(pdfPath, source, BENCH_HEADER, ReportDateText());
        const double ms = MsSince(start);
        if (outcome.result != ReportPdfResult::Ok) {
            std::printf("report   %s failed: %s\n", run, ReportPdfMessage(outcome.result));
            return false;
        }
        const double ratio = ms / BENCH_PDF_TARGET_MS;
        const bool runMet = ratio <= 1.0;
        met = met && runMet;
        std::printf(
            "report   %-12s %4d pages %8.1f ms %8.1f pages/s  ratio %.3f to %.0f ms target%s\n",
            run, outcome.pages, ms, outcome.pages * 1000.0 / ms, ratio, BENCH_PDF_TARGET_MS,
            runMet ? "" : "  MISSED");
    }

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
