// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app_icon.h"

#include <QIconEngine>
#include <algorithm>
#include <map>

#include <QPainter>
#include <QPainterPath>

namespace {

// Drawn on a 256-unit canvas and scaled; small sizes leave out what would only be noise.
constexpr double ICON_CANVAS = 256.0;
constexpr int ICON_DETAIL_SIZE = 32;

const QColor ICON_OUTLINE(35, 30, 28);
const QColor ICON_BUMPER(238, 122, 28);
const QColor ICON_FACE(46, 52, 64);
const QColor ICON_SCREEN(178, 228, 156);
const QColor ICON_DIGITS(36, 70, 40);
const QColor ICON_KEY(220, 224, 230);
const QColor ICON_FIBRE(255, 214, 0);
const QColor ICON_CONNECTOR(40, 110, 220);

// At small sizes the fibre is drawn thicker, or it would fade into a hairline.
void PaintFibre(QPainter& painter, double thickness) {
    QPainterPath fibre(QPointF(128, 44));
    fibre.cubicTo(QPointF(128, 8), QPointF(196, 40), QPointF(226, 6));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ICON_OUTLINE, 26 * thickness, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(fibre);
    painter.setPen(QPen(ICON_FIBRE, 16 * thickness, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(fibre);
}

void PaintBody(QPainter& painter) {
    painter.setPen(QPen(ICON_OUTLINE, 6));
    painter.setBrush(ICON_CONNECTOR);
    painter.drawRoundedRect(QRectF(104, 36, 48, 34), 6, 6);
    painter.setBrush(ICON_BUMPER);
    painter.drawRoundedRect(QRectF(52, 62, 152, 188), 30, 30);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ICON_FACE);
    painter.drawRoundedRect(QRectF(70, 80, 116, 152), 18, 18);
    painter.setBrush(ICON_SCREEN);
    painter.drawRoundedRect(QRectF(82, 94, 92, 58), 8, 8);
}

void PaintDetails(QPainter& painter) {
    // A reading on the screen: three level bars, one per wavelength.
    painter.setBrush(ICON_DIGITS);
    const double bars[] = {60, 42, 72};
    for (int i = 0; i < 3; ++i) {
        painter.drawRect(QRectF(92, 104 + i * 14, bars[i], 8));
    }
    painter.setBrush(ICON_KEY);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.drawEllipse(QPointF(98 + column * 30, 178 + row * 30), 11, 11);
        }
    }
}

}  // namespace

void DrawAppIcon(QPainter& painter, int size) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / ICON_CANVAS, size / ICON_CANVAS);
    PaintFibre(painter, size >= ICON_DETAIL_SIZE ? 1.0 : 1.6);
    PaintBody(painter);
    if (size >= ICON_DETAIL_SIZE) {
        PaintDetails(painter);
    }
    painter.restore();
}

QPixmap PaintAppIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    DrawAppIcon(painter, size);
    return pixmap;
}

namespace {

// Paints the icon when a size of it is first asked for, and keeps what it painted: nothing is
// painted at start that the window system does not ask for.
class AppIconEngine final : public QIconEngine {
  public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0) {
            return {};
        }
        const auto painted = m_painted.find(side);
        if (painted != m_painted.end()) {
            return painted->second;
        }
        return m_painted.emplace(side, PaintAppIcon(side)).first->second;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : APP_ICON_SIZES) {
            sizes << QSize(size, size);
        }
        return sizes;
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("lumaro-app-icon"); }
    QIconEngine* clone() const override { return new AppIconEngine(*this); }

  private:
    std::map<int, QPixmap> m_painted;
};

}  // namespace

QIcon MakeAppIcon() {
    return QIcon(new AppIconEngine);
}
