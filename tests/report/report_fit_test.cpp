// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every report is laid out in the reference device's figures and scaled onto the real device:
// on any resolution and paper, printed through a paged device and read back from the PDF, no word
// and no rule lies outside the printable area, and the pages break where the reference breaks
// them.

#include <gtest/gtest.h>

#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <numeric>
#include <string>
#include <vector>

#include "power/power_report.h"
#include "report/device_figures.h"
#include "report/report_frame.h"
#include "report/report_job.h"
#include "report/report_pdf.h"
#include "tests/support/pdf_text.h"
#include "threshold/threshold_report.h"

namespace {

const ReportHeader HEADER{"ACME Fibre Networks and Partners", "J. Smith", "Cabinet 12, feeder 3"};

// The widest texts a cell shows: a limit of three digits before the point, a level with its sign.
std::string WideThresholdCell(int column, int row) {
    return column == 0 ? std::to_string(row) : "-385.32";
}
std::string WidePowerCell(int column, int row) {
    switch (column) {
        case 0:
            return std::to_string(row + 1);
        case 3:
            return "Burst";
        default:
            return "-100.00dBm";
    }
}

// Words (their boxes reach from the font's ascent to its descent) and ink of a page within the
// printable area, give or take what a rule on the area's very edge spreads over.
void ExpectInsideArea(const std::string& path, int page, const QRectF& area,
                      const std::string& scratch) {
    constexpr double SLACK_PT = 0.5;
    constexpr double INK_SLACK_PT = 0.5;
    const std::vector<PdfBox> words = PdfWords(path, page);
    ASSERT_FALSE(words.empty()) << "page " << page;
    for (const PdfBox& word : words) {
        EXPECT_GE(word.left, area.left() - SLACK_PT) << word.text << " page " << page;
        EXPECT_GE(word.top, area.top() - SLACK_PT) << word.text << " page " << page;
        EXPECT_LE(word.right, area.right() + SLACK_PT) << word.text << " page " << page;
        EXPECT_LE(word.bottom, area.bottom() + SLACK_PT) << word.text << " page " << page;
    }
    const PdfBox ink = PdfInkBox(path, page, scratch);
    ASSERT_FALSE(ink.text.empty()) << "page " << page;
    EXPECT_GE(ink.left, area.left() - INK_SLACK_PT) << "page " << page;
    EXPECT_GE(ink.top, area.top() - INK_SLACK_PT) << "page " << page;
    EXPECT_LE(ink.right, area.right() + INK_SLACK_PT) << "page " << page;
    EXPECT_LE(ink.bottom, area.bottom() + INK_SLACK_PT) << "page " << page;
}

struct FitCase {
    const char* name;
    int dpi;
    QPageSize::PageSizeId paper;
    double marginMm;  // 3.53: a printer's 10 points; 6.35: a quarter inch
};

class ReportFitTest : public testing::TestWithParam<FitCase> {
  protected:
    std::string PathOf(const std::string& name) const {
        return QDir(m_dir.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    QPageLayout Layout() const {
        const double m = GetParam().marginMm;
        return QPageLayout(QPageSize(GetParam().paper), QPageLayout::Portrait,
                           QMarginsF(m, m, m, m), QPageLayout::Millimeter);
    }

    // Prints pages of a report on a PDF writer of the case's resolution and paper.
    int Print(const std::string& path, const ReportSource& source, std::vector<int> pages) {
        QPdfWriter writer(QString::fromStdString(path));
        writer.setResolution(GetParam().dpi);
        writer.setPageLayout(Layout());
        const ReportJob job(
            ReportScaleOnto(writer), [&] { return source; }, [] { return HEADER; },
            [] { return std::string("12/31/2011"); });
        if (pages.empty()) {
            pages.resize(static_cast<size_t>(job.PageCount()));
            std::iota(pages.begin(), pages.end(), 1);
        }
        EXPECT_TRUE(PrintReportJob(writer, job, pages));
        return job.PageCount();
    }

    void ExpectInside(const std::string& path, int page) {
        ExpectInsideArea(path, page, Layout().paintRect(QPageLayout::Point), PathOf("ink"));
    }

    QTemporaryDir m_dir;
};

TEST_P(ReportFitTest, TheThresholdReportStaysInsideThePrintableArea) {
    const std::string path = PathOf("threshold.pdf");
    ASSERT_EQ(Print(path, ThresholdReportSource(WideThresholdCell), {}), 1);
    const std::string text = PdfText(path, 1);
    // The last column is there whole.
    EXPECT_NE(text.find("FAIL1550"), std::string::npos) << text;
    EXPECT_NE(text.find("-385.32dBm"), std::string::npos) << text;
    ExpectInside(path, 1);
}

// Page 1 with its title block and a later page, full of rows; the rows each page carries are
// the reference device's.
TEST_P(ReportFitTest, ThePowerReportStaysInsideAndBreaksAsTheReference) {
    const ReportFrame reference = ComputeReportFrame(ReportReferenceFigures());
    const int rows = 2 * (reference.L - 2);
    const std::string path = PathOf("power.pdf");
    ASSERT_EQ(Print(path, PowerReportSource(rows, WidePowerCell), {}),
              ReportPageCount(reference, rows));
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        ExpectInside(path, page);
        const ReportRowRange expected = ReportPageRows(reference, rows, page);
        const std::vector<std::string> numbers = RowNumbers(PdfText(path, page));
        ASSERT_EQ(numbers.size(), static_cast<size_t>(expected.Count()));
        EXPECT_EQ(numbers.front(), std::to_string(expected.begin + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, ReportFitTest,
                         testing::Values(FitCase{"A4_300dpi", 300, QPageSize::A4, 3.53},
                                         FitCase{"A4_600dpi", 600, QPageSize::A4, 3.53},
                                         FitCase{"A4_1200dpi", 1200, QPageSize::A4, 3.53},
                                         FitCase{"A4_1200dpi_QuarterInch", 1200, QPageSize::A4,
                                                 6.35},
                                         FitCase{"Letter_300dpi", 300, QPageSize::Letter, 6.35},
                                         FitCase{"Letter_600dpi", 600, QPageSize::Letter, 6.35},
                                         FitCase{"Letter_1200dpi", 1200, QPageSize::Letter, 3.53}),
                         [](const auto& info) { return std::string(info.param.name); });

// The PDF of `lumaro-cli report`, the reference device itself, stays inside as well.
TEST(ReportPdfFit, TheCommandLinePdfStaysInsideItsPrintableArea) {
    QTemporaryDir dir;
    const QRectF area = ReportPdfPageLayout().paintRect(QPageLayout::Point);
    const std::string threshold = dir.filePath(QStringLiteral("threshold.pdf")).toStdString();
    ASSERT_EQ(
        WriteReportPdf(threshold, ThresholdReportSource(WideThresholdCell), HEADER, "12/31/2011")
            .result,
        ReportPdfResult::Ok);
    const std::string scratch = dir.filePath(QStringLiteral("ink")).toStdString();
    ExpectInsideArea(threshold, 1, area, scratch);
    const std::string power = dir.filePath(QStringLiteral("power.pdf")).toStdString();
    ASSERT_EQ(
        WriteReportPdf(power, PowerReportSource(120, WidePowerCell), HEADER, "12/31/2011").result,
        ReportPdfResult::Ok);
    ExpectInsideArea(power, 1, area, scratch);
    ExpectInsideArea(power, 2, area, scratch);
}

// The reference page goes onto paper that holds it at its own size, and shrinks evenly onto
// paper that does not: the PDF page itself a little, as the footer's text hangs below its frame.
TEST(ReportScale, SameSizeWhereItFitsShrunkWhereNot) {
    const ReportScale pdf = ReportScaleOnto(ReportPdfPageLayout(), REPORT_PDF_DPI, REPORT_PDF_DPI);
    EXPECT_GT(pdf.x, 0.99);
    EXPECT_LT(pdf.x, 1.0);
    EXPECT_DOUBLE_EQ(pdf.x, pdf.y);
    const QMarginsF tenPoints(3.53, 3.53, 3.53, 3.53);
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, tenPoints,
                         QPageLayout::Millimeter);
    const ReportScale printer = ReportScaleOnto(a4, 1200, 1200);
    EXPECT_DOUBLE_EQ(printer.x, 2.0);
    EXPECT_DOUBLE_EQ(printer.y, 2.0);
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, tenPoints,
                             QPageLayout::Millimeter);
    const ReportScale shrunk = ReportScaleOnto(letter, 300, 300);
    const ReportDeviceFigures reference = ReportReferenceFigures();
    EXPECT_LT(shrunk.x, 0.5);
    EXPECT_DOUBLE_EQ(shrunk.x, shrunk.y);
    // The frame and the footer's text below it fill the height.
    const double drawn = reference.heightPx + ComputeReportFrame(reference).LH / 3;
    EXPECT_LE(drawn * shrunk.y, letter.paintRectPixels(300).height() + 1e-6);
    EXPECT_GT(drawn * shrunk.y, letter.paintRectPixels(300).height() - 2);
}

}  // namespace
