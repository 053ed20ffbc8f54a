#include "power/power_page.h"

#include "ui/dialog_units.h"

CThreshold::CThreshold(QWidget* parent) : QWidget(parent) {
    ApplyGreyLook(this);
    setObjectName(QStringLiteral("CThreshold"));
}
