// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/about_box.h"

#include <QLabel>
#include <QPushButton>

#include "app/main_window_ids.h"
#include "lumaro_version.h"
#include "ui/app_icon.h"
#include "ui/control_id.h"
#include "ui/dialog_units.h"

namespace {

// The box and its controls, in dialog units of its font.
constexpr int ABOUT_WIDTH_DU = 235;
constexpr int ABOUT_HEIGHT_DU = 55;
const QRect ABOUT_ICON_DU(11, 17, 20, 20);
const QRect ABOUT_TEXT_DU(40, 10, 119, 8);
const QRect ABOUT_OK_DU(178, 7, 50, 16);
constexpr int ABOUT_ICON_SIZE = 32;

QRect ToPixels(const DialogUnits& units, const QRect& du) {
    return units.Map(du.x(), du.y(), du.width(), du.height());
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About Lumaro"));
    setFont(MakeDialogFont(QStringLiteral("MS Shell Dlg"), 8));
    const DialogUnits units(font());
    setFixedSize(units.Map(0, 0, ABOUT_WIDTH_DU, ABOUT_HEIGHT_DU).size());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("aboutIcon"));
    icon->setPixmap(PaintAppIcon(ABOUT_ICON_SIZE));
    icon->setGeometry(
        QRect(ToPixels(units, ABOUT_ICON_DU).topLeft(), QSize(ABOUT_ICON_SIZE, ABOUT_ICON_SIZE)));

    auto* text =
        new QLabel(QStringLiteral("Lumaro Version ") + QLatin1String(LUMARO_VERSION), this);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setGeometry(ToPixels(units, ABOUT_TEXT_DU));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetControlId(ok, WindowControl::AboutOk);
    ok->setDefault(true);
    ok->setGeometry(ToPixels(units, ABOUT_OK_DU));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
