// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The report canvas over a QPainter: printer, preview and PDF pages alike. The two report fonts
// are made for the device of the job at hand, so a preview followed by a PDF prints both in the
// right size.

#include <QFont>
#include <QPainter>

#include "report/report_canvas.h"

inline constexpr int REPORT_TITLE_POINTS = 16;
inline constexpr int REPORT_BODY_POINTS = 10;

// The report font in points for a device of dpiY vertical pixels per inch: Arial, or Liberation
// Sans, which has its metrics, where Arial is not installed.
QFont MakeReportFont(int points, int dpiY, QFont::Weight weight = QFont::Normal);

class PainterCanvas : public ReportCanvas {
  public:
    // The painter must be active on the job's device; dpiY is that device's.
    PainterCanvas(QPainter& painter, int dpiY);

    ReportFontId setFont(ReportFontId font) override;
    void drawText(int x, int y, const std::string& text) override;
    void drawTextInBand(int x, int top, int bottom, const std::string& text) override;
    void drawElidedTextInBand(int x, int right, int top, int bottom,
                              const std::string& text) override;
    void drawLine(int fromX, int fromY, int toX, int toY) override;

    // The font each id stands for on this job's device.
    const QFont& Font(ReportFontId font) const;

  private:
    // Draws a text with its left end at `at`, in its own direction: a level such as -18.00dBm
    // keeps its sign in front in a right-to-left program too, an Arabic text reads from the right.
    void DrawRun(QPoint at, const QString& text);

    QPainter& m_painter;
    QFont m_deviceFont;
    QFont m_titleFont;
    QFont m_bodyFont;
    QFont m_boldFont;
    ReportFontId m_current = ReportFontId::Device;
};
