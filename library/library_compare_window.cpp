// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/library_compare_window.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "library/library_list_model.h"

namespace {

const char* const HEADINGS[LibraryCompareWindow::COLUMNS] = {
    "", "Then", "Now", "Matched by label", "1310 nm", "1490 nm", "1550 nm"};
constexpr int WINDOW_WIDTH = 720;
constexpr int WINDOW_HEIGHT = 560;
constexpr double MOST_DROP_DB = 60.0;
const QColor DROPPED_COLOR(204, 68, 51);

QString NumberText(int number) {
    return number < 0 ? QStringLiteral("\u2013") : QString::number(number + 1);
}

// "+0.25 dB", "-1.50 dB", "0.00 dB"; a dash where there is nothing to compare.
QString DifferenceText(const std::optional<double>& difference) {
    if (!difference) {
        return QStringLiteral("\u2013");
    }
    return QStringLiteral("%1%2 dB")
        .arg(*difference > 0 ? QStringLiteral("+") : QString())
        .arg(*difference, 0, 'f', 2);
}

QString Named(const LibraryEntry& entry) {
    return entry.label.isEmpty()
               ? EntryName(entry)
               : EntryName(entry) + QStringLiteral(" \u2014 ") + OneLine(entry.label);
}

}  // namespace

const QString LibraryCompareWindow::DROPPED = QStringLiteral("\u25bc dropped");

LibraryCompareWindow::LibraryCompareWindow(LibraryEntry then, LibraryEntry now, QWidget* parent)
    : QWidget(parent, Qt::Window), m_then(std::move(then)), m_now(std::move(now)) {
    setObjectName(QStringLiteral("libraryCompareWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Entry %1 against entry %2").arg(m_now.id).arg(m_then.id));
    resize(WINDOW_WIDTH, WINDOW_HEIGHT);
    auto* layout = new QVBoxLayout(this);
    auto* names =
        new QLabel(QStringLiteral("Then: %1\nNow: %2").arg(Named(m_then), Named(m_now)), this);
    names->setTextFormat(Qt::PlainText);
    layout->addWidget(names);

    auto* dropRow = new QHBoxLayout;
    auto* dropLabel = new QLabel(QStringLiteral("&Drop beyond:"), this);
    m_drop = new QDoubleSpinBox(this);
    m_drop->setObjectName(QStringLiteral("compareDrop"));
    m_drop->setRange(0.0, MOST_DROP_DB);
    m_drop->setDecimals(2);
    m_drop->setSingleStep(0.5);
    m_drop->setSuffix(QStringLiteral(" dB"));
    m_drop->setValue(DEFAULT_DROP_DB);
    dropLabel->setBuddy(m_drop);
    dropRow->addWidget(dropLabel);
    dropRow->addWidget(m_drop);
    dropRow->addStretch(1);
    layout->addLayout(dropRow);

    m_table = new QTableWidget(0, COLUMNS, this);
    m_table->setObjectName(QStringLiteral("compareTable"));
    QStringList headings;
    for (const char* heading : HEADINGS) {
        headings << QString::fromLatin1(heading);
    }
    m_table->setHorizontalHeaderLabels(headings);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    m_table->setColumnWidth(Mark, 90);
    m_table->setColumnWidth(Then, 50);
    m_table->setColumnWidth(Now, 50);
    m_table->setColumnWidth(Label, 160);
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("compareSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    layout->addWidget(m_summary);

    auto* close = new QAction(QStringLiteral("C&lose"), this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    connect(m_drop, &QDoubleSpinBox::valueChanged, this, &LibraryCompareWindow::compare);
    compare();
    m_table->setFocus();
}

void LibraryCompareWindow::compare() {
    const double drop = m_drop->value();
    m_rows = CompareEntries(m_then, m_now, drop);
    m_table->setRowCount(static_cast<int>(m_rows.size()));
    int dropped = 0;
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
        const ComparedReading& reading = m_rows[static_cast<size_t>(row)];
        dropped += reading.dropped ? 1 : 0;
        const QString cells[COLUMNS] = {reading.dropped ? DROPPED : QString(),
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
                if (difference && std::round(*difference * 100) < -std::round(drop * 100)) {
                    item->setBackground(DROPPED_COLOR);
                    item->setForeground(Qt::white);
                }
            }
            if (reading.dropped) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            m_table->setItem(row, column, item);
        }
    }
    if (m_table->rowCount() > 0 && !m_table->currentIndex().isValid()) {
        m_table->setCurrentCell(0, Mark);
    }
    m_summary->setText(QStringLiteral("%1; %2 dropped by more than %3 dB")
                           .arg(m_rows.size() == 1 ? QStringLiteral("1 row")
                                                   : QStringLiteral("%1 rows").arg(m_rows.size()))
                           .arg(dropped)
                           .arg(drop, 0, 'f', 2));
}

QString LibraryCompareWindow::SummaryText() const {
    return m_summary->text();
}
