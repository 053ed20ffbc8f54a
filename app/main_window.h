#pragma once
// MainWindow: the main window "Data Manager" — the report header fields above the tab control
// that holds the pages of the page table (app/page_kind.h), one tab each. It owns the print
// host, which prints and previews the report of whichever tab is selected when a page is drawn.
// Closing the window ends the program; Enter and Escape do nothing in it.

#include <QColor>
#include <QIcon>
#include <QWidget>
#include <memory>
#include <vector>

#include "link/meter_discovery.h"
#include "report/report_header.h"
#include "report/report_source.h"
#include "ui/edge_anchored_layout.h"

class PageTabs;
class LinkTrace;
class GroupFrame;
class MeterPage;
class ReportPrintHost;
struct PageKind;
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

    // The header texts as the user has typed them so far.
    ReportHeader GetReportHeader() const;
    // The report of the selected tab's page as it stands; a selection without a page has none
    // (a blank page). Made anew for every page drawn.
    ReportSource MakeReportSource() const;
    ReportPrintHost* GetPrintHost() const { return m_printHost.get(); }

    PageTabs* GetTabs() const { return m_tabs; }
    // The window's size in its normal state: it cannot be resized to another.
    QSize NormalSize() const { return m_normalSize; }

  signals:
    // The user closed the window: the program's run ends.
    void closed();

  public slots:
    void OnAbout();
    // Every page's Print and PrintPreview buttons.
    void OnPrintButton();
    void OnPrintPreviewButton();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // A page of the table as the window made it.
    struct TabPage {
        const PageKind* kind;
        MeterPage* page;
    };

    void CreateHeader();
    void CreateAboutAction();
    void CreatePages();
    void OnTabSelected(int index);
    // A page's Print and PrintPreview reach the print host, and an open preview follows its
    // report's changes.
    void ConnectReportPage(const TabPage& tab);
    // The window changed size or state: the tab control follows, the pages take the size the
    // new state gives them.
    void OnSize();
    void PlacePages(const QRect& rect);

    QIcon m_icon;
    GroupFrame* m_headerGroup = nullptr;
    QLineEdit* m_companyEdit = nullptr;
    QLineEdit* m_userEdit = nullptr;
    QLineEdit* m_noteEdit = nullptr;
    PageTabs* m_tabs = nullptr;
    std::vector<TabPage> m_pages;
    QAction* m_aboutAction = nullptr;
    std::unique_ptr<ReportPrintHost> m_printHost;
    QColor m_tabBackColour;
    QSize m_normalSize;
    // The tab control keeps its distances to the window's edges as the window is resized.
    EdgeAnchoredLayout m_tabsLayout;
};
