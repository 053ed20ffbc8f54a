// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-fair-window FILE: the floor the window program's start-up is measured against. A window
// that shows what the main window shows in kind, at its size: a label, a line edit, tabs, and a
// 10 x 10 table of text. Shown, grabbed into FILE as PNG once its first frame has been painted,
// and closed, as `lumaro --screenshot` does; it links Qt Widgets alone.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <utility>

namespace {

// The size of the main window, so that both paint and grab as many pixels.
constexpr int FAIR_WIDTH = 728;
constexpr int FAIR_HEIGHT = 562;
constexpr int FAIR_CELLS = 10;

class FairWindow : public QWidget {
  public:
    explicit FairWindow(QString path) : m_path(std::move(path)) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Company"), this));
        layout->addWidget(new QLineEdit(QStringLiteral("ACME Fibre Networks"), this));
        auto* tabs = new QTabWidget(this);
        auto* table = new QTableWidget(FAIR_CELLS, FAIR_CELLS);
        for (int row = 0; row < FAIR_CELLS; ++row) {
            for (int column = 0; column < FAIR_CELLS; ++column) {
                table->setItem(
                    row, column,
                    new QTableWidgetItem(QStringLiteral("-%1.%2 dBm")
                                             .arg(10 + row)
                                             .arg(column * 11 % 100, 2, 10, QLatin1Char('0'))));
            }
        }
        tabs->addTab(table, QStringLiteral("Optical power"));
        tabs->addTab(new QWidget, QStringLiteral("Thresholds"));
        layout->addWidget(tabs);
        resize(FAIR_WIDTH, FAIR_HEIGHT);
    }
    bool saved = false;

  protected:
    bool event(QEvent* event) override {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::Paint && !m_shot) {
            m_shot = true;
            QTimer::singleShot(0, this, [this] {
                saved = grab().save(m_path, "PNG");
                close();
            });
        }
        return handled;
    }

  private:
    QString m_path;
    bool m_shot = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        return 2;
    }
    FairWindow window(QString::fromLocal8Bit(argv[1]));
    window.show();
    app.exec();
    return window.saved ? 0 : 1;
}
