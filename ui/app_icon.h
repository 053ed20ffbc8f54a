// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application icon: a handheld power meter with a fibre plugged into it, painted in code so
// the program needs no image files or image plugins.

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <array>

// The sizes the icon is painted at; the window system picks among them.
inline constexpr std::array<int, 4> APP_ICON_SIZES = {16, 32, 48, 256};

// Draws the icon into the square (0, 0, size, size) of painter, on whatever it paints: a pixmap
// for the window, a vector file for the desktop's icon theme.
void DrawAppIcon(QPainter& painter, int size);
// The icon painted at size × size pixels on a transparent background.
QPixmap PaintAppIcon(int size);
// The icon in each of APP_ICON_SIZES (and any other size asked for), each painted when it is
// first asked for.
QIcon MakeAppIcon();
