// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The optical power page on real widgets offscreen, with a helper that answers its message boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/virtual_grid.h"
#include "power/power_page.h"
#include "power/power_record.h"
#include "sim/meter_image.h"
#include "tests/support/gui_wait.h"
#include "tests/support/message_answerer.h"
#include "ui/control_id.h"

// The table the meter's image should give, decoded record by record in sequence order.
inline PowerTable DecodeImage(const MeterImage& image) {
    PowerTable table;
    table.recordCount = image.recordCount;
    for (int n = 0; n < std::min<int>(image.recordCount, RECORD_SLOTS); ++n) {
        for (int slot = 0; slot < RECORD_SLOTS; ++slot) {
            if (image.index[slot] == n) {
                DecodePowerRecord(image.recordSlots[slot].data(), n, table);
            }
        }
    }
    return table;
}

class PageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QApplication::setApplicationName("Lumaro");
        page = std::make_unique<PowerPage>();
        page->show();
        QApplication::processEvents();
    }

    template <typename T>
    T* Control(ControlId id) const {
        return page->findChild<T*>(ControlName(id));
    }
    VirtualGrid* Grid() const { return page->Grid(); }
    // Notes the progress bar as {shown, position, maximum} while a message box is up.
    MessageAnswerer::Snapshot ProgressSnapshot() const {
        return [this] {
            auto* progress = Control<QProgressBar>(PowerControl::Progress);
            return std::vector<int>{progress->isVisible() ? 1 : 0, progress->value(),
                                    progress->maximum()};
        };
    }

    std::unique_ptr<PowerPage> page;
};
