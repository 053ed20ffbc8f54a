// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small owner for grid tests: cell texts and backgrounds from maps, every question and edit
// recorded.

#include <QColor>
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "grid/grid_owner.h"

struct TestGridEdit {
    int column = 0;
    int row = 0;
    QString text;
};

class TestGridOwner : public GridOwner {
  public:
    std::map<std::pair<int, int>, QString> texts;  // (column, row)
    std::map<std::pair<int, int>, QColor> backgrounds;
    std::vector<TestGridEdit> edits;                        // as the grid handed them over
    mutable std::vector<std::pair<int, int>> textRequests;  // (column, row) of every text asked
    QString (*normalise)(const QString&) = nullptr;         // what the owner stores of an edit

    QString CellText(int column, int row) const override {
        const auto key = std::make_pair(column, row);
        textRequests.push_back(key);
        const auto it = texts.find(key);
        return it == texts.end() ? QString() : it->second;
    }

    std::optional<QColor> CellBackground(int column, int row) const override {
        const auto it = backgrounds.find({column, row});
        return it == backgrounds.end() ? std::nullopt : std::optional<QColor>(it->second);
    }

    void CellEdited(int column, int row, const QString& text) override {
        edits.push_back({column, row, text});
        texts[{column, row}] = normalise ? normalise(text) : text;
    }
};
