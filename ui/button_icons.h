// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pages' button icons, 32 x 32, drawn in code: a resting and a hover look each.

#include <QPixmap>

enum class ButtonIcon { Upload, Set, Save, PrintPreview, Print };

constexpr int BUTTON_ICON_SIZE = 32;

QPixmap DrawButtonIcon(ButtonIcon icon, bool hover);
