// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A canvas that only remembers: every call in order with the font it was made in, so that tests
// and tools read exactly what a page would draw.

#include <string>
#include <vector>

#include "report/report_canvas.h"

enum class CanvasCallKind { SelectFont, TextOut, DrawText, Line };

struct CanvasCall {
    CanvasCallKind kind = CanvasCallKind::SelectFont;
    ReportFontId font = ReportFontId::Device;  // the font selected, or the one drawn in
    int x = 0;                                 // TextOut point, DrawText x, Line start
    int y = 0;                                 // TextOut point, DrawText band top, Line start
    int x2 = 0;                                // Line end
    int y2 = 0;                                // Line end, DrawText band bottom
    std::string text;

    bool operator==(const CanvasCall&) const = default;
};

// One readable line per call, for failure messages and tools.
std::string DescribeCanvasCall(const CanvasCall& call);

class RecordingCanvas : public ReportCanvas {
  public:
    ReportFontId SelectFont(ReportFontId font) override;
    void TextOut(int x, int y, const std::string& text) override;
    void DrawTextInBand(int x, int top, int bottom, const std::string& text) override;
    void Line(int fromX, int fromY, int toX, int toY) override;

    const std::vector<CanvasCall>& Calls() const { return m_calls; }

  private:
    std::vector<CanvasCall> m_calls;
    ReportFontId m_font = ReportFontId::Device;
};
