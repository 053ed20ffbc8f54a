// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ReportPreviewWindow: the window a print preview is shown in, in the main window's place. It is
// made once with the main window and kept hidden between previews. Its toolbar prints, turns the
// pages, shows one or two of them, zooms and closes; its status line tells the pages in sight.

#include <QIcon>
#include <QWidget>

class ReportPreviewView;
class QAction;
class QLabel;
class QToolBar;

class ReportPreviewWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ReportPreviewWindow(const QIcon& icon);
    ~ReportPreviewWindow() override;

    ReportPreviewView* View() const { return m_view; }
    // The toolbar's actions carry these object names.
    static constexpr const char* PRINT_ACTION = "previewPrint";
    static constexpr const char* NEXT_ACTION = "previewNext";
    static constexpr const char* PREV_ACTION = "previewPrev";
    static constexpr const char* NUMPAGE_ACTION = "previewNumPage";
    static constexpr const char* ZOOM_IN_ACTION = "previewZoomIn";
    static constexpr const char* ZOOM_OUT_ACTION = "previewZoomOut";
    static constexpr const char* CLOSE_ACTION = "previewClose";
    QAction* Action(const char* name) const;

  signals:
    // The Close button, Escape or the window's close box.
    void closePreviewRequested();
    void printFromPreviewRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QAction* AddAction(const char* name, const QKeySequence& key);
    // The window's texts in the language in use.
    void Retranslate();
    void UpdateControls();

    QToolBar* m_toolBar = nullptr;
    ReportPreviewView* m_view = nullptr;
    QLabel* m_status = nullptr;
};
