// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/lumaro_app.h"

#include <QEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

#include "app/main_window.h"
#include "frontend/library_choice.h"
#include "lumaro_version.h"
#include "page/meter_page.h"
#include "ui/app_icon.h"

namespace {

// How often a screenshot run looks for a message box to answer.
constexpr int APP_ANSWER_POLL_MS = 20;

// Runs a call once the watched window has painted its first frame: at once (on the next turn of
// the event loop) when that has happened already.
class AfterFirstFrame : public QObject {
  public:
    explicit AfterFirstFrame(QWidget* window) : m_window(window) {
        window->installEventFilter(this);
    }
    void Then(std::function<void()> call) {
        m_call = std::move(call);
        if (m_painted) {
            QTimer::singleShot(0, this, m_call);
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // The frame is finished once this paint has run.
            if (m_call) {
                QTimer::singleShot(0, this, m_call);
            }
        }
        return false;
    }

  private:
    QWidget* m_window;
    std::function<void()> m_call;
    bool m_painted = false;
};

}  // namespace

LumaroApp::LumaroApp(int& argc, char** argv) : QApplication(argc, argv) {
    // QSettings() is lumaro's settings file, which lumaro-cli reads too.
    setOrganizationName(QString::fromLatin1(SETTINGS_ORGANIZATION));
    setApplicationName(QString::fromLatin1(SETTINGS_APPLICATION));
    setApplicationVersion(QLatin1String(LUMARO_VERSION));
    setDesktopFileName(QLatin1String(LUMARO_APP_ID));
    setWindowIcon(MakeAppIcon());
    // The run ends when the main window is closed and by nothing else (Run): not when some
    // last window closes, as the main window is hidden while a print preview stands in its place.
    setQuitOnLastWindowClosed(false);
}

LumaroApp::~LumaroApp() = default;

LumaroApp* LumaroApp::Instance() {
    return qobject_cast<LumaroApp*>(QCoreApplication::instance());
}

int LumaroApp::Run(MainWindow& window) {
    const QMetaObject::Connection ends =
        connect(&window, &MainWindow::closed, this, [] { QCoreApplication::exit(0); });
    window.show();
    const int code = exec();
    disconnect(ends);
    return code;
}

int LumaroApp::RunForScreenshot(MainWindow& window, const QString& path,
                                const ScreenshotPlan& plan) {
    bool saved = false;
    AfterFirstFrame firstFrame(&window);
    const auto takeShot = [&] {
        firstFrame.Then([&] {
            saved = window.grab().save(path, "PNG");
            window.close();
        });
    };
    MeterPage* page = window.Page(plan.tab);
    QTimer answerer;
    if (plan.upload && page) {
        // The upload's closing message is answered as a user answers it, then the page is shot.
        connect(&answerer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->button(QMessageBox::Ok)->click();
            }
        });
        answerer.start(APP_ANSWER_POLL_MS);
        connect(page, &MeterPage::jobEnded, &window, takeShot);
        QTimer::singleShot(0, page, [page] { page->upload(); });
    } else {
        takeShot();
    }
    window.SelectTab(plan.tab);
    Run(window);
    if (!saved) {
        //: On the terminal, after "lumaro: "; %1 is the file.
        std::fprintf(
            stderr, "lumaro: %s\n",
            tr("could not write the screenshot to %1").arg(path).toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
