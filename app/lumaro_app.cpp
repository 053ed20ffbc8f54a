#include "app/lumaro_app.h"

#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/lumaro_dlg.h"
#include "ui/app_icon.h"

namespace {

// How long the window gets to settle and paint before a screenshot is taken.
constexpr int APP_SCREENSHOT_DELAY_MS = 400;

}  // namespace

CLumaroApp::CLumaroApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Lumaro"));
    setApplicationVersion(QStringLiteral("1.0"));
    setDesktopFileName(QStringLiteral("lumaro"));
    setWindowIcon(MakeAppIcon());
}

CLumaroApp::~CLumaroApp() = default;

CLumaroApp* CLumaroApp::Instance() {
    return qobject_cast<CLumaroApp*>(QCoreApplication::instance());
}

int CLumaroApp::RunMainDialog(const SerialPortLister& ports,
                              const std::shared_ptr<CLinkTrace>& trace) {
    auto dialog = std::make_unique<CLumaroDlg>();
    dialog->SetMeterPorts(ports);
    dialog->SetLinkTrace(trace);
    m_pMainDialog = dialog.get();
    dialog->exec();
    m_pMainDialog = nullptr;
    return 0;
}

int CLumaroApp::RunForScreenshot(const QString& path, const SerialPortLister& ports,
                                 const std::shared_ptr<CLinkTrace>& trace) {
    auto dialog = std::make_unique<CLumaroDlg>();
    dialog->SetMeterPorts(ports);
    dialog->SetLinkTrace(trace);
    m_pMainDialog = dialog.get();
    bool saved = false;
    QTimer::singleShot(APP_SCREENSHOT_DELAY_MS, dialog.get(), [&] {
        saved = dialog->grab().save(path, "PNG");
        dialog->close();
    });
    dialog->exec();
    m_pMainDialog = nullptr;
    if (!saved) {
        std::fprintf(stderr, "lumaro: could not write the screenshot to %s\n",
                     path.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
