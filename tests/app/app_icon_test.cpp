// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application icon: painted at every size the window system asks for, and visible on grey.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "ui/app_icon.h"
#include "ui/dialog_units.h"

namespace {

TEST(AppIconTest, IconHasEverySize) {
    const QIcon icon = MakeAppIcon();
    QList<QSize> expected;
    for (const int size : APP_ICON_SIZES) {
        expected << QSize(size, size);
    }
    EXPECT_EQ(icon.availableSizes(), expected);
}

TEST(AppIconTest, EverySizeIsAShapeThatStandsOutOnGrey) {
    for (const int size : APP_ICON_SIZES) {
        SCOPED_TRACE(size);
        const QImage image = PaintAppIcon(size).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size));
        int opaque = 0;
        int contrasting = 0;
        bool cornersClear = true;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) < 200) {
                    continue;
                }
                ++opaque;
                const int distance = std::abs(qRed(pixel) - LOOK_GREY) +
                                     std::abs(qGreen(pixel) - LOOK_GREY) +
                                     std::abs(qBlue(pixel) - LOOK_GREY);
                contrasting += distance > 120;
            }
        }
        for (const QPoint corner : {QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
            cornersClear = cornersClear && qAlpha(image.pixel(corner)) == 0;
        }
        // A shape, not a filled square and not an empty picture...
        EXPECT_GT(opaque, size * size / 4);
        EXPECT_LT(opaque, size * size * 9 / 10);
        EXPECT_TRUE(cornersClear);
        // ... whose colours are far from the window's grey almost everywhere.
        EXPECT_GT(contrasting, opaque * 3 / 4);
    }
}

}  // namespace
