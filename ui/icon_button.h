// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A push button with a resting and a hover icon: every button of the pages.

#include <QPixmap>
#include <QPushButton>

class IconButton : public QPushButton {
    Q_OBJECT
  public:
    IconButton(const QString& text, const QPixmap& resting, const QPixmap& hover,
               QWidget* parent = nullptr);

    bool IsHovered() const { return m_hovered; }
    // The button's text, which its tool tip and accessible name repeat.
    void SetText(const QString& text);

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ShowIcon(bool hover);

    QPixmap m_resting;
    QPixmap m_hover;
    bool m_hovered = false;
};
