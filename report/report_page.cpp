// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_page.h"

#include <QtGlobal>
#include <span>
#include <string>
#include <vector>

namespace {

// Cell texts start this far right of the table's left edge; column 0's heading a little further.
constexpr int CELL_INSET_UNITS = 3;
constexpr int FIRST_HEADING_UNITS = 9;
// The title's x is fixed left of the middle, whatever its width.
constexpr int TITLE_LEFT_OF_MIDDLE_UNITS = 80;
constexpr int COMPANY_LINE = 2;
constexpr int USER_LINE = 3;
constexpr int NOTE_LINE = 4;
constexpr int DATE_X_UNITS = 20;
constexpr int PAGE_NUMBER_LEFT_OF_RIGHT_UNITS = 120;

// The page's fixed texts, each label with its value after it (%1).
constexpr const char* TEXTS = "ReportPage";
//: The header field of the company, as the window's header names it; %1 is what the user typed.
constexpr const char* COMPANY_LABEL = QT_TRANSLATE_NOOP("ReportPage", "Company Name:%1");
//: %1 is the user's name as typed in the window's header.
constexpr const char* USER_LABEL = QT_TRANSLATE_NOOP("ReportPage", "User Name:%1");
//: %1 is the note typed in the window's header.
constexpr const char* NOTE_LABEL = QT_TRANSLATE_NOOP("ReportPage", "Note:%1");
//: The footer's date; %1 is the date, written the way this language writes dates.
constexpr const char* DATE_LABEL = QT_TRANSLATE_NOOP("ReportPage", "Date:%1");
//: The footer of the optical power and threshold reports: page %1 of %2 pages.
constexpr const char* PAGE_NUMBER_LABEL = QT_TRANSLATE_NOOP("ReportPage", "Page Num:%1/%2");
//: The footer of the acceptance report: page %1 of %2 pages.
constexpr const char* PAGE_K_OF_N = QT_TRANSLATE_NOOP("ReportPage", "Page %1 of %2");

int SummaryLineCount(const ReportSource& source) {
    return static_cast<int>(source.summaryLines.size());
}

// A label of the page in the report's language with its value, which goes in as it is (the
// header's texts are the user's bytes).
std::string Labelled(const ReportLanguage& language, const char* label, const std::string& value) {
    std::string text = language.Text(TEXTS, label);
    if (const size_t at = text.find("%1"); at != std::string::npos) {
        text.replace(at, 2, value);
    }
    return text;
}

std::string PageNumberText(const ReportLanguage& language, ReportPageNumbers style, int page,
                           int pageCount) {
    const char* text = style == ReportPageNumbers::KOfN ? PAGE_K_OF_N : PAGE_NUMBER_LABEL;
    return language.Translate(TEXTS, text).arg(page).arg(pageCount).toStdString();
}

int CellX(const ReportFrame& frame, const ReportColumn& column) {
    return frame.X0 + (CELL_INSET_UNITS + column.offset) * frame.u;
}

int HeadingX(const ReportFrame& frame, const ReportColumn& column, bool first) {
    return first ? FIRST_HEADING_UNITS * frame.u : CellX(frame, column);
}

int RuleX(const ReportFrame& frame, const ReportColumn& column) {
    return column.boundary == REPORT_RIGHT_EDGE ? frame.W : frame.X0 + column.boundary * frame.u;
}

// Where an elided cell's text ends: as far short of the column's rule as its start is past the
// rule on its left.
int CellRight(const ReportFrame& frame, const ReportColumn& column) {
    return RuleX(frame, column) - CELL_INSET_UNITS * frame.u;
}

void DrawInLine(ReportCanvas& canvas, const ReportFrame& frame, int x, int line,
                const std::string& text) {
    // An empty text leaves no call behind, as it leaves nothing on paper.
    if (!text.empty()) {
        canvas.drawTextInBand(x, frame.LineTop(line), frame.LineTop(line + 1), text);
    }
}

void DrawTitleBlock(ReportCanvas& canvas, const ReportFrame& frame, const ReportSource& source,
                    const ReportHeader& header) {
    const ReportLayout& layout = *source.layout;
    const ReportLanguage& language = source.language;
    const ReportFontId previous = canvas.setFont(ReportFontId::Title);
    canvas.drawText(frame.W / 2 - TITLE_LEFT_OF_MIDDLE_UNITS * frame.u, frame.LH,
                    ReportTitle(source));
    canvas.setFont(previous);

    canvas.setFont(ReportFontId::Body);
    canvas.drawText(frame.X0, frame.LineTop(COMPANY_LINE),
                    Labelled(language, COMPANY_LABEL, header.companyName));
    canvas.drawText(frame.X0, frame.LineTop(USER_LINE),
                    Labelled(language, USER_LABEL, header.userName));
    canvas.drawText(frame.X0, frame.LineTop(NOTE_LINE),
                    Labelled(language, NOTE_LABEL, header.note));

    int line = REPORT_HEADING_LINE;
    for (const std::string& summary : source.summaryLines) {
        DrawInLine(canvas, frame, frame.X0, line++, summary);
    }
    bool first = true;
    for (const ReportColumn& column : layout.columns) {
        DrawInLine(canvas, frame, HeadingX(frame, column, first), line,
                   language.Text(layout.context, column.heading));
        first = false;
    }
}

// The body cells first, then the bold ones together: a change of font costs far more than a
// cell, and the page looks the same whatever the order its texts are drawn in.
void DrawRows(ReportCanvas& canvas, const ReportFrame& frame, const ReportSource& source,
              ReportRowRange rows, int firstLine) {
    struct BoldCell {
        int x;
        int line;
        std::string text;
    };
    std::vector<BoldCell> boldCells;
    const std::span<const ReportColumn> columns = source.layout->columns;
    for (int row = rows.begin; row < rows.end; ++row) {
        const int line = firstLine + (row - rows.begin);
        for (size_t c = 0; c < columns.size(); ++c) {
            const int column = static_cast<int>(c);
            const std::string cell = source.cellText ? source.cellText(column, row) : std::string();
            const int x = CellX(frame, columns[c]);
            if (columns[c].elided) {
                if (!cell.empty()) {
                    canvas.drawElidedTextInBand(x, CellRight(frame, columns[c]),
                                                frame.LineTop(line), frame.LineTop(line + 1),
                                                cell + columns[c].cellSuffix);
                }
            } else if (source.cellBold && !cell.empty() && source.cellBold(column, row)) {
                boldCells.push_back({x, line, cell + columns[c].cellSuffix});
            } else {
                DrawInLine(canvas, frame, x, line, cell + columns[c].cellSuffix);
            }
        }
    }
    if (boldCells.empty()) {
        return;
    }
    canvas.setFont(ReportFontId::Bold);
    for (const BoldCell& cell : boldCells) {
        DrawInLine(canvas, frame, cell.x, cell.line, cell.text);
    }
    canvas.setFont(ReportFontId::Body);
}

void DrawRuling(ReportCanvas& canvas, const ReportFrame& frame, const ReportLayout& layout,
                int topLine, int bottomLine) {
    for (int line = topLine; line <= bottomLine; ++line) {
        canvas.drawLine(frame.X0, frame.LineTop(line), frame.W, frame.LineTop(line));
    }
    const int top = frame.LineTop(topLine);
    const int bottom = frame.LineTop(bottomLine);
    canvas.drawLine(frame.X0, top, frame.X0, bottom);
    for (const ReportColumn& column : layout.columns) {
        if (column.boundary != REPORT_RIGHT_EDGE) {
            canvas.drawLine(RuleX(frame, column), top, RuleX(frame, column), bottom);
        }
    }
    canvas.drawLine(frame.W, top, frame.W, bottom);
}

void DrawFooter(ReportCanvas& canvas, const ReportFrame& frame, const ReportSource& source,
                const ReportPageRequest& request) {
    const int y = frame.H - 2 * frame.LH / 3;
    canvas.drawText(DATE_X_UNITS * frame.u, y,
                    Labelled(source.language, DATE_LABEL, request.dateText));
    canvas.drawText(frame.W - PAGE_NUMBER_LEFT_OF_RIGHT_UNITS * frame.u, y,
                    PageNumberText(source.language, source.layout->pageNumbers, request.page,
                                   request.pageCount));
}

}  // namespace

int ReportJobPageCount(const ReportFrame& frame, const ReportSource& source) {
    return source.layout == nullptr
               ? 1
               : ReportPageCount(frame, source.rowCount, SummaryLineCount(source));
}

void DrawReportPage(ReportCanvas& canvas, const ReportFrame& frame, const ReportSource& source,
                    const ReportPageRequest& request) {
    if (source.layout == nullptr) {
        return;
    }
    const bool firstPage = request.page == 1;
    if (firstPage) {
        DrawTitleBlock(canvas, frame, source, request.header);
    }
    canvas.setFont(ReportFontId::Body);

    const int summaryLines = SummaryLineCount(source);
    const ReportRowRange rows = ReportPageRows(frame, source.rowCount, request.page, summaryLines);
    const int firstLine = firstPage ? REPORT_FIRST_ROW_LINE + summaryLines : 0;
    DrawRows(canvas, frame, source, rows, firstLine);

    const int topLine = firstPage ? REPORT_HEADING_LINE + summaryLines : 0;
    DrawRuling(canvas, frame, *source.layout, topLine, firstLine + rows.Count());
    DrawFooter(canvas, frame, source, request);
}
