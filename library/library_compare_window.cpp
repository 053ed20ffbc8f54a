// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/library_compare_window.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "library/library_list_model.h"
#include "library/library_list_view.h"

namespace {

// The wavelengths' headings are units and numbers: never translated.
const char* const HEADINGS[LibraryCompareWindow::COLUMNS] = {
    "",
    //: The reading's number in the older entry
    QT_TRANSLATE_NOOP("LibraryCompareWindow", "Then"),
    //: The reading's number in the newer entry
    QT_TRANSLATE_NOOP("LibraryCompareWindow", "Now"),
    QT_TRANSLATE_NOOP("LibraryCompareWindow", "Matched by label"), "1310 nm", "1490 nm", "1550 nm"};
// Headings from this column on bypass tr(), so this must stay the first of the wavelength columns.
constexpr int FIRST_WAVELENGTH_HEADING = LibraryCompareWindow::FIRST_DIFFERENCE;
// The mark, the numbers and the label; the wavelengths share the rest.
constexpr int COLUMN_WIDTHS[] = {90, 50, 50, 160};
constexpr int WINDOW_WIDTH = 720;
constexpr int WINDOW_HEIGHT = 560;
constexpr double MOST_DROP_DB = 60.0;
const QColor DROPPED_COLOR(204, 68, 51);

// Readings are numbered from 0 in an entry and from 1 on screen: 0 is shown as "1". A negative
// number, which means no reading on that side, becomes a dash.
QString NumberText(int number) {
    return number < 0 ? QStringLiteral("\u2013") : QString::number(number + 1);
}

// "+0.25 dB", "-1.50 dB", "0.00 dB"; a dash where there is nothing to compare.
QString DifferenceText(const std::optional<double>& difference) {
    if (!difference) {
        return QStringLiteral("\u2013");
    }
    // Only the plus has to be added, as a negative number brings its own sign.
    return QStringLiteral("%1%2 dB")
        .arg(*difference > 0 ? QStringLiteral("+") : QString())
        .arg(*difference, 0, 'f', 2);
}

// An entry without a label is shown by its name alone, with no dash after it.
QString Named(const LibraryEntry& entry) {
    //: An entry named, then its label
    return entry.label.isEmpty() ? EntryName(entry)
                                 : LibraryCompareWindow::tr("%1 \u2014 %2")
                                       .arg(EntryName(entry), OneLine(entry.label));
}

}  // namespace

QString LibraryCompareWindow::DroppedText() {
    //: The mark of a reading whose level dropped
    return tr("\u25bc dropped");
}

// The window keeps its own two entries, so every later comparison works from them and needs no
// store. All widgets are made before Retranslate(), which writes to them and fills the table
// through compare().
LibraryCompareWindow::LibraryCompareWindow(LibraryEntry then, LibraryEntry now, QWidget* parent)
    : QWidget(parent, Qt::Window), m_then(std::move(then)), m_now(std::move(now)) {
    setObjectName(QStringLiteral("libraryCompareWindow"));
    // Closing deletes the window, so it must be made with new, and a pointer to it is not valid
    // after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(WINDOW_WIDTH, WINDOW_HEIGHT);
    auto* layout = new QVBoxLayout(this);
    m_names = new QLabel(this);
    // Labels are free text; as plain text, one that looks like markup is shown as it was typed.
    m_names->setTextFormat(Qt::PlainText);
    layout->addWidget(m_names);

    auto* dropRow = new QHBoxLayout;
    m_dropLabel = new QLabel(this);
    m_drop = new QDoubleSpinBox(this);
    m_drop->setObjectName(QStringLiteral("compareDrop"));
    m_drop->setRange(0.0, MOST_DROP_DB);
    // Two decimals are as fine as the hundredths the levels are compared in, so the figure shown
    // is the one applied.
    m_drop->setDecimals(2);
    m_drop->setSingleStep(0.5);
    m_drop->setSuffix(QStringLiteral(" dB"));
    // The figure in the meter's form in every language: a point before the decimals.
    m_drop->setLocale(QLocale::c());
    // Set before valueChanged is connected: compare() writes to the table and the summary, which
    // do not exist yet.
    m_drop->setValue(DEFAULT_DROP_DB);
    m_dropLabel->setBuddy(m_drop);
    dropRow->addWidget(m_dropLabel);
    dropRow->addWidget(m_drop);
    dropRow->addStretch(1);
    layout->addLayout(dropRow);

    m_table = new QTableWidget(0, COLUMNS, this);
    m_table->setObjectName(QStringLiteral("compareTable"));
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Otherwise Tab would step from cell to cell instead of leaving the table.
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("compareSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    layout->addWidget(m_summary);

    // A plain QWidget does not close on Escape as a QDialog does. The shortcut works only once the
    // action has been added to the window.
    m_closeAction = new QAction(this);
    m_closeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    m_closeAction->setShortcutContext(Qt::WindowShortcut);
    connect(m_closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(m_closeAction);
    connect(m_drop, &QDoubleSpinBox::valueChanged, this, &LibraryCompareWindow::compare);
    Retranslate();
    m_table->setFocus();
}

// Runs once at construction and again after each change of language. The comparison is repeated at
// the end because the marks and the summary are translated text held in the table and the label.
void LibraryCompareWindow::Retranslate() {
    setWindowTitle(tr("Entry %1 against entry %2").arg(m_now.id).arg(m_then.id));
    //: The older entry, then the newer one
    m_names->setText(tr("Then: %1\nNow: %2").arg(Named(m_then), Named(m_now)));
    //: Readings whose level dropped by more than this are marked
    m_dropLabel->setText(tr("&Drop beyond:"));
    QStringList headings;
    for (int column = 0; column < COLUMNS; ++column) {
        const char* heading = HEADINGS[column];
        headings << (column >= FIRST_WAVELENGTH_HEADING || *heading == '\0'
                         ? QString::fromLatin1(heading)
                         : tr(heading));
    }
    m_table->setHorizontalHeaderLabels(headings);
    WidenColumnsToHeadings(m_table, COLUMN_WIDTHS);
    m_closeAction->setText(tr("C&lose"));
    // The marks and the summary.
    compare();
}

void LibraryCompareWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt sends this event when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
}

// Compares the two entries afresh and rewrites each cell, so that table row r shows m_rows[r]. It
// runs when the figure changes and from Retranslate().
void LibraryCompareWindow::compare() {
    const double drop = m_drop->value();
    m_rows = CompareEntries(m_then, m_now, drop);
    // The figure changes the order and the marks but not the number of rows, since every reading
    // appears once whatever the limit is.
    m_table->setRowCount(static_cast<int>(m_rows.size()));
    int dropped = 0;
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
        const ComparedReading& reading = m_rows[static_cast<size_t>(row)];
        dropped += reading.dropped ? 1 : 0;
        // In the order of the Column enum, as the index in this array is the table's column.
        const QString cells[COLUMNS] = {reading.dropped ? DroppedText() : QString(),
                                        NumberText(reading.before),
                                        NumberText(reading.after),
                                        OneLine(reading.label),
                                        DifferenceText(reading.difference[0]),
                                        DifferenceText(reading.difference[1]),
                                        DifferenceText(reading.difference[2])};
        for (int column = 0; column < COLUMNS; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column >= FIRST_DIFFERENCE) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // The level that dropped, as CompareEntries judges it: in hundredths.
                const std::optional<double>& difference =
                    reading.difference[static_cast<size_t>(column - FIRST_DIFFERENCE)];
                // Judged per wavelength, so a dropped row may have only one coloured cell. With a
                // limit of 1.00, a difference of -1.25 gives -125 < -100 and is coloured; -1.00
                // gives -100 and is not. Multiplying by 100 and rounding undoes the division in
                // CompareEntries.
                if (difference && std::round(*difference * 100) < -std::round(drop * 100)) {
                    item->setBackground(DROPPED_COLOR);
                    item->setForeground(Qt::white);
                }
            }
            // The whole row is bold, including the cells of wavelengths that did not drop.
            if (reading.dropped) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            // The table owns the item and deletes the one it replaces, so repeated comparisons do
            // not pile up items.
            m_table->setItem(row, column, item);
        }
    }
    // Only when nothing is current yet, as on the first fill. Later comparisons leave the current
    // cell at its position, though another reading may have moved there.
    if (m_table->rowCount() > 0 && !m_table->currentIndex().isValid()) {
        m_table->setCurrentCell(0, Mark);
    }
    // The figure in the meter's form, whatever the language.
    const QString figure = QString::number(drop, 'f', 2);
    const int rows = static_cast<int>(m_rows.size());
    // One row has a text of its own because %n without a translation only puts in the number,
    // which would read "1 rows".
    m_summary->setText(
        rows == 1
            ? tr("1 row; %1 dropped by more than %2 dB").arg(dropped).arg(figure)
            : tr("%n rows; %1 dropped by more than %2 dB", nullptr, rows).arg(dropped).arg(figure));
}

QString LibraryCompareWindow::SummaryText() const {
    return m_summary->text();
}
