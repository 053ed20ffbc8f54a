// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The readings' labels in the reports: without any label a report is drawn call for call as
// before; with labels the power and acceptance reports gain a last column whose texts are cut
// short of the page's edge, on the recording canvas and in a real PDF read back with poppler,
// where no word of any column reaches across a rule or out of the printable area.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "acceptance/acceptance_check.h"
#include "acceptance/acceptance_report.h"
#include "power/power_report.h"
#include "power/power_table.h"
#include "report/device_figures.h"
#include "report/reading_labels.h"
#include "report/recording_canvas.h"
#include "report/report_frame.h"
#include "report/report_page.h"
#include "report/report_pdf.h"
#include "tests/support/pdf_text.h"
#include "threshold/threshold_report.h"

namespace {

const ReportHeader HEADER{"ACME Fibre", "J. Smith", "Route 7"};
constexpr const char* DATE = "03/07/2011";
constexpr int ROWS = 12;

// The widest texts the level columns show, and the mode column's widest.
std::string WidePowerCell(int column, int row) {
    switch (column) {
        case POWER_COL_NUMBER:
            return std::to_string(row + 1);
        case POWER_COL_MODE:
            return "Burst";
        default:
            return "-100.00dBm";
    }
}

// Levels that judged against the first preset give every verdict, "no level" included.
std::string JudgedPowerCell(int column, int row) {
    static const char* const levels[] = {"-100.00dBm", "-20.00dBm", "-5.00dBm", "-", "HI", "LO"};
    if (column == POWER_COL_NUMBER) {
        return std::to_string(row + 1);
    }
    if (column == POWER_COL_MODE) {
        return "Burst";
    }
    return levels[static_cast<size_t>(row + column) % std::size(levels)];
}

ReportSource PowerReport() {
    return PowerReportSource(ROWS, WidePowerCell);
}

// Pass, Warn and Fail at 1310 and 1550 nm; at 1490 nm not in order, the widest verdict text.
std::string LimitCell(int column, int /*set*/) {
    static const char* const limits[] = {"-8.00", "-25.00", "-28.00", "-28.00", "-25.00",
                                         "-8.00", "-8.00",  "-25.00", "-28.00"};
    return column >= 1 && column <= 9 ? limits[column - 1] : "0";
}

ReportSource AcceptanceReport() {
    auto result = std::make_shared<const AcceptanceResult>(
        CheckPowerTable(JudgedPowerCell, ROWS, LimitsOfThresholdSet(LimitCell, 0)));
    return AcceptanceReportSource(JudgedPowerCell, result);
}

ReportSource ThresholdReport() {
    return ThresholdReportSource([](int column, int row) {
        return column == 0 ? std::to_string(row) : std::string("-385.32");
    });
}

const std::string LONG_LABEL =
    "Cabinet 12, feeder 3, splitter 1:32 port 17, ONT ZTEG-C8A1B2C3, 14 rue des Tilleuls, "
    "appartement 3B, second floor, left of the stairs, the customer asks for a call first END";

// Short, long, right-to-left, emoji, a line break and a tab; rows without one between them.
ReadingLabels SomeLabels() {
    ReadingLabels labels(ROWS);
    labels[0] = "ONT-4711";
    labels[2] = LONG_LABEL;
    labels[3] = "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d Tel Aviv";  // "shalom" in Hebrew
    labels[5] = "\xf0\x9f\x99\x82 Fail";                      // a smiling face
    labels[7] = "line one\nline two\tand a tab";
    labels[ROWS - 1] = "last";
    return labels;
}

struct ReportCase {
    const char* name;
    std::function<ReportSource()> make;
    bool showsLabels;
};

const ReportCase CASES[] = {
    {"power", PowerReport, true},
    {"acceptance", AcceptanceReport, true},
    {"threshold", ThresholdReport, false},
};

std::vector<CanvasCall> Draw(const ReportSource& source, const ReportFrame& frame, int page) {
    RecordingCanvas canvas;
    DrawReportPage(canvas, frame, source,
                   {page, ReportJobPageCount(frame, source), HEADER, std::string(DATE)});
    return canvas.Calls();
}

bool IsVerticalRule(const CanvasCall& call) {
    return call.kind == CanvasCallKind::Line && call.x == call.x2;
}

std::vector<int> VerticalRules(const std::vector<CanvasCall>& calls) {
    std::vector<int> rules;
    for (const CanvasCall& call : calls) {
        if (IsVerticalRule(call)) {
            rules.push_back(call.x);
        }
    }
    return rules;
}

// Without a label, or with labels that are all empty, every report is drawn exactly as without
// them; a report with no place for labels ignores them.
TEST(ReadingLabelsReport, NoLabelLeavesEveryReportAsItWas) {
    const ReportFrame frame = ComputeReportFrame(ReportReferenceFigures());
    for (const ReportCase& c : CASES) {
        SCOPED_TRACE(c.name);
        const std::vector<ReadingLabels> none = {{}, ReadingLabels(ROWS), {"", "", ""}};
        for (const ReadingLabels& labels : none) {
            EXPECT_EQ(Draw(WithReadingLabels(c.make(), labels), frame, 1),
                      Draw(c.make(), frame, 1));
        }
        const bool changed =
            Draw(WithReadingLabels(c.make(), SomeLabels()), frame, 1) != Draw(c.make(), frame, 1);
        EXPECT_EQ(changed, c.showsLabels);
    }
}

// The labels' column is the last: headed "Label", its texts elided between the last rule and
// the page's edge, on one line, in the body font (never bold), nothing where a row has none.
TEST(ReadingLabelsReport, LabelsTakeTheLastColumnUpToTheEdge) {
    const ReportFrame frame = ComputeReportFrame(ReportReferenceFigures());
    for (const ReportCase& c : CASES) {
        if (!c.showsLabels) {
            continue;
        }
        SCOPED_TRACE(c.name);
        const ReportSource plain = c.make();
        const ReportSource source = WithReadingLabels(plain, SomeLabels());
        ASSERT_NE(source.layout, plain.layout);
        EXPECT_EQ(source.layout->columns.size(), plain.layout->columns.size() + 1);
        EXPECT_EQ(source.layout->title, std::string(plain.layout->title));
        // The table's own cells are the same texts.
        for (int column = 0; column < static_cast<int>(plain.layout->columns.size()); ++column) {
            EXPECT_EQ(source.cellText(column, 1), plain.cellText(column, 1)) << column;
        }

        const std::vector<CanvasCall> calls = Draw(source, frame, 1);
        const std::vector<int> rules = VerticalRules(calls);
        ASSERT_GE(rules.size(), 3u);
        const int lastRule = rules[rules.size() - 2];  // the one before the page's edge
        EXPECT_EQ(rules.back(), frame.W);
        EXPECT_EQ(std::count(rules.begin(), rules.end(), frame.W), 1);

        const CanvasCall* heading = nullptr;
        std::vector<CanvasCall> labelCells;
        for (const CanvasCall& call : calls) {
            if (call.kind == CanvasCallKind::Band && call.text == "Label") {
                heading = &call;
            }
            if (call.kind == CanvasCallKind::ElidedBand) {
                labelCells.push_back(call);
            }
            // No other text starts in the labels' column.
            if (call.kind == CanvasCallKind::Band && call.text != "Label" &&
                call.y >= frame.LineTop(REPORT_FIRST_ROW_LINE)) {
                EXPECT_LT(call.x, lastRule) << DescribeCanvasCall(call);
            }
        }
        ASSERT_NE(heading, nullptr);
        EXPECT_GT(heading->x, lastRule);
        const std::vector<std::string> expected = {
            "ONT-4711", LONG_LABEL, SomeLabels()[3], SomeLabels()[5], "line one line two and a tab",
            "last"};
        ASSERT_EQ(labelCells.size(), expected.size());
        for (size_t i = 0; i < labelCells.size(); ++i) {
            const CanvasCall& cell = labelCells[i];
            EXPECT_EQ(cell.text, expected[i]);
            EXPECT_EQ(cell.x, heading->x);
            EXPECT_EQ(cell.x2, frame.W - (heading->x - lastRule));
            EXPECT_EQ(cell.font, ReportFontId::Body) << cell.text;
        }
        // Row 0's label on row 0's line, the last row's on the last.
        EXPECT_LT(labelCells.front().y, labelCells.back().y);
    }
}

class ReadingLabelsPdf : public testing::TestWithParam<ReportCase> {
  protected:
    std::string PathOf(const std::string& name) const {
        return QDir(m_dir.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    QTemporaryDir m_dir;
};

// Reference pixels to PDF points, as the PDF writer scales the reference page onto its own.
struct PointsOf {
    double x(int px) const { return left + px * scale.x * 72.0 / REPORT_PDF_DPI; }
    double y(int px) const { return top + px * scale.y * 72.0 / REPORT_PDF_DPI; }
    ReportScale scale = ReportScaleOnto(ReportPdfPageLayout(), REPORT_PDF_DPI, REPORT_PDF_DPI);
    double left = ReportPdfPageLayout().paintRect(QPageLayout::Point).left();
    double top = ReportPdfPageLayout().paintRect(QPageLayout::Point).top();
};

// On paper: the heading and the labels read back, the long one cut with an ellipsis, and no
// word of the table, the narrowed columns' widest texts included, reaches across a rule or past
// the printable area.
TEST_P(ReadingLabelsPdf, LabelsReadBackAndEveryWordStaysInItsColumn) {
    const ReportSource source = WithReadingLabels(GetParam().make(), SomeLabels());
    const std::string path = PathOf("labelled.pdf");
    ASSERT_EQ(WriteReportPdf(path, source, HEADER, DATE).result, ReportPdfResult::Ok);

    const std::string text = PdfText(path, 1);
    for (const char* expected :
         {"Label", "ONT-4711", "Cabinet 12", "Tel Aviv", "last", "line one line", "\xe2\x80\xa6"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    EXPECT_EQ(text.find("END"), std::string::npos) << "the long label is cut\n" << text;

    const ReportFrame frame = ComputeReportFrame(ReportReferenceFigures());
    const std::vector<CanvasCall> calls = Draw(source, frame, 1);
    const PointsOf points;
    std::vector<double> rules;
    int tableTop = 0;
    int tableBottom = 0;
    for (const CanvasCall& call : calls) {
        if (IsVerticalRule(call)) {
            rules.push_back(points.x(call.x));
            tableTop = call.y;
            tableBottom = call.y2;
        }
    }
    const QRectF area = ReportPdfPageLayout().paintRect(QPageLayout::Point);
    constexpr double SLACK_PT = 0.3;
    int tableWords = 0;
    for (const PdfBox& word : PdfWords(path, 1)) {
        EXPECT_LE(word.right, area.right() + SLACK_PT) << word.text;
        const double middle = (word.top + word.bottom) / 2;
        if (middle < points.y(tableTop) || middle > points.y(tableBottom)) {
            continue;
        }
        ++tableWords;
        for (const double rule : rules) {
            EXPECT_FALSE(word.left < rule - SLACK_PT && word.right > rule + SLACK_PT)
                << word.text << " [" << word.left << ", " << word.right << "] crosses the rule at "
                << rule;
        }
    }
    EXPECT_GT(tableWords, ROWS * 8);
}

INSTANTIATE_TEST_SUITE_P(Reports, ReadingLabelsPdf, testing::Values(CASES[0], CASES[1]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
