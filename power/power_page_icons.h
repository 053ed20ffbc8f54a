#pragma once
// The optical power page's button icons, 32 x 32, drawn in code: a resting and a hover look each.

#include <QPixmap>

enum class PowerPageIcon { Upload, Save, PrintPreview, Print };

constexpr int POWER_ICON_SIZE = 32;

QPixmap DrawPowerPageIcon(PowerPageIcon icon, bool hover);
