// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/recording_canvas.h"

namespace {

// Records drawing calls in order instead of painting them, and describes a recorded call as one
// line of text. Each entry carries the font current when it was made, so a text keeps its font
// after later selections. Which coordinates count depends on the kind of call, and the description
// prints only those.
const char* FontName(ReportFontId font) {
    switch (font) {
        case ReportFontId::Device:
            return "device";
        case ReportFontId::Title:
            return "title";
        case ReportFontId::Body:
            return "body";
        case ReportFontId::Bold:
            return "bold";
    }
    return "?";
}

}  // namespace

std::string DescribeCanvasCall(const CanvasCall& call) {
    const std::string font = FontName(call.font);
    switch (call.kind) {
        case CanvasCallKind::Font:
            return "select " + font;
        case CanvasCallKind::Text:
            return "text (" + std::to_string(call.x) + "," + std::to_string(call.y) + ") " + font +
                   " \"" + call.text + "\"";
        case CanvasCallKind::Band:
            return "band x=" + std::to_string(call.x) + " y=" + std::to_string(call.y) + ".." +
                   std::to_string(call.y2) + " " + font + " \"" + call.text + "\"";
        case CanvasCallKind::ElidedBand:
            return "band x=" + std::to_string(call.x) + ".." + std::to_string(call.x2) +
                   " y=" + std::to_string(call.y) + ".." + std::to_string(call.y2) + " " + font +
                   " \"" + call.text + "\"";
        case CanvasCallKind::Line:
            return "line (" + std::to_string(call.x) + "," + std::to_string(call.y) + ")-(" +
                   std::to_string(call.x2) + "," + std::to_string(call.y2) + ")";
    }
    return "?";
}

// Selecting the font already in use is recorded too; the returned id lets a caller restore the
// earlier font.
ReportFontId RecordingCanvas::setFont(ReportFontId font) {
    const ReportFontId previous = m_font;
    m_font = font;
    m_calls.push_back({CanvasCallKind::Font, font, 0, 0, 0, 0, {}});
    return previous;
}

void RecordingCanvas::drawText(int x, int y, const std::string& text) {
    m_calls.push_back({CanvasCallKind::Text, m_font, x, y, 0, 0, text});
}

// A plain band has no right edge, so 0 is stored there and the description leaves it out.
void RecordingCanvas::drawTextInBand(int x, int top, int bottom, const std::string& text) {
    m_calls.push_back({CanvasCallKind::Band, m_font, x, top, 0, bottom, text});
}

// The right edge goes after top, not in parameter order: x 10, right 90, top 5, bottom 25 are
// stored as 10, 5, 90, 25 and described as x=10..90 y=5..25. The text is kept whole, without
// eliding.
void RecordingCanvas::drawElidedTextInBand(int x, int right, int top, int bottom,
                                           const std::string& text) {
    m_calls.push_back({CanvasCallKind::ElidedBand, m_font, x, top, right, bottom, text});
}

void RecordingCanvas::drawLine(int fromX, int fromY, int toX, int toY) {
    m_calls.push_back({CanvasCallKind::Line, m_font, fromX, fromY, toX, toY, {}});
}
