#pragma once
// CLumaroApp: the application object. It runs the main window modally; the program ends when
// the window closes.

#include <QApplication>
#include <QString>
#include <memory>

#include "link/meter_discovery.h"

class CLinkTrace;
class CLumaroDlg;

class CLumaroApp : public QApplication {
    Q_OBJECT
  public:
    CLumaroApp(int& argc, char** argv);
    ~CLumaroApp() override;

    // The one application object, or nullptr before it is made.
    static CLumaroApp* Instance();

    // Shows the main window and returns when it has been closed; the result is the program's
    // exit code. ports: where the pages look for the meter; trace: where their links record what
    // they do (none: nowhere).
    int RunMainDialog(const SerialPortLister& ports = SystemSerialPorts(),
                      const std::shared_ptr<CLinkTrace>& trace = nullptr);
    // Shows the main window, lets it paint, saves it as PNG to path and closes it; 0 when the
    // file was written.
    int RunForScreenshot(const QString& path, const SerialPortLister& ports = SystemSerialPorts(),
                         const std::shared_ptr<CLinkTrace>& trace = nullptr);

    // The main window while it runs (the print preview hides and shows it).
    CLumaroDlg* m_pMainDialog = nullptr;
};
