// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/recording_canvas.h"

namespace {

const char* FontName(ReportFontId font) {
    switch (font) {
        case ReportFontId::Device:
            return "device";
        case ReportFontId::Title:
            return "title";
        case ReportFontId::Body:
            return "body";
    }
    return "?";
}

}  // namespace

std::string DescribeCanvasCall(const CanvasCall& call) {
    const std::string font = FontName(call.font);
    switch (call.kind) {
        case CanvasCallKind::SelectFont:
            return "select " + font;
        case CanvasCallKind::TextOut:
            return "text (" + std::to_string(call.x) + "," + std::to_string(call.y) + ") " + font +
                   " \"" + call.text + "\"";
        case CanvasCallKind::DrawText:
            return "band x=" + std::to_string(call.x) + " y=" + std::to_string(call.y) + ".." +
                   std::to_string(call.y2) + " " + font + " \"" + call.text + "\"";
        case CanvasCallKind::Line:
            return "line (" + std::to_string(call.x) + "," + std::to_string(call.y) + ")-(" +
                   std::to_string(call.x2) + "," + std::to_string(call.y2) + ")";
    }
    return "?";
}

ReportFontId RecordingCanvas::SelectFont(ReportFontId font) {
    const ReportFontId previous = m_font;
    m_font = font;
    m_calls.push_back({CanvasCallKind::SelectFont, font, 0, 0, 0, 0, {}});
    return previous;
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text) {
    m_calls.push_back({CanvasCallKind::TextOut, m_font, x, y, 0, 0, text});
}

void RecordingCanvas::DrawTextInBand(int x, int top, int bottom, const std::string& text) {
    m_calls.push_back({CanvasCallKind::DrawText, m_font, x, top, 0, bottom, text});
}

void RecordingCanvas::Line(int fromX, int fromY, int toX, int toY) {
    m_calls.push_back({CanvasCallKind::Line, m_font, fromX, fromY, toX, toY, {}});
}
