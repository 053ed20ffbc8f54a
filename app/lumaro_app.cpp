#include "app/lumaro_app.h"

#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

#include "app/main_window.h"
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
    setApplicationName(QStringLiteral("Lumaro"));
    setApplicationVersion(QLatin1String(LUMARO_VERSION));
    setDesktopFileName(QLatin1String(LUMARO_APP_ID));
    setWindowIcon(MakeAppIcon());
}

LumaroApp::~LumaroApp() = default;

LumaroApp* LumaroApp::Instance() {
    return qobject_cast<LumaroApp*>(QCoreApplication::instance());
}

void LumaroApp::RunUntilClosed(MainWindow& dialog) {
    m_mainDialog = &dialog;
    m_mainWnd = &dialog;
    QEventLoop loop;
    connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    loop.exec();
    m_mainWnd = nullptr;
    m_mainDialog = nullptr;
}

int LumaroApp::RunMainDialog(const SerialPortLister& ports,
                              const std::shared_ptr<LinkTrace>& trace) {
    auto dialog = std::make_unique<MainWindow>();
    dialog->SetMeterPorts(ports);
    dialog->SetLinkTrace(trace);
    RunUntilClosed(*dialog);
    return 0;
}

int LumaroApp::RunForScreenshot(const QString& path, const SerialPortLister& ports,
                                 const ScreenshotPlan& plan,
                                 const std::shared_ptr<LinkTrace>& trace) {
    auto dialog = std::make_unique<MainWindow>();
    dialog->SetMeterPorts(ports);
    dialog->SetLinkTrace(trace);
    bool saved = false;
    AfterFirstFrame firstFrame(dialog.get());
    const auto takeShot = [&] {
        firstFrame.Then([&] {
            saved = dialog->grab().save(path, "PNG");
            dialog->close();
        });
    };
    MeterPage* page = dialog->Page(plan.tab);
    QTimer answerer;
    if (plan.upload && page) {
        // The upload's closing message is answered as a user answers it, then the page is shot.
        connect(&answerer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->button(QMessageBox::Ok)->click();
            }
        });
        answerer.start(APP_ANSWER_POLL_MS);
        connect(page, &MeterPage::jobEnded, dialog.get(), takeShot);
        QTimer::singleShot(0, page, [page] { page->OnUpload(); });
    } else {
        takeShot();
    }
    dialog->SelectTab(plan.tab);
    RunUntilClosed(*dialog);
    if (!saved) {
        std::fprintf(stderr, "lumaro: could not write the screenshot to %s\n",
                     path.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
