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

#include "grid/virtual_grid_ctrl.h"
#include "power/power_page.h"
#include "power/power_record.h"
#include "sim/meter_image.h"

// What the page showed while a message box was up.
struct CSeenMessage {
    QString title;
    QString text;
    bool progressVisible = false;
    int progressValue = 0;
    int progressMaximum = 0;
};

// Presses OK on every message box that comes up, noting what it said.
class CMessageAnswerer {
  public:
    explicit CMessageAnswerer(CThreshold* page) : m_page(page) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Answer(); });
        m_timer.start(5);
    }

    std::vector<CSeenMessage> seen;

  private:
    void Answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        CSeenMessage message{box->windowTitle(), box->text()};
        if (m_page) {
            auto* progress = m_page->findChild<QProgressBar*>("1014");
            message.progressVisible = progress->isVisible();
            message.progressValue = progress->value();
            message.progressMaximum = progress->maximum();
        }
        seen.push_back(message);
        box->button(QMessageBox::Ok)->click();
    }

    CThreshold* m_page;
    QTimer m_timer;
};

// Runs the event loop until the condition holds or the time is up.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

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
        page = std::make_unique<CThreshold>();
        page->show();
        QApplication::processEvents();
    }

    template <typename T>
    T* Control(int id) const {
        return page->findChild<T*>(QString::number(id));
    }
    CVirtualGridCtrl* Grid() const { return page->Grid(); }

    std::unique_ptr<CThreshold> page;
};
