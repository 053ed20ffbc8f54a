// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "acceptance/acceptance_page.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QResizeEvent>
#include <QSettings>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <array>

#include "acceptance/acceptance_csv.h"
#include "acceptance/acceptance_presets.h"
#include "acceptance/acceptance_report.h"
#include "acceptance/acceptance_table_kind.h"
#include "grid/grid_delegate.h"
#include "grid/virtual_grid.h"
#include "power/power_csv.h"
#include "power/power_table.h"
#include "report/reading_labels.h"
#include "threshold/threshold_table.h"
#include "ui/control_id.h"

namespace {

// The grid: the verdict table's columns but CW/Burst, which the power page shows.
constexpr std::array<int, 8> GRID_COLUMNS = {0,
                                             1,
                                             ACCEPTANCE_COL_VERDICT_1310,
                                             4,
                                             ACCEPTANCE_COL_VERDICT_1490,
                                             6,
                                             ACCEPTANCE_COL_VERDICT_1550,
                                             ACCEPTANCE_COL_OVERALL};
constexpr std::array<int, 8> GRID_COLUMN_WIDTHS = {50, 85, 80, 85, 80, 85, 80, 80};
constexpr int GRID_ROW_HEIGHT = 26;

// The summary: per wavelength the limits in use, the counts and the levels.
constexpr std::array<int, 10> SUMMARY_WIDTHS = {150, 62, 45, 45, 45, 45, 70, 55, 55, 55};

// The page's size and its controls' rectangles in dialog units of its font, Arial 9.
constexpr DuRect RECT_PAGE = {0, 0, 425, 215};
constexpr DuRect RECT_SAVE = {0, 2, 45, 16};
constexpr DuRect RECT_PRINTPREVIEW = {53, 2, 61, 16};
constexpr DuRect RECT_PRINT = {122, 2, 45, 16};
constexpr DuRect RECT_CHOOSER_LABEL = {182, 6, 52, 8};
constexpr DuRect RECT_CHOOSER = {234, 3, 191, 14};
constexpr DuRect RECT_SUMMARY = {0, 21, 425, 50};
constexpr DuRect RECT_RESULT = {0, 73, 425, 9};
constexpr DuRect RECT_STATUS = {0, 83, 425, 9};
constexpr DuRect RECT_GRID = {0, 93, 425, 119};

constexpr const char* SET_KEY = "set:";
constexpr const char* PRESET_KEY = "preset:";

// The verdict columns of the acceptance table: a wavelength's (its index), or the record's.
constexpr std::array<int, ACCEPTANCE_WAVELENGTHS> VERDICT_COLUMNS = {
    ACCEPTANCE_COL_VERDICT_1310, ACCEPTANCE_COL_VERDICT_1490, ACCEPTANCE_COL_VERDICT_1550};

bool IsVerdictColumn(int acceptanceColumn) {
    return std::find(VERDICT_COLUMNS.begin(), VERDICT_COLUMNS.end(), acceptanceColumn) !=
               VERDICT_COLUMNS.end() ||
           acceptanceColumn == ACCEPTANCE_COL_OVERALL;
}

// A text too long for its column ("5.00 / 0.50 / 1.00 (not in order)") is elided in the
// cell and whole in its tool tip.
QTableWidgetItem* SummaryItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setToolTip(item->text());
    return item;
}

}  // namespace

AcceptancePage::AcceptancePage(QWidget* parent)
    : MeterPage(QStringLiteral("AcceptancePage"), RECT_PAGE, parent),
      m_result(std::make_shared<AcceptanceResult>()) {
    AddTableButtons({{AcceptanceControl::Save, RECT_SAVE},
                     {AcceptanceControl::PrintPreview, RECT_PRINTPREVIEW},
                     {AcceptanceControl::Print, RECT_PRINT}});

    m_chooserLabel = new QLabel(this);
    SetControlId(m_chooserLabel, AcceptanceControl::ChooserLabel);
    m_chooserLabel->setGeometry(Units().Map(RECT_CHOOSER_LABEL));
    m_chooser = new QComboBox(this);
    SetControlId(m_chooser, AcceptanceControl::Chooser);
    m_chooser->setGeometry(Units().Map(RECT_CHOOSER));
    m_chooserLabel->setBuddy(m_chooser);

    SetUpSummary();
    m_resultLine = new QLabel(this);
    SetControlId(m_resultLine, AcceptanceControl::ResultLine);
    m_resultLine->setGeometry(Units().Map(RECT_RESULT));
    // The page runs no job of its own; the kit's status line shares its place with a bar.
    AddProgressBar(AcceptanceControl::Progress, RECT_STATUS);
    AddStatusLine(AcceptanceControl::Status, RECT_STATUS);
    AddGrid(AcceptanceControl::Grid, RECT_GRID);
    SetUpGrid();
    // The window gives the page a little less room than its rectangle, and more when it is
    // maximized: the chooser and the summary end where the grid does.
    for (QWidget* control : {static_cast<QWidget*>(m_chooser), static_cast<QWidget*>(m_summary),
                             static_cast<QWidget*>(m_resultLine)}) {
        FollowRightEdge(control);
    }

    PresetLoad presets = LoadPresets(PresetFolders());
    m_presets = std::move(presets.presets);
    m_presetProblems = std::move(presets.problems);
    Retranslate();
    connect(m_chooser, &QComboBox::activated, this, &AcceptancePage::Choose);
    recheck();
}

void AcceptancePage::changeEvent(QEvent* event) {
    MeterPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // What is wrong with a preset file, told in the language now in use; the presets stay.
        if (!m_presetProblems.empty()) {
            m_presetProblems = LoadPresets(PresetFolders()).problems;
        }
        Retranslate();
    }
}

void AcceptancePage::Retranslate() {
    //: Chooses the limits the readings are judged by: a threshold set or a preset.
    m_chooserLabel->setText(tr("Check against:"));
    Grid()->SetHeaderSections(GridHeaderSections());
    m_summary->setHorizontalHeaderLabels(SummaryHeadings());
    FitSummaryColumns();
    FillChooser();
    // The verdict cells, the summary and the status line.
    Grid()->RefreshAll();
    ShowSummary();
}

void AcceptancePage::resizeEvent(QResizeEvent* event) {
    MeterPage::resizeEvent(event);
    FitSummaryColumns();
}

void AcceptancePage::FitSummaryColumns() {
    const QHeaderView* header = m_summary->horizontalHeader();
    const QFontMetrics metrics(header->font());
    // The header's margin on either side of the text, and a pixel for each grid line.
    const int margin =
        2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
    // The room from the table's width, which a hidden table's viewport does not have yet.
    int room = m_summary->width() - 2 * m_summary->frameWidth() -
               m_summary->verticalHeader()->sizeHint().width();
    for (int width : SUMMARY_WIDTHS) {
        room -= width;
    }
    for (int column = 0; column < static_cast<int>(SUMMARY_WIDTHS.size()); ++column) {
        int width = SUMMARY_WIDTHS[static_cast<size_t>(column)];
        const QString heading = m_summary->horizontalHeaderItem(column)->text();
        const int wider =
            std::clamp(metrics.horizontalAdvance(heading) + margin - width, 0, std::max(room, 0));
        width += wider;
        room -= wider;
        if (m_summary->columnWidth(column) != width) {
            m_summary->setColumnWidth(column, width);
        }
    }
}

std::vector<VirtualGrid::HeaderSection> AcceptancePage::GridHeaderSections() const {
    //: The column of the records' numbers.
    const QString number = tr("No.");
    //: The measured optical power (a column caption).
    const QString power = tr("Power");
    //: A reading's verdict: Pass, Warn, Fail or High (a column caption).
    const QString verdict = tr("Verdict");
    return {
        {QString(), {number}},
        {QStringLiteral("1310nm"), {power, verdict}},
        {QStringLiteral("1490nm"), {power, verdict}},
        {QStringLiteral("1550nm"), {power, verdict}},
        //: The column of the whole record's verdict, the worst of its wavelengths'.
        {QString(), {tr("Record")}},
    };
}

QStringList AcceptancePage::SummaryHeadings() const {
    return {
        //: The three limits of a wavelength, in this order; dBm stays.
        tr("Pass / Warn / Fail (dBm)"),
        //: How many readings a wavelength has.
        tr("Readings"),
        //: How many readings pass (a narrow column caption).
        tr("Pass"),
        //: How many readings have the verdict Warn (a narrow column caption).
        tr("Warn"),
        //: How many readings fail, too weak (a narrow column caption).
        tr("Fail"),
        //: How many readings are too strong, above the Pass limit (a narrow column caption).
        tr("High"),
        //: How many readings have no verdict.
        tr("No verdict"),
        //: The lowest level (a narrow column caption).
        tr("Min"),
        //: The mean level (a narrow column caption).
        tr("Mean"),
        //: The highest level (a narrow column caption).
        tr("Max"),
    };
}

// "Set 3  (1490 nm Pass -8.00 / Fail -27.00)", and "(not in order)" where it is not.
QString AcceptancePage::SetItemText(int set, const AcceptanceLimits& limits) const {
    if (!m_setsKnown) {
        //: A threshold set of the meter whose limits are not known yet.
        return tr("Set %1  (not uploaded)").arg(set);
    }
    const WavelengthLimits& receive = limits.wavelengths[1];
    const QString pass = QString::fromStdString(receive.pass);
    const QString fail = QString::fromStdString(receive.fail);
    if (!WavelengthsNotInOrder(limits).empty()) {
        //: A threshold set with its 1490 nm limits Pass (%2) and Fail (%3), whose limits are
        //: not in order (Pass >= Warn >= Fail) at some wavelength.
        return tr("Set %1  (1490 nm Pass %2 / Fail %3) (not in order)").arg(set).arg(pass, fail);
    }
    //: A threshold set with its 1490 nm limits Pass (%2) and Fail (%3).
    return tr("Set %1  (1490 nm Pass %2 / Fail %3)").arg(set).arg(pass, fail);
}

QString AcceptancePage::PresetProblemsText() const {
    if (m_presetProblems.empty()) {
        return {};
    }
    QString problems = QString::fromStdString(m_presetProblems.front());
    for (size_t i = 1; i < m_presetProblems.size(); ++i) {
        //: Joins the problems of two preset files.
        problems = tr("%1; %2").arg(problems, QString::fromStdString(m_presetProblems[i]));
    }
    //: %1 names the preset files that could not be read and what is wrong with each.
    return tr("Preset not read: %1").arg(problems);
}

void AcceptancePage::SetUpGrid() {
    VirtualGrid* grid = Grid();
    for (int width : GRID_COLUMN_WIDTHS) {
        grid->InsertColumn(QString(), width, Qt::AlignLeft | Qt::AlignVCenter);
    }
    grid->SetFixedColumnCount(1);
    grid->SetRowCount(0);
    grid->SetRowHeight(GRID_ROW_HEIGHT);
    grid->SetDottedGridLines(true);
}

void AcceptancePage::SetUpSummary() {
    m_summary = new QTableWidget(ACCEPTANCE_WAVELENGTHS, SUMMARY_WIDTHS.size(), this);
    SetControlId(m_summary, AcceptanceControl::Summary);
    m_summary->setGeometry(Units().Map(RECT_SUMMARY));
    QStringList rows;
    for (const char* name : WAVELENGTH_NAMES) {
        // A left-to-right mark first: a wavelength reads number, then unit, in a right-to-left
        // window too (the header runs its text in the window's direction).
        rows << QChar(0x200E) + QString::fromLatin1(name);
    }
    m_summary->setVerticalHeaderLabels(rows);
    // The summary's counts and levels keep their sign in front in a right-to-left window.
    m_summary->setItemDelegate(new CellDirectionDelegate(m_summary));
    m_summary->verticalHeader()->setDefaultSectionSize(m_summary->fontMetrics().height() + 6);
    m_summary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_summary->setSelectionMode(QAbstractItemView::NoSelection);
    m_summary->setFocusPolicy(Qt::NoFocus);
}

void AcceptancePage::FollowPages(MeterPage* power, MeterPage* thresholds) {
    m_power = power;
    m_thresholds = thresholds;
    connect(m_power, &MeterPage::tableChanged, this, &AcceptancePage::recheck);
    // The upload this page starts and shows is the power page's: its end is this page's too, and
    // this page's Stop (Escape, the menu) stops it.
    connect(m_power, &MeterPage::jobEnded, this, &MeterPage::jobEnded);
    connect(m_power->StopAction(), &QAction::changed, this,
            [this] { StopAction()->setEnabled(m_power->StopAction()->isEnabled()); });
    connect(StopAction(), &QAction::triggered, m_power, &MeterPage::stop);
    connect(m_thresholds, &MeterPage::tableChanged, this, [this] {
        m_setsKnown = true;
        FillChooser();
        recheck();
    });
    FillChooser();
    recheck();
}

void AcceptancePage::FillChooser() {
    const QString chosen =
        m_chooser->count() > 0
            ? m_chooser->currentData().toString()
            : QSettings().value(CHOICE_SETTING, QStringLiteral("set:0")).toString();
    m_chooser->clear();
    for (int set = 0; set < THRESHOLD_ROWS; ++set) {
        m_chooser->addItem(SetItemText(set, LimitsOfSet(set)),
                           QString::fromLatin1(SET_KEY) + QString::number(set));
    }
    for (const AcceptanceLimits& preset : m_presets) {
        //: A preset of limits, by the name its file gives it.
        m_chooser->addItem(tr("Preset %1").arg(QString::fromStdString(preset.name)),
                           QString::fromLatin1(PRESET_KEY) + QString::fromStdString(preset.name));
    }
    const int index = m_chooser->findData(chosen);
    m_chooser->setCurrentIndex(index < 0 ? 0 : index);
}

void AcceptancePage::Choose(int index) {
    m_chooser->setCurrentIndex(index);
    QSettings().setValue(CHOICE_SETTING, m_chooser->currentData().toString());
    recheck();
}

AcceptanceLimits AcceptancePage::ChosenLimits() const {
    const QString key = m_chooser->currentData().toString();
    if (key.startsWith(QLatin1String(PRESET_KEY))) {
        const std::string name =
            key.mid(int(std::char_traits<char>::length(PRESET_KEY))).toStdString();
        if (const AcceptanceLimits* preset = FindPreset(m_presets, name)) {
            return *preset;
        }
    }
    return LimitsOfSet(key.mid(int(std::char_traits<char>::length(SET_KEY))).toInt());
}

AcceptanceLimits AcceptancePage::LimitsOfSet(int set) const {
    if (m_thresholds == nullptr || !m_setsKnown) {
        return AcceptanceLimits{SetLimitsName(set), {}, set};
    }
    return LimitsOfThresholdSet(m_thresholds->TableCellText(), set);
}

bool AcceptancePage::ChoosesUnknownSet() const {
    return !m_setsKnown && m_chooser->currentData().toString().startsWith(QLatin1String(SET_KEY));
}

void AcceptancePage::recheck() {
    const int rows = m_power ? m_power->TableRowCount() : 0;
    m_powerCells =
        m_power ? m_power->TableCellText() : CellTextFn([](int, int) { return std::string(); });
    m_result = std::make_shared<const AcceptanceResult>(
        CheckPowerTable(m_powerCells, rows, ChosenLimits()));
    if (Grid()->RowCount() != rows) {
        Grid()->SetRowCount(rows);
    }
    Grid()->RefreshAll();
    ShowSummary();
    emit resultChanged();
}

void AcceptancePage::ShowSummary() {
    const AcceptanceResult& result = *m_result;
    for (int w = 0; w < ACCEPTANCE_WAVELENGTHS; ++w) {
        const WavelengthLimits& limits = result.limits.wavelengths[static_cast<size_t>(w)];
        const WavelengthSummary& s = result.summary.wavelengths[static_cast<size_t>(w)];
        const QString pass = QString::fromStdString(limits.pass);
        const QString warn = QString::fromStdString(limits.warn);
        const QString fail = QString::fromStdString(limits.fail);
        //: A wavelength without limits in the preset in use.
        const QString limitsText = !limits.present ? tr("no limit")
                                   : LimitsInOrder(limits)
                                       ? QStringLiteral("%1 / %2 / %3").arg(pass, warn, fail)
                                       //: The three limits of a wavelength, not in order.
                                       : tr("%1 / %2 / %3 (not in order)").arg(pass, warn, fail);
        m_summary->setItem(w, 0, SummaryItem(limitsText));
        const std::string cells[] = {std::to_string(s.readings),
                                     std::to_string(s.pass),
                                     std::to_string(s.warn),
                                     std::to_string(s.fail),
                                     std::to_string(s.high),
                                     std::to_string(s.noVerdict),
                                     MinimumText(s),
                                     MeanText(s),
                                     MaximumText(s)};
        for (int column = 0; column < static_cast<int>(std::size(cells)); ++column) {
            m_summary->setItem(w, column + 1, SummaryItem(QString::fromStdString(cells[column])));
        }
    }
    m_resultLine->setText(QString::fromStdString(TranslatedSummaryLine(result.summary)));
    QString status =
        QString::fromStdString(TranslatedNoVerdictThereMessage(result.limits, result.summary));
    if (ChoosesUnknownSet()) {
        status =
            tr("No threshold sets yet: upload or open them on the Threshold page, or choose "
               "a preset");
    } else if (status.isEmpty()) {
        status = PresetProblemsText();
    }
    SetStatusText(status.toStdString());
    ShowStatusLine(!status.isEmpty());
}

void AcceptancePage::upload() {
    if (m_power) {
        m_power->upload();
    }
}

QString AcceptancePage::CellText(int column, int row) const {
    if (column < 0 || column >= static_cast<int>(GRID_COLUMNS.size())) {
        return {};
    }
    const int cell = GRID_COLUMNS[static_cast<size_t>(column)];
    if (IsVerdictColumn(cell) && row >= 0 && row < static_cast<int>(m_result->records.size())) {
        // The verdicts in the program's language; the files keep the English words.
        const RecordVerdicts& record = m_result->records[static_cast<size_t>(row)];
        if (cell == ACCEPTANCE_COL_OVERALL) {
            return QString::fromStdString(TranslatedOverallText(record.overall));
        }
        const auto wavelength = std::find(VERDICT_COLUMNS.begin(), VERDICT_COLUMNS.end(), cell) -
                                VERDICT_COLUMNS.begin();
        return QString::fromStdString(
            TranslatedJudgementText(record.levels[static_cast<size_t>(wavelength)]));
    }
    return QString::fromStdString(AcceptanceCellText(m_powerCells, *m_result, cell, row));
}

QString AcceptancePage::CellToolTip(int column, int row) const {
    if (column < 0 || column >= static_cast<int>(GRID_COLUMNS.size()) ||
        !IsVerdictColumn(GRID_COLUMNS[static_cast<size_t>(column)])) {
        return {};
    }
    return CellText(column, row);
}

std::optional<QColor> AcceptancePage::CellBackground(int column, int row) const {
    if (column < 0 || column >= static_cast<int>(GRID_COLUMNS.size()) ||
        !IsVerdictColumn(GRID_COLUMNS[static_cast<size_t>(column)])) {
        return std::nullopt;
    }
    const std::string text =
        AcceptanceCellText(m_powerCells, *m_result, GRID_COLUMNS[static_cast<size_t>(column)], row);
    if (text == VerdictWord(Verdict::Warn)) {
        return ACCEPTANCE_WARN_COLOR;
    }
    if (text == VerdictWord(Verdict::Fail) || text == VerdictWord(Verdict::High)) {
        return ACCEPTANCE_FAIL_COLOR;
    }
    return std::nullopt;
}

ReportSource AcceptancePage::Report() const {
    // Its rows are the power page's, and so are their labels.
    return WithReadingLabels(AcceptanceReportSource(m_powerCells, m_result),
                             m_power ? m_power->Labels() : ReadingLabels());
}

const TableCsvFormat& AcceptancePage::TableFormat() const {
    return POWER_CSV_FORMAT;
}

int AcceptancePage::TableRowCount() const {
    return static_cast<int>(m_result->records.size());
}

CellTextFn AcceptancePage::TableCellText() const {
    return [cells = m_powerCells, result = m_result](int column, int row) {
        return AcceptanceCellText(cells, *result, column, row);
    };
}

std::string AcceptancePage::ProposedTableFileName(int year, int month, int day) const {
    return ACCEPTANCE_TABLE_KIND.proposedFileName(year, month, day);
}

std::string AcceptancePage::FormatTableFile(const CellTextFn&) const {
    return FormatAcceptanceCsv(m_powerCells, *m_result);
}

void AcceptancePage::FillFromTable(const TableCsv&) {}
