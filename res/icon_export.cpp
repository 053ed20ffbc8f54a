// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-icon-export: the application icon as a desktop icon theme wants it, drawn by the same
// code that paints the window's icon, so the two never drift apart.
//   lumaro-icon-export OUTDIR NAME SIZE...
// writes OUTDIR/scalable/apps/NAME.svg and OUTDIR/SIZExSIZE/apps/NAME.png for each SIZE.

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "ui/app_icon.h"

namespace {

// The drawing's own canvas: the scalable icon keeps every detail.
constexpr int SVG_CANVAS = 256;
constexpr int EXIT_USAGE = 2;

bool MakeFolder(const QString& folder) {
    if (QDir().mkpath(folder)) {
        return true;
    }
    std::fprintf(stderr, "lumaro-icon-export: cannot create %s\n", qPrintable(folder));
    return false;
}

bool WriteSvg(const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(SVG_CANVAS, SVG_CANVAS));
    svg.setViewBox(QRect(0, 0, SVG_CANVAS, SVG_CANVAS));
    svg.setTitle(QStringLiteral("Lumaro"));
    svg.setDescription(QStringLiteral("The application icon of Lumaro"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    DrawAppIcon(painter, SVG_CANVAS);
    return painter.end();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "Usage: lumaro-icon-export OUTDIR NAME SIZE...\n");
        return EXIT_USAGE;
    }
    const QString outDir = args[1];
    const QString name = args[2];

    const QString scalable = outDir + QStringLiteral("/scalable/apps");
    if (!MakeFolder(scalable) || !WriteSvg(scalable + "/" + name + ".svg")) {
        std::fprintf(stderr, "lumaro-icon-export: cannot write the SVG icon\n");
        return 1;
    }
    for (int i = 3; i < args.size(); ++i) {
        bool isNumber = false;
        const int size = args[i].toInt(&isNumber);
        if (!isNumber || size <= 0) {
            std::fprintf(stderr, "lumaro-icon-export: not a size: %s\n", qPrintable(args[i]));
            return EXIT_USAGE;
        }
        const QString folder = outDir + QStringLiteral("/%1x%1/apps").arg(size);
        const QString path = folder + "/" + name + ".png";
        if (!MakeFolder(folder) || !PaintAppIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "lumaro-icon-export: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
