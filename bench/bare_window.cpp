// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumaro-bare-window FILE: the floor a window program's start-up is measured against. A plain
// QWidget is shown, grabbed into FILE as PNG once its first frame has been painted, and closed;
// it links Qt Widgets alone.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace {

// The size of the main window, so that both paint and grab as many pixels.
constexpr int BARE_WIDTH = 728;
constexpr int BARE_HEIGHT = 562;

class BareWindow : public QWidget {
  public:
    explicit BareWindow(QString path) : m_path(std::move(path)) { resize(BARE_WIDTH, BARE_HEIGHT); }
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
    BareWindow window(QString::fromLocal8Bit(argv[1]));
    window.show();
    app.exec();
    return window.saved ? 0 : 1;
}
