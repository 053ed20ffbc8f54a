#include "threshold/threshold_page.h"

#include "ui/dialog_units.h"

CPower::CPower(QWidget* parent) : QWidget(parent) {
    ApplyGreyLook(this);
    setObjectName(QStringLiteral("CPower"));
}
