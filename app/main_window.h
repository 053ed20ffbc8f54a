// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// MainWindow: the main window "Data Manager" — the report header fields above the tab control
// that holds the pages of the page table (app/page_kind.h), one tab each. It owns the print
// host, which prints and previews the report of whichever tab is selected when a page is drawn.
// Closing the window ends the program; Enter and Escape do nothing in it.
// A table file either page saved opens on its page: Open... (Ctrl+O) in the right-click menu, a
// file dropped on the window, or the file named on the command line.

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "link/meter_discovery.h"
#include "report/report_header.h"
#include "report/report_source.h"
#include "ui/edge_anchored_layout.h"

class PageTabs;
class LinkTrace;
struct LibraryUrl;
class WindowLibrary;
class GroupFrame;
class LanguageMenu;
class LibraryWindow;
class MeterPage;
class ReportPrintHost;
struct LibraryEntry;
struct PageKind;
struct TableCsv;
struct TableCsvFormat;
class QAction;
class QLabel;
class QLineEdit;

class MainWindow : public QWidget {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Selects a tab and shows its page, as the user's click on it does.
    void SelectTab(int index);
    // The page of a tab, or nullptr.
    MeterPage* Page(int tab) const;
    // The first page of type P, or nullptr.
    template <class P>
    P* PageOf() const {
        for (const TabPage& tab : m_pages) {
            if (auto* page = qobject_cast<P*>(tab.page)) {
                return page;
            }
        }
        return nullptr;
    }

    // Where every page looks for the meter.
    void SetMeterPorts(const SerialPortLister& ports);
    // Where every page's link records what it does.
    void SetLinkTrace(const std::shared_ptr<LinkTrace>& trace);
    // The results library every page keeps its entries in from now on (app/window_library.h);
    // none until set, and nothing is kept. With one, the right-click menu offers "Name this
    // meter..." once the selected page has found a meter.
    void SetLibrary(const LibraryUrl& url);
    WindowLibrary* Library() const { return m_library.get(); }

    // The header texts as the user has typed them so far.
    ReportHeader Header() const;
    // The report of the selected tab's page as it stands; a selection without a page has none
    // (a blank page). Made anew for every page drawn.
    ReportSource MakeReportSource() const;
    ReportPrintHost* PrintHost() const { return m_printHost.get(); }

    PageTabs* Tabs() const { return m_tabs; }

    // Reads the table file at path whole and, when it is one a page saved, shows that page
    // filled with it. A file that is not is refused with the line and field at fault, and a page
    // whose job runs refuses it; every page stays as it was then. The refusal is shown in a
    // message box, or handed to *refusal when given (start-up, before the window is shown).
    bool OpenTableFile(const QString& path, QString* refusal = nullptr);
    // Shows a library entry's table on its page as an upload would leave it, the status line
    // saying where it came from; refused, with *refusal saying why, as OpenTableFile refuses.
    bool OpenLibraryEntry(const LibraryEntry& entry, QString* refusal);
    // The Library window, once Library... made it; nullptr before.
    LibraryWindow* LibraryListWindow() const { return m_libraryWindow; }
    // Asks for the table file to open; "" cancels. The open dialog unless replaced (tests).
    using OpenPathChooser = std::function<QString()>;
    void SetOpenPathChooser(OpenPathChooser chooser) { m_chooseOpenPath = std::move(chooser); }
    // The tab whose page saves tables of the given format, or -1.
    int TabOfFormat(const TableCsvFormat* format) const;
    // The window's size in its normal state: it cannot be resized to another.
    QSize NormalSize() const { return m_normalSize; }

  signals:
    // The user closed the window: the program's run ends.
    void closed();

  public slots:
    void showAbout();
    // Open...: asks for a table file and opens it.
    void open();
    // Library... (Ctrl+L): shows the one Library window, or raises it.
    void showLibrary();
    // Name this meter...: asks for the name of the selected page's meter (see WindowLibrary).
    void nameMeter();
    // Every page's Print and PrintPreview buttons.
    void print();
    void printPreview();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // A page of the table as the window made it.
    struct TabPage {
        const PageKind* kind;
        MeterPage* page;
    };

    void CreateHeader();
    void CreateAboutAction();
    // The window's texts in the language in use: its title, the header labels (widened to
    // their text), the tabs and the actions.
    void Retranslate();
    void RetranslateHeader();
    void RetranslateActions();
    void CreateOpenAction();
    void CreateLibraryAction();
    // Every page's table format, each once, for the reader.
    std::vector<const TableCsvFormat*> PageFormats() const;
    // The page that shows the table, selected; nullptr, refused as OpenTableFile says, when its
    // job runs.
    MeterPage* PageToOpen(const TableCsv& table, QString* refusal);
    QString ChooseOpenPathWithDialog();
    void Refuse(const QString& text, QString* refusal);
    void CreatePages();
    void ShowTabPage(int index);
    // Name this meter... is offered for the page shown once that page has talked to a meter.
    void FollowShownMeter();
    // A page's Print and PrintPreview reach the print host, and an open preview follows its
    // report's changes.
    void ConnectReportPage(const TabPage& tab);
    // The window changed size or state: the tab control follows, the pages take the size the
    // new state gives them.
    void FollowWindowState();
    void PlacePages(const QRect& rect);
    // Whether the action's shortcut would act with the keyboard focus where it is: its widget
    // holds the focus, and the page does not hold the key back.
    bool ShortcutActs(const QAction& action, const MeterPage* page) const;

    GroupFrame* m_headerGroup = nullptr;
    QLabel* m_headerLabels[3] = {};
    QLineEdit* m_companyEdit = nullptr;
    QLineEdit* m_userEdit = nullptr;
    QLineEdit* m_noteEdit = nullptr;
    PageTabs* m_tabs = nullptr;
    std::vector<TabPage> m_pages;
    QAction* m_aboutAction = nullptr;
    LanguageMenu* m_languageMenu = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_libraryAction = nullptr;
    LibraryWindow* m_libraryWindow = nullptr;
    QAction* m_nameMeterAction = nullptr;
    OpenPathChooser m_chooseOpenPath;
    std::unique_ptr<ReportPrintHost> m_printHost;
    QColor m_tabBackColour;
    QSize m_normalSize;
    // Places the window's controls (mirrored under a right-to-left direction); the tab control
    // keeps its distances to the window's edges as the window is resized.
    EdgeAnchoredLayout* m_layout = nullptr;
    // Goes before the pages (children, destroyed after the members): what they handed it is
    // stored first.
    std::unique_ptr<WindowLibrary> m_library;
};
