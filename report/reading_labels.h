// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The user's labels of a table's rows (a port, an ONT serial, an address), kept beside the table
// and never in its cells or its file: a page and its report show them in a column of their own
// once any row has one, and exactly as without labels otherwise.

#include <string>
#include <utility>
#include <vector>

#include "report/report_source.h"

// By row, "" where a row has none; rows past the end have none.
using ReadingLabels = std::vector<std::string>;

inline bool AnyReadingLabel(const ReadingLabels& labels) {
    for (const std::string& label : labels) {
        if (!label.empty()) {
            return true;
        }
    }
    return false;
}

// The label of a row on one line: line breaks, tabs and other control characters become spaces.
inline std::string ReadingLabelLine(const ReadingLabels& labels, int row) {
    if (row < 0 || row >= static_cast<int>(labels.size())) {
        return {};
    }
    std::string line = labels[static_cast<size_t>(row)];
    for (size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte < 0x20 || byte == 0x7F) {
            line[i] = ' ';
        } else if (byte == 0xE2 && i + 2 < line.size() && line[i + 1] == '\x80' &&
                   (line[i + 2] == '\xA8' || line[i + 2] == '\xA9')) {
            // U+2028 and U+2029, the line and paragraph separators.
            line.replace(i, 3, " ");
        }
    }
    return line;
}

// The report with the labels in its layout's labelled variant, the label column last; the
// report as it is where no row has a label or the layout has no such variant.
inline ReportSource WithReadingLabels(ReportSource source, ReadingLabels labels) {
    if (source.layout == nullptr || source.layout->labelled == nullptr ||
        !AnyReadingLabel(labels)) {
        return source;
    }
    const int labelColumn = static_cast<int>(source.layout->columns.size());
    source.layout = source.layout->labelled;
    source.cellText = [cells = std::move(source.cellText), labels = std::move(labels), labelColumn](
                          int column, int row) {
        if (column == labelColumn) {
            return ReadingLabelLine(labels, row);
        }
        return cells ? cells(column, row) : std::string();
    };
    if (source.cellBold) {
        source.cellBold = [bold = std::move(source.cellBold), labelColumn](int column, int row) {
            return column != labelColumn && bold(column, row);
        };
    }
    return source;
}
