// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A canvas that only remembers: every call in order with the font it was made in, so that tests
// and tools read exactly what a page would draw.

#include <string>
#include <vector>

#include "report/report_canvas.h"

enum class CanvasCallKind { Font, Text, Band, ElidedBand, Line };

struct CanvasCall {
    CanvasCallKind kind = CanvasCallKind::Font;
    ReportFontId font = ReportFontId::Device;  // the font selected, or the one drawn in
    int x = 0;                                 // text point, band x, line start
    int y = 0;                                 // text point, band top, line start
    int x2 = 0;                                // line end, elided band's right edge
    int y2 = 0;                                // line end, band bottom
    std::string text;

    bool operator==(const CanvasCall&) const = default;
};

// One readable line per call, for failure messages and tools.
std::string DescribeCanvasCall(const CanvasCall& call);

class RecordingCanvas : public ReportCanvas {
  public:
    ReportFontId setFont(ReportFontId font) override;
    void drawText(int x, int y, const std::string& text) override;
    void drawTextInBand(int x, int top, int bottom, const std::string& text) override;
    void drawElidedTextInBand(int x, int right, int top, int bottom,
                              const std::string& text) override;
    void drawLine(int fromX, int fromY, int toX, int toY) override;

    const std::vector<CanvasCall>& Calls() const { return m_calls; }

  private:
    std::vector<CanvasCall> m_calls;
    ReportFontId m_font = ReportFontId::Device;
};
