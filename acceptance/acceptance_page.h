// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// AcceptancePage: the "Acceptance" page. It judges the power page's records against what the
// chooser "Check against:" names (a set of the threshold page, or a preset), and follows both
// pages: their tables changing (an upload row by row, an Open, an edit) judge again. On top the
// summary per wavelength and the result line, below one row per record with its levels and
// verdicts, Warn amber and Fail or High red, the word always written. Save writes the acceptance
// CSV; Print and PrintPreview the acceptance report. The choice is remembered between runs.

#include <QColor>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "acceptance/acceptance_check.h"
#include "acceptance/acceptance_ids.h"
#include "grid/virtual_grid.h"
#include "page/meter_page.h"
#include "report/report_source.h"

class QComboBox;
class QLabel;
class QTableWidget;

// A verdict cell's background: none for Pass, a light amber for Warn, a dark red for Fail and
// High. The two differ in lightness as much as in hue, so that they stay apart for red-green
// colour blindness too.
inline constexpr QColor ACCEPTANCE_WARN_COLOR(255, 226, 140);
inline constexpr QColor ACCEPTANCE_FAIL_COLOR(204, 68, 51);

class AcceptancePage : public MeterPage {
    Q_OBJECT
  public:
    explicit AcceptancePage(QWidget* parent = nullptr);

    // The settings key of the choice.
    static constexpr const char* CHOICE_SETTING = "acceptance/checkAgainst";

    // The pages it judges: the power page's records against a set of the threshold page. It
    // follows both from here on; its Stop stops the power page's upload.
    void FollowPages(MeterPage* power, MeterPage* thresholds);

    QComboBox* Chooser() const { return m_chooser; }
    const AcceptanceResult& Result() const { return *m_result; }
    // The acceptance report of the records as they are judged now.
    ReportSource Report() const;

    QString CellText(int column, int row) const override;
    // A verdict cell's whole text, which a narrow column may cut short in some languages.
    QString CellToolTip(int column, int row) const override;
    std::optional<QColor> CellBackground(int column, int row) const override;
    // The power CSV's: an Open of a power table goes to the power page, and this page follows.
    const TableCsvFormat& TableFormat() const override;
    int TableRowCount() const override;
    CellTextFn TableCellText() const override;

  public slots:
    // The power page's upload: this page follows it.
    void upload() override;
    // Judges the power page's records again against the chosen limits.
    void recheck();

  signals:
    // The verdicts or the summary read differently.
    void resultChanged();

  protected:
    std::string ProposedTableFileName(int year, int month, int day) const override;
    std::string FormatTableFile(const CellTextFn& cellText) const override;
    // The page holds no table of its own: an opened power table reaches it through the power
    // page, whose table it judges.
    void FillFromTable(const TableCsv& table) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void SetUpGrid();
    void SetUpSummary();
    // Every text of the page in the program's language.
    void Retranslate();
    std::vector<VirtualGrid::HeaderSection> GridHeaderSections() const;
    QStringList SummaryHeadings() const;
    // The summary's columns at their widths, a column whose heading is longer (a translation)
    // widened into the room the table has right of its last column, as far as that goes.
    void FitSummaryColumns();
    // The chooser's item of threshold set `set`.
    QString SetItemText(int set, const AcceptanceLimits& limits) const;
    // The status line's text when the limits give every reading a verdict: the presets that
    // did not read, if any.
    QString PresetProblemsText() const;
    // The chooser's items anew from the threshold page's sets and the presets, the choice kept.
    void FillChooser();
    void Choose(int index);
    AcceptanceLimits ChosenLimits() const;
    // The limits of threshold set `set` as the threshold page holds it; none before it holds sets.
    AcceptanceLimits LimitsOfSet(int set) const;
    // Whether the chooser names a set while the threshold page holds none yet.
    bool ChoosesUnknownSet() const;
    void ShowSummary();

    MeterPage* m_power = nullptr;
    MeterPage* m_thresholds = nullptr;
    // Whether the threshold page holds sets of the meter, a file or the user: until its first
    // upload, Open or edit it shows placeholders, which are no limits to judge by.
    bool m_setsKnown = false;
    std::vector<AcceptanceLimits> m_presets;
    // The preset files that did not read, one line each (in the language they were read in).
    std::vector<std::string> m_presetProblems;
    std::shared_ptr<const AcceptanceResult> m_result;
    CellTextFn m_powerCells;

    QLabel* m_chooserLabel = nullptr;
    QComboBox* m_chooser = nullptr;
    QTableWidget* m_summary = nullptr;
    QLabel* m_resultLine = nullptr;
};
