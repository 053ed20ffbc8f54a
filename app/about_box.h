// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// AboutBox: "About Lumaro", the program's icon, name and version, and OK, in the language in use
// (they follow a switch while the box is up).

#include <QDialog>

class QLabel;
class QPushButton;

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget* parent = nullptr);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void Retranslate();

    QLabel* m_text = nullptr;
    QPushButton* m_ok = nullptr;
};
