// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A grid of five columns (one fixed) under two header levels, 200 rows, small enough to scroll
// both ways.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <memory>

#include "grid/virtual_grid.h"
#include "tests/grid/test_grid_owner.h"

constexpr int TEST_GRID_ID = 1234;
constexpr int TEST_ROWS = 200;
constexpr int TEST_ROW_HEIGHT = 22;
inline const int TEST_WIDTHS[] = {40, 80, 60, 100, 70};

class GridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        grid = std::make_unique<VirtualGrid>(TEST_GRID_ID, &owner);
        for (int width : TEST_WIDTHS) {
            grid->InsertColumn(QString(), width);
        }
        grid->SetHeaderSections({{"", {"#"}}, {"A", {"a1", "a2"}}, {"B", {"b1", "b2"}}});
        grid->SetFixedColumnCount(1);
        grid->SetRowCount(TEST_ROWS);
        grid->SetRowHeight(TEST_ROW_HEIGHT);
        grid->SetDottedGridLines(true);
        grid->resize(260, 240);
        grid->show();
        QApplication::processEvents();
    }

    QTableView* FixedView() const { return grid->findChild<QTableView*>(); }

    TestGridOwner owner;
    std::unique_ptr<VirtualGrid> grid;
};
