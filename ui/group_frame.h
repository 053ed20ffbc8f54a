// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A captionless group box drawn as an etched frame that reads on the program's grey. Its top edge
// sits half a text line down, where a caption's middle would be, so that it lines up with the
// frames of captioned group boxes.

#include <QGroupBox>

class GroupFrame : public QGroupBox {
    Q_OBJECT
  public:
    explicit GroupFrame(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The etched frame's two lines on the grey.
inline constexpr int GROUP_SHADOW_GREY = 64;
inline constexpr int GROUP_LIGHT_GREY = 192;
