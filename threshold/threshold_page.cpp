#include "threshold/threshold_page.h"

#include "ui/dialog_units.h"

CPower::CPower(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CPower"));
    setFont(MakeDialogFont(QStringLiteral("Arial"), 9));
    ApplyGreyLook(this);
    resize(
        CDialogUnits(font()).Map(0, 0, THRESHOLD_PAGE_WIDTH_DU, THRESHOLD_PAGE_HEIGHT_DU).size());
}
