// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The few drawing calls a report page makes, so that one drawing routine serves the printer, the
// preview, PDF files and the tests. Coordinates are device pixels, origin at the top-left corner
// of the printable area, y downwards. Texts are UTF-8.

#include <string>

enum class ReportFontId {
    Device,  // whatever the device had before the report chose a font
    Title,   // 16 points
    Body,    // 10 points
    Bold,    // 10 points, bold: a cell that must stand out
};

class ReportCanvas {
  public:
    virtual ~ReportCanvas() = default;

    // Makes font current; returns the one that was, so that the caller can put it back.
    virtual ReportFontId setFont(ReportFontId font) = 0;
    // Text whose top-left corner is at (x, y).
    virtual void drawText(int x, int y, const std::string& text) = 0;
    // One line of text from x, centred vertically between top and bottom, never clipped.
    virtual void drawTextInBand(int x, int top, int bottom, const std::string& text) = 0;
    // The same, cut with an ellipsis where it would reach past right.
    virtual void drawElidedTextInBand(int x, int right, int top, int bottom,
                                      const std::string& text) = 0;
    // The thinnest solid black line of the device.
    virtual void drawLine(int fromX, int fromY, int toX, int toY) = 0;
};
