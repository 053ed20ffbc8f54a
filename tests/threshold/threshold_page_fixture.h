// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The threshold page on real widgets offscreen, against the simulated meter on a pseudo-terminal.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "grid/virtual_grid.h"
#include "link/meter_discovery.h"
#include "sim/pty_meter.h"
#include "tests/support/gui_wait.h"
#include "tests/support/message_answerer.h"
#include "tests/support/short_pauses.h"
#include "threshold/threshold_page.h"
#include "ui/control_id.h"

// Long enough for an upload of ten sets read twice at the meter's pace on a busy machine.
constexpr int THRESHOLD_JOB_TIMEOUT_MS = 60000;

class ThresholdPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QApplication::setApplicationName("Lumaro");
        page = std::make_unique<ThresholdPage>();
        page->Link().SetTiming(ShortPauses());
        page->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        page.reset();
        meter.reset();
    }

    void StartMeter(const MeterImage& image = MeterImage::Demo(), const SimOptions& options = {}) {
        meter = std::make_unique<PtyMeter>(image, options);
        ASSERT_TRUE(meter->Start());
        page->SetMeterPorts(FixedSerialPorts({meter->PortPath()}));
    }

    template <typename T>
    T* Control(ControlId id) const {
        return page->findChild<T*>(ControlName(id), Qt::FindDirectChildrenOnly);
    }
    VirtualGrid* Grid() const { return page->Grid(); }
    QString Text(int column, int row) const { return Grid()->CellText(column, row); }
    QColor Background(int column, int row) const {
        return Grid()
            ->model()
            ->data(Grid()->model()->index(row, column), Qt::BackgroundRole)
            .value<QColor>();
    }
    // {shown, position, maximum} of the progress bar while a message box is up.
    MessageAnswerer::Snapshot ProgressSnapshot() const {
        return [this] {
            auto* progress = Control<QProgressBar>(ThresholdControl::Progress);
            return std::vector<int>{progress->isVisible() ? 1 : 0, progress->value(),
                                    progress->maximum()};
        };
    }

    // The editor open on the grid, if any.
    QLineEdit* Editor() const {
        for (QLineEdit* editor : Grid()->findChildren<QLineEdit*>()) {
            if (editor->isVisible()) {
                return editor;
            }
        }
        return nullptr;
    }
    // Types into the focused cell as a user does: the first key opens the editor, Enter commits.
    void TypeIntoCell(int column, int row, const QString& keys) {
        ASSERT_TRUE(Grid()->SetFocusedCell(column, row));
        Grid()->setFocus();
        for (QChar key : keys) {
            QWidget* target = Editor() ? static_cast<QWidget*>(Editor()) : Grid();
            QTest::keyClick(target, key.toLatin1());
        }
        if (QLineEdit* editor = Editor()) {
            QTest::keyClick(editor, Qt::Key_Return);
        }
        QApplication::processEvents();
    }

    // Presses a job's button and waits until the job has ended.
    void RunJob(ControlId buttonId) {
        bool ended = false;
        auto onEnd = [&] { ended = true; };
        const auto a = QObject::connect(page.get(), &ThresholdPage::uploadFinished, onEnd);
        const auto b = QObject::connect(page.get(), &ThresholdPage::setFinished, onEnd);
        QTest::mouseClick(Control<QPushButton>(buttonId), Qt::LeftButton);
        EXPECT_TRUE(WaitFor([&] { return ended; }, THRESHOLD_JOB_TIMEOUT_MS));
        QObject::disconnect(a);
        QObject::disconnect(b);
    }

    std::unique_ptr<ThresholdPage> page;
    std::unique_ptr<PtyMeter> meter;
};
