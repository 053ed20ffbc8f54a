#pragma once
// MainWindow: the main window "Data Manager" — the report header fields above the tab control
// that hosts the threshold page (tab 0) and the optical power page (tab 1). It owns the print
// host, which prints and previews the report of whichever tab is selected when a page is drawn.

#include <QDialog>
#include <QIcon>
#include <memory>

#include "report/report_header.h"
#include "link/meter_discovery.h"
#include "report/report_source.h"

class PageTabs;
class LinkTrace;
class GroupFrame;
class MeterPage;
class ThresholdPage;
class ReportPrintHost;
class PowerPage;
class QAction;
class QLabel;
class QLineEdit;

// The tabs, in their order.
inline constexpr int TAB_THRESHOLD = 0;
inline constexpr int TAB_POWER = 1;

class MainWindow : public QDialog {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Selects a tab and shows its page, as the user's click on it does.
    void SelectTab(int index);
    // The page of a tab (TAB_THRESHOLD, TAB_POWER), or nullptr.
    MeterPage* Page(int tab) const;

    // Where both pages look for the meter.
    void SetMeterPorts(const SerialPortLister& ports);
    // Where both pages' links record what they do.
    void SetLinkTrace(const std::shared_ptr<LinkTrace>& trace);

    // The header texts as the user has typed them so far.
    ReportHeader GetReportHeader() const;
    // The report of the selected tab as it stands: tab 0 the threshold report, tab 1 the power
    // report with the count its page's label shows, any other selection none (a blank page).
    // Made anew for every page drawn.
    ReportSource MakeReportSource() const;
    ReportPrintHost* GetPrintHost() const { return m_printHost.get(); }

    PageTabs* GetTabs() const { return m_tabs; }
    ThresholdPage* GetThresholdPage() const { return m_pageThreshold; }
    PowerPage* GetPowerPage() const { return m_pagePower; }
    // The window's size in its normal state, from the template.
    QSize GetTemplateSize() const { return m_sizeTemplate; }

    // Enter and Escape reach these through the dialog's default keys; they must not end the
    // program, only closing the window does.
    void accept() override {}
    void reject() override {}

  public slots:
    void OnAbout();
    // Both pages' Print and PrintPreview buttons.
    void OnPrintButton();
    void OnPrintPreviewButton();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void CreateHeader();
    void OnInitDialog();
    void OnSelChangeTabs(int index);
    // A page's Print and PrintPreview reach the print host, and an open preview follows its grid.
    void ConnectReportPage(MeterPage* page);
    // The window changed size or state: the tab control follows, the pages take the size the
    // new state gives them.
    void OnSize();
    void LayoutTabs();
    void PlacePages(const QRect& rect);

    QIcon m_icon;
    GroupFrame* m_groupHeader = nullptr;
    QLabel* m_staticCompany = nullptr;
    QLabel* m_staticUser = nullptr;
    QLabel* m_staticNote = nullptr;
    QLineEdit* m_editCompany = nullptr;
    QLineEdit* m_editUser = nullptr;
    QLineEdit* m_editNote = nullptr;
    PageTabs* m_tabs = nullptr;
    ThresholdPage* m_pageThreshold = nullptr;
    PowerPage* m_pagePower = nullptr;
    QAction* m_aboutAction = nullptr;
    std::unique_ptr<ReportPrintHost> m_printHost;
    QColor m_tabBackColour;
    QSize m_sizeTemplate;

    // The tab control's edges as the template placed them, kept when the window is resized.
    int m_tabLeft = 0;
    int m_tabTop = 0;
    int m_tabRightGap = 0;
    int m_tabBottomGap = 0;
};
