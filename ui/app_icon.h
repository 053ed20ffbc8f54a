#pragma once
// The application icon: a handheld power meter with a fibre plugged into it, painted in code so
// the program needs no image files or image plugins.

#include <QIcon>
#include <QPixmap>
#include <array>

// The sizes the icon is painted at; the window system picks among them.
inline constexpr std::array<int, 4> APP_ICON_SIZES = {16, 32, 48, 256};

// The icon painted at size × size pixels on a transparent background.
QPixmap PaintAppIcon(int size);
// The icon with one pixmap for each of APP_ICON_SIZES.
QIcon MakeAppIcon();
