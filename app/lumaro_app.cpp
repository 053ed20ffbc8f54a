#include "app/lumaro_app.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/lumaro_dlg.h"
#include "lumaro_version.h"
#include "page/meter_page.h"
#include "ui/app_icon.h"

namespace {

// How long the window gets to settle and paint before a screenshot is taken.
constexpr int APP_SCREENSHOT_DELAY_MS = 400;
// How often a screenshot run looks for a message box to answer.
constexpr int APP_ANSWER_POLL_MS = 20;

}  // namespace

CLumaroApp::CLumaroApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Lumaro"));
    setApplicationVersion(QLatin1String(LUMARO_VERSION));
    setDesktopFileName(QLatin1String(LUMARO_APP_ID));
    setWindowIcon(MakeAppIcon());
}

CLumaroApp::~CLumaroApp() = default;

CLumaroApp* CLumaroApp::Instance() {
    return qobject_cast<CLumaroApp*>(QCoreApplication::instance());
}

void CLumaroApp::RunUntilClosed(CLumaroDlg& dialog) {
    m_pMainDialog = &dialog;
    m_pMainWnd = &dialog;
    QEventLoop loop;
    connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    loop.exec();
    m_pMainWnd = nullptr;
    m_pMainDialog = nullptr;
}

int CLumaroApp::RunMainDialog(const SerialPortLister& ports,
                              const std::shared_ptr<CLinkTrace>& trace) {
    auto dialog = std::make_unique<CLumaroDlg>();
    dialog->SetMeterPorts(ports);
    dialog->SetLinkTrace(trace);
    RunUntilClosed(*dialog);
    return 0;
}

int CLumaroApp::RunForScreenshot(const QString& path, const SerialPortLister& ports,
                                 const ScreenshotPlan& plan,
                                 const std::shared_ptr<CLinkTrace>& trace) {
    auto dialog = std::make_unique<CLumaroDlg>();
    dialog->SetMeterPorts(ports);
    dialog->SetLinkTrace(trace);
    bool saved = false;
    const auto takeShot = [&] {
        QTimer::singleShot(APP_SCREENSHOT_DELAY_MS, dialog.get(), [&] {
            saved = dialog->grab().save(path, "PNG");
            dialog->close();
        });
    };
    CMeterPage* page = dialog->Page(plan.tab);
    QTimer answerer;
    if (plan.upload && page) {
        // The upload's closing message is answered as a user answers it, then the page is shot.
        connect(&answerer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->button(QMessageBox::Ok)->click();
            }
        });
        answerer.start(APP_ANSWER_POLL_MS);
        connect(page, &CMeterPage::jobEnded, dialog.get(), takeShot);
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
