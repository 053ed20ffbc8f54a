#pragma once
// CPower: the "Threshold" page (template 130), a child of the main window's tab control.

#include <QWidget>

class CPower : public QWidget {
    Q_OBJECT
  public:
    explicit CPower(QWidget* parent = nullptr);
};

// Template 130 in dialog units of its font, Arial 9.
inline constexpr int THRESHOLD_PAGE_WIDTH_DU = 425;
inline constexpr int THRESHOLD_PAGE_HEIGHT_DU = 215;
