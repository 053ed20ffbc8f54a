#pragma once
// CAboutDlg: "About Lumaro", the program's icon, name and version, and OK.

#include <QDialog>

class CAboutDlg : public QDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
