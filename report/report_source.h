// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a page hands to the report drawing: which report, how many rows and where each cell's text
// comes from (the page's grid, so that paper and screen agree).

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "csv/cell_text.h"
#include "report/report_language.h"

// The boundary of a column that reaches the table's right edge, whose rule is there anyway.
inline constexpr int REPORT_RIGHT_EDGE = -1;

// One table column of a report. Offsets and boundaries are in layout units: cell texts start at
// (6 + offset)·u, the rule at the column's right lies at (3 + boundary)·u.
struct ReportColumn {
    const char* heading;  // in English, translated in the layout's context where it is drawn
    int offset;
    int boundary;
    const char* cellSuffix;  // appended to every cell text of the column
    // A text of any length (a user's label): cut with an ellipsis short of the column's rule.
    bool elided = false;
};

// How the footer numbers the pages.
enum class ReportPageNumbers {
    NumSlash,  // "Page Num:2/5"
    KOfN,      // "Page 2 of 5"
};

struct ReportLayout {
    // The translation context of its title and headings ("PowerReport").
    const char* context;
    const char* title;
    std::span<const ReportColumn> columns;
    ReportPageNumbers pageNumbers = ReportPageNumbers::NumSlash;
    // The same table with its rows' labels in a last column (see reading_labels.h); none where
    // the report shows no labels.
    const ReportLayout* labelled = nullptr;
};

// Whether a cell is drawn in bold.
using ReportCellBoldFn = std::function<bool(int column, int row)>;

struct ReportSource {
    const ReportLayout* layout = nullptr;  // none: the job is one blank page
    // Taken when the source is made; make the source anew for each page, so that a redrawn
    // preview page shows the table of that moment.
    int rowCount = 0;
    CellTextFn cellText;
    // Lines of text page 1 prints between its title block and the table's headings (a summary).
    std::vector<std::string> summaryLines = {};
    // None: every cell in the body font.
    ReportCellBoldFn cellBold = {};
    // What its fixed texts and its date are written in; the cells are the table's own.
    ReportLanguage language = {};
};

// The title of the report in its language; "" when there is no report.
inline std::string ReportTitle(const ReportSource& source) {
    return source.layout == nullptr
               ? std::string()
               : source.language.Text(source.layout->context, source.layout->title);
}
