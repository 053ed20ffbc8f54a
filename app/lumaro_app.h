#pragma once
// LumaroApp: the application object. It runs the main window; the program ends when the window
// closes (a print preview only hides it for a while).

#include <QApplication>
#include <QString>
#include <memory>

#include "link/meter_discovery.h"

class LinkTrace;
class MainWindow;
class QWidget;

// What a screenshot shows: the page of a tab, after an upload on it if asked for (its message
// boxes answered with OK), as a user would have left it.
struct ScreenshotPlan {
    int tab = 0;
    bool upload = false;
};

class LumaroApp : public QApplication {
    Q_OBJECT
  public:
    LumaroApp(int& argc, char** argv);
    ~LumaroApp() override;

    // The one application object, or nullptr before it is made.
    static LumaroApp* Instance();

    // Shows the main window and returns when it has been closed; the result is the program's
    // exit code. ports: where the pages look for the meter; trace: where their links record what
    // they do (none: nowhere).
    int RunMainDialog(const SerialPortLister& ports = SystemSerialPorts(),
                      const std::shared_ptr<LinkTrace>& trace = nullptr);
    // Shows the main window as the plan says, lets it paint, saves it as PNG to path and closes
    // it; 0 when the file was written.
    int RunForScreenshot(const QString& path, const SerialPortLister& ports = SystemSerialPorts(),
                         const ScreenshotPlan& plan = {},
                         const std::shared_ptr<LinkTrace>& trace = nullptr);

    // The main window while it runs (the print preview hides and shows it).
    MainWindow* m_mainDialog = nullptr;
    // The window that stands for the application: the main window, or the print preview while
    // it is shown in the main window's place.
    QWidget* m_mainWnd = nullptr;

  private:
    // Shows the dialog, modal, and returns once it has been closed. Not QDialog::exec(), whose
    // run ends as soon as the dialog is hidden, as the print preview hides it.
    void RunUntilClosed(MainWindow& dialog);
};
