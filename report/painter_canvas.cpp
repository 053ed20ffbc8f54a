// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/painter_canvas.h"

#include <QFontMetrics>
#include <QPen>
#include <QString>
#include <algorithm>

namespace {

// Draws report texts and lines through a QPainter, turning the top edges callers pass into the
// baselines QPainter draws at. The fonts are built once from the device's dpi; selecting one sets
// it on the painter, and the text methods measure with whatever font the painter then holds, so
// the font must be chosen before drawing.
constexpr int POINTS_PER_INCH = 72;

// a·b/c rounded half away from zero, in 64 bits: a font's pixel size from its points.
int ScaleRounded(int a, int b, int c) {
    // Half the divisor is added before the truncating division: 10 points at 100 dpi give (1000 +
    // 36) / 72 = 14, where plain division gives 13. The divisor must be positive.
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QFont MakeReportFont(int points, int dpiY, QFont::Weight weight) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(weight);
    // Qt needs a pixel size above zero, so a tiny or zero dpi still gives 1.
    font.setPixelSize(std::max(1, ScaleRounded(points, dpiY, POINTS_PER_INCH)));
    return font;
}

PainterCanvas::PainterCanvas(QPainter& painter, int dpiY)
    : m_painter(painter),
      m_deviceFont(painter.font()),
      m_titleFont(MakeReportFont(REPORT_TITLE_POINTS, dpiY)),
      m_bodyFont(MakeReportFont(REPORT_BODY_POINTS, dpiY)),
      m_boldFont(MakeReportFont(REPORT_BODY_POINTS, dpiY, QFont::Bold)) {
    // A cosmetic pen keeps its width on the device however the painter is scaled.
    QPen pen(Qt::black, 0, Qt::SolidLine);
    pen.setCosmetic(true);
    m_painter.setPen(pen);
}

const QFont& PainterCanvas::Font(ReportFontId font) const {
    switch (font) {
        case ReportFontId::Title:
            return m_titleFont;
        case ReportFontId::Body:
            return m_bodyFont;
        case ReportFontId::Bold:
            return m_boldFont;
        case ReportFontId::Device:
            break;
    }
    return m_deviceFont;
}

ReportFontId PainterCanvas::setFont(ReportFontId font) {
    const ReportFontId previous = m_current;
    m_current = font;
    m_painter.setFont(Font(font));
    return previous;
}

void PainterCanvas::drawText(int x, int y, const std::string& text) {
    const QFontMetrics metrics(m_painter.font(), m_painter.device());
    DrawRun(QPoint(x, y + metrics.ascent()), FromUtf8(text));
}

void PainterCanvas::drawTextInBand(int x, int top, int bottom, const std::string& text) {
    const QFontMetrics metrics(m_painter.font(), m_painter.device());
    // Centres the line's height: 20 pixels in a band from 100 to 140 start at 110. A taller text
    // sticks out on both sides.
    const int cellTop = top + (bottom - top - metrics.height()) / 2;
    DrawRun(QPoint(x, cellTop + metrics.ascent()), FromUtf8(text));
}

void PainterCanvas::drawElidedTextInBand(int x, int right, int top, int bottom,
                                         const std::string& text) {
    const QFontMetrics metrics(m_painter.font(), m_painter.device());
    // A right edge left of x counts as zero width rather than a negative one.
    const QString elided =
        metrics.elidedText(FromUtf8(text), Qt::ElideRight, std::max(0, right - x));
    const int cellTop = top + (bottom - top - metrics.height()) / 2;
    DrawRun(QPoint(x, cellTop + metrics.ascent()), elided);
}

void PainterCanvas::DrawRun(QPoint at, const QString& text) {
    // Set for every run, because the painter keeps the direction of the text before.
    m_painter.setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    m_painter.drawText(at, text);
}

void PainterCanvas::drawLine(int fromX, int fromY, int toX, int toY) {
    m_painter.drawLine(QPoint(fromX, fromY), QPoint(toX, toY));
}
