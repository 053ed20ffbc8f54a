// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The painter canvas on real raster devices: fonts sized for each job's own device, text placed
// by its top-left corner or centred in its band, and hairline rules.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <cmath>

#include "report/painter_canvas.h"

namespace {

constexpr double METRES_PER_INCH = 0.0254;

QImage DeviceImage(int dpi, int width = 400, int height = 300) {
    QImage image(width, height, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / METRES_PER_INCH));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    return image;
}

// The bounding box of everything not white.
QRect InkOf(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// A preview on the screen, then a PDF, then a printer: every job's fonts are its device's.
TEST(PainterCanvas, FontsAreMadeForEachJobsDevice) {
    struct Job {
        int dpi;
        int titlePixels;
        int bodyPixels;
    };
    const Job jobs[] = {{96, 21, 13}, {600, 133, 83}, {300, 67, 42}, {96, 21, 13}};
    for (const Job& job : jobs) {
        SCOPED_TRACE(job.dpi);
        QImage image = DeviceImage(job.dpi);
        ASSERT_EQ(image.logicalDpiY(), job.dpi);
        QPainter painter(&image);
        PainterCanvas canvas(painter, image.logicalDpiY());
        EXPECT_EQ(canvas.Font(ReportFontId::Title).pixelSize(), job.titlePixels);
        EXPECT_EQ(canvas.Font(ReportFontId::Body).pixelSize(), job.bodyPixels);
        EXPECT_EQ(canvas.Font(ReportFontId::Body).weight(), QFont::Normal);
        const QString family = QFontInfo(canvas.Font(ReportFontId::Body)).family();
        EXPECT_TRUE(family == "Arial" || family == "Liberation Sans") << family.toStdString();

        // What reaches the device: a capital is about seven tenths of the font's pixel size.
        EXPECT_EQ(canvas.setFont(ReportFontId::Body), ReportFontId::Device);
        canvas.drawText(20, 20, "H");
        painter.end();
        const QRect ink = InkOf(image);
        EXPECT_NEAR(ink.height(), 0.69 * job.bodyPixels, 0.06 * job.bodyPixels + 1);
    }
}

TEST(PainterCanvas, SelectingRestoresTheFontThatWas) {
    QImage image = DeviceImage(600);
    QPainter painter(&image);
    const QFont deviceFont = painter.font();
    PainterCanvas canvas(painter, 600);
    const ReportFontId previous = canvas.setFont(ReportFontId::Title);
    EXPECT_EQ(painter.font().pixelSize(), 133);
    EXPECT_EQ(canvas.setFont(previous), ReportFontId::Title);
    EXPECT_EQ(painter.font(), deviceFont);
    canvas.setFont(ReportFontId::Body);
    EXPECT_EQ(painter.font().pixelSize(), 83);
}

// drawText puts the text below and right of its point; drawTextInBand centres it in the band.
TEST(PainterCanvas, TextPlacement) {
    {
        QImage image = DeviceImage(600);
        QPainter painter(&image);
        PainterCanvas canvas(painter, 600);
        canvas.setFont(ReportFontId::Body);
        canvas.drawText(100, 100, "H");
        painter.end();
        const QRect ink = InkOf(image);
        EXPECT_GE(ink.top(), 100);
        EXPECT_LE(ink.top(), 100 + 83 / 3);  // the ascent above capitals, no more
        EXPECT_GE(ink.left(), 100);
        EXPECT_LE(ink.left(), 100 + 83 / 5);
    }
    {
        QImage image = DeviceImage(600);
        QPainter painter(&image);
        PainterCanvas canvas(painter, 600);
        canvas.setFont(ReportFontId::Body);
        canvas.drawTextInBand(100, 100, 218, "H");
        painter.end();
        const QRect ink = InkOf(image);
        EXPECT_GT(ink.top(), 100);
        EXPECT_LT(ink.bottom(), 218);
        EXPECT_NEAR(ink.center().y(), 159, 118 / 10);
    }
}

// A right-to-left program's painter starts right to left: a level drawn there still reads with
// its sign in front, exactly as a left-to-right one draws it, in each way the canvas draws text.
TEST(PainterCanvas, ALevelKeepsItsSignInFrontInARightToLeftProgram) {
    const auto draw = [](Qt::LayoutDirection direction, int how) {
        QImage image = DeviceImage(96);
        QPainter painter(&image);
        painter.setLayoutDirection(direction);
        PainterCanvas canvas(painter, 96);
        canvas.setFont(ReportFontId::Body);
        const std::string level = "-18.00dBm";
        if (how == 0) {
            canvas.drawText(20, 20, level);
        } else if (how == 1) {
            canvas.drawTextInBand(20, 20, 40, level);
        } else {
            canvas.drawElidedTextInBand(20, 300, 20, 40, level);
        }
        painter.end();
        return image;
    };
    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(how);
        const QImage leftToRight = draw(Qt::LeftToRight, how);
        ASSERT_FALSE(InkOf(leftToRight).isEmpty());
        EXPECT_TRUE(draw(Qt::RightToLeft, how) == leftToRight);
    }
}

// Text is never clipped: a long line runs on to the edge of the device.
TEST(PainterCanvas, TextIsNotCut) {
    QImage image = DeviceImage(96);
    QPainter painter(&image);
    PainterCanvas canvas(painter, 96);
    canvas.setFont(ReportFontId::Body);
    canvas.drawTextInBand(10, 10, 29, std::string(200, 'W'));
    painter.end();
    EXPECT_GE(InkOf(image).right(), image.width() - 4);
}

TEST(PainterCanvas, RulesAreOneDevicePixelOfBlack) {
    QImage image = DeviceImage(600);
    QPainter painter(&image);
    PainterCanvas canvas(painter, 600);
    canvas.drawLine(10, 50, 300, 50);
    canvas.drawLine(200, 100, 200, 250);
    painter.end();
    int horizontal = 0;
    int vertical = 0;
    for (int y = 0; y < image.height(); ++y) {
        horizontal += image.pixel(100, y) != qRgb(255, 255, 255) ? 1 : 0;
    }
    for (int x = 0; x < image.width(); ++x) {
        vertical += image.pixel(x, 150) != qRgb(255, 255, 255) ? 1 : 0;
    }
    EXPECT_EQ(horizontal, 1);
    EXPECT_EQ(vertical, 1);
    EXPECT_EQ(image.pixel(100, 50), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(200, 150), qRgb(0, 0, 0));
}

}  // namespace
