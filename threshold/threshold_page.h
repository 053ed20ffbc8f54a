#pragma once
// CPower: the "Threshold" page (template 130).

#include <QWidget>

class CPower : public QWidget {
    Q_OBJECT
  public:
    explicit CPower(QWidget* parent = nullptr);
};
