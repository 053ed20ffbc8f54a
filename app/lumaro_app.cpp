#include "app/lumaro_app.h"

#include <QEventLoop>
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

int CLumaroApp::RunMainDialog(const SerialPortLister& ports) {
    auto dialog = std::make_unique<CLumaroDlg>();
    dialog->SetMeterPorts(ports);
    RunUntilClosed(*dialog);
    return 0;
}

int CLumaroApp::RunForScreenshot(const QString& path, const SerialPortLister& ports) {
    auto dialog = std::make_unique<CLumaroDlg>();
    dialog->SetMeterPorts(ports);
    bool saved = false;
    QTimer::singleShot(APP_SCREENSHOT_DELAY_MS, dialog.get(), [&] {
        saved = dialog->grab().save(path, "PNG");
        dialog->close();
    });
    RunUntilClosed(*dialog);
    if (!saved) {
        std::fprintf(stderr, "lumaro: could not write the screenshot to %s\n",
                     path.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
