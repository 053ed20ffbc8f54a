// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// LumaroApp: the application object. It runs the main window; the program ends when the window
// is closed, and only then (a print preview hides the window for a while).

#include <QApplication>
#include <QString>

class MainWindow;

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

    // Shows the window and runs the application until the user closes the window; the result
    // is the program's exit code.
    int Run(MainWindow& window);
    // Shows the window as the plan says, lets it paint, saves it as PNG to path and closes it;
    // 0 when the file was written.
    int RunForScreenshot(MainWindow& window, const QString& path, const ScreenshotPlan& plan = {});
};
