// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/about_box.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "app/main_window_ids.h"
#include "lumaro_version.h"
#include "ui/app_icon.h"
#include "ui/control_id.h"
#include "ui/dialog_units.h"
#include "ui/edge_anchored_layout.h"

namespace {

// The box and its controls, in dialog units of its font.
constexpr int ABOUT_WIDTH_DU = 235;
constexpr int ABOUT_HEIGHT_DU = 55;
const QRect ABOUT_ICON_DU(11, 17, 20, 20);
const QRect ABOUT_TEXT_DU(40, 10, 119, 8);
const QRect ABOUT_OK_DU(178, 7, 50, 16);
// In pixels, unlike the rectangles above: the picture is painted at this size and does not grow
// with the font.
constexpr int ABOUT_ICON_SIZE = 32;

QRect ToPixels(const DialogUnits& units, const QRect& du) {
    return units.Map(du.x(), du.y(), du.width(), du.height());
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Set before the units are made, since they are taken from font(); the other way round, the
    // box would be laid out for another font.
    setFont(MakeDialogFont(QStringLiteral("MS Shell Dlg"), 8));
    const DialogUnits units(font());
    setFixedSize(units.Map(0, 0, ABOUT_WIDTH_DU, ABOUT_HEIGHT_DU).size());

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("aboutIcon"));
    icon->setPixmap(PaintAppIcon(ABOUT_ICON_SIZE));
    // Only the corner of ABOUT_ICON_DU is used; its 20 by 20 units do not size the label, so the
    // picture is neither cut nor padded.
    icon->setGeometry(
        QRect(ToPixels(units, ABOUT_ICON_DU).topLeft(), QSize(ABOUT_ICON_SIZE, ABOUT_ICON_SIZE)));

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("aboutText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setGeometry(ToPixels(units, ABOUT_TEXT_DU));

    m_ok = new QPushButton(this);
    SetControlId(m_ok, WindowControl::AboutOk);
    m_ok->setDefault(true);
    m_ok->setGeometry(ToPixels(units, ABOUT_OK_DU));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // Mirrored in a right-to-left language, as the main window is.
    new EdgeAnchoredLayout(this);
    // Last, because it writes to m_text and m_ok, which must exist by now.
    Retranslate();
}

// Qt can call this while the constructor still runs, as for the font change, when m_text and m_ok
// are null; only a language change may therefore touch them.
void AboutBox::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
}

void AboutBox::Retranslate() {
    setWindowTitle(tr("About Lumaro"));
    // The version is put in after translation, so the translated text has to keep its %1.
    m_text->setText(tr("Lumaro Version %1").arg(QLatin1String(LUMARO_VERSION)));
    m_ok->setText(tr("OK"));
}
