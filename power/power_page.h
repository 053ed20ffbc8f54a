#pragma once
// CThreshold: the "Optical Power" page (template 131).

#include <QWidget>

class CThreshold : public QWidget {
    Q_OBJECT
  public:
    explicit CThreshold(QWidget* parent = nullptr);
};
