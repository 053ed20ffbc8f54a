// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing down what a page must draw, call by call, and comparing it with what was recorded.
// Coordinates are given as the layout tables give them, in layout units and lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/recording_canvas.h"
#include "report/report_frame.h"

class ExpectedCalls {
  public:
    explicit ExpectedCalls(const ReportFrame& frame) : m_frame(frame) {}

    void Select(ReportFontId font) {
        m_font = font;
        Add({CanvasCallKind::Font, font, 0, 0, 0, 0, {}});
    }
    void Text(int x, int y, const std::string& text) {
        Add({CanvasCallKind::Text, m_font, x, y, 0, 0, text});
    }
    // Text from xUnits·u, centred in line.
    void Band(int xUnits, int line, const std::string& text) {
        Add({CanvasCallKind::Band, m_font, xUnits * m_frame.u, m_frame.LineTop(line), 0,
             m_frame.LineTop(line + 1), text});
    }
    void Line(int x1, int y1, int x2, int y2) {
        Add({CanvasCallKind::Line, m_font, x1, y1, x2, y2, {}});
    }
    // The ruling from line top to line bottom with rules at the given units.
    void Ruling(int top, int bottom, const std::vector<int>& ruleUnits) {
        for (int j = top; j <= bottom; ++j) {
            Line(m_frame.X0, m_frame.LineTop(j), m_frame.W, m_frame.LineTop(j));
        }
        const int y1 = m_frame.LineTop(top);
        const int y2 = m_frame.LineTop(bottom);
        Line(m_frame.X0, y1, m_frame.X0, y2);
        for (const int units : ruleUnits) {
            Line(units * m_frame.u, y1, units * m_frame.u, y2);
        }
        Line(m_frame.W, y1, m_frame.W, y2);
    }

    const std::vector<CanvasCall>& Calls() const { return m_calls; }

  private:
    void Add(CanvasCall call) { m_calls.push_back(std::move(call)); }

    ReportFrame m_frame;
    ReportFontId m_font = ReportFontId::Device;
    std::vector<CanvasCall> m_calls;
};

// Every call equal and in order; a mismatch names the first differing call.
inline void ExpectSameCalls(const std::vector<CanvasCall>& actual,
                            const std::vector<CanvasCall>& expected) {
    const size_t common = std::min(actual.size(), expected.size());
    for (size_t i = 0; i < common; ++i) {
        if (!(actual[i] == expected[i])) {
            ADD_FAILURE() << "call " << i << " is " << DescribeCanvasCall(actual[i])
                          << ", expected " << DescribeCanvasCall(expected[i]);
            return;
        }
    }
    EXPECT_EQ(actual.size(), expected.size())
        << "first extra or missing call: "
        << DescribeCanvasCall(actual.size() > common ? actual[common] : expected[common]);
}
