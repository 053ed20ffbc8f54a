// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dialog units turned into pixels for the two fonts the windows are laid out in.

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "ui/dialog_units.h"

namespace {

TEST(DialogUnitsTest, LayoutFontsGiveTheirBaseUnits) {
    // The shell dialog face keeps its own 13-pixel cell whatever face stands in for it; Arial
    // is measured, its fallback having Arial's metrics.
    const QFont shell = MakeDialogFont(QStringLiteral("MS Shell Dlg"), 8);
    EXPECT_EQ(shell.pixelSize(), 11);
    const DialogUnits shellUnits(shell);
    EXPECT_EQ(shellUnits.BaseX(), 6);
    EXPECT_EQ(shellUnits.BaseY(), 13);

    const QFont arial = MakeDialogFont(QStringLiteral("Arial"), 9);
    EXPECT_EQ(arial.pixelSize(), 12);
    const DialogUnits arialUnits(arial);
    EXPECT_EQ(arialUnits.BaseY(), QFontMetrics(arial).height());
    EXPECT_GE(arialUnits.BaseX(), 6);
    EXPECT_LE(arialUnits.BaseX(), 8);
}

TEST(DialogUnitsTest, RectanglesAreMappedByTheirEdges) {
    const DialogUnits units(MakeDialogFont(QStringLiteral("MS Shell Dlg"), 8));
    struct Case {
        QRect du;
        QRect pixels;
    };
    // 6 x 13 base units: x * 6 / 4 and y * 13 / 8, rounded, for each edge.
    const Case cases[] = {
        {QRect(0, 0, 485, 346), QRect(0, 0, 728, 562)},
        {QRect(0, 81, 484, 262), QRect(0, 132, 726, 425)},
        {QRect(71, 18, 400, 14), QRect(107, 29, 600, 23)},
        {QRect(9, 60, 19, 8), QRect(14, 98, 28, 13)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.du.y());
        EXPECT_EQ(units.Map(c.du.x(), c.du.y(), c.du.width(), c.du.height()), c.pixels);
    }
}

}  // namespace
