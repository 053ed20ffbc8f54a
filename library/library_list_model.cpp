// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/library_list_model.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

#include "csv/table_csv_reader.h"
#include "power/power_csv.h"

namespace {

// Turns library entries into display texts and serves them to a Qt view as a flat table. SetStore
// and SetFilter start the list again from its first page, and fetchMore appends later pages, each
// asked for with the id of the last row held. ReadPage sets m_error and m_atEnd for both paths, so
// its callers look at them right after it. Acceptance summaries are kept by entry id and dropped
// whenever the store, the limits or the language changes.
const char* const HEADINGS[LibraryListModel::COLUMNS] = {
    QT_TRANSLATE_NOOP("LibraryListModel", "Date"), QT_TRANSLATE_NOOP("LibraryListModel", "Kind"),
    QT_TRANSLATE_NOOP("LibraryListModel", "Meter"), QT_TRANSLATE_NOOP("LibraryListModel", "Label"),
    //: Where the entry came from: the port, or the file opened
    QT_TRANSLATE_NOOP("LibraryListModel", "From"), QT_TRANSLATE_NOOP("LibraryListModel", "Company"),
    QT_TRANSLATE_NOOP("LibraryListModel", "User"), QT_TRANSLATE_NOOP("LibraryListModel", "Note"),
    QT_TRANSLATE_NOOP("LibraryListModel", "Records"),
    //: Of the readings, those no earlier entry of the meter holds: "3 of 40"
    QT_TRANSLATE_NOOP("LibraryListModel", "New"),
    //: How the upload ended: complete, stopped, interrupted
    QT_TRANSLATE_NOOP("LibraryListModel", "Ended"),
    QT_TRANSLATE_NOOP("LibraryListModel", "Acceptance")};

const char* const POWER_KIND = "power";
const char* const THRESHOLDS_KIND = "thresholds";
// What the pages keep as an entry's source before the file or port it names.
const QLatin1String OPENED_SOURCE("opened ");
const QLatin1String WRITTEN_SOURCE("written to ");

// Looks the text up in the class's own context, so the strings marked outside the class share one
// translation context with those tr() finds inside it.
QString Translated(const char* text) {
    return QCoreApplication::translate("LibraryListModel", text);
}

}  // namespace

QString EntryKindText(const QString& kind) {
    if (kind == QLatin1String(POWER_KIND)) {
        return Translated(QT_TRANSLATE_NOOP("LibraryListModel", "Power"));
    }
    if (kind == QLatin1String(THRESHOLDS_KIND)) {
        return Translated(QT_TRANSLATE_NOOP("LibraryListModel", "Thresholds"));
    }
    // A kind without a name here is shown untranslated with its first letter raised: "sweep"
    // becomes "Sweep".
    return kind.isEmpty() ? kind : kind.left(1).toUpper() + kind.mid(1);
}

// Each break is replaced by itself, so "a\r\nb" comes out with two spaces between the letters.
QString OneLine(const QString& text) {
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.remove(QChar(0));
    return line;
}

QString EntryNewText(const LibraryEntry& entry) {
    if (entry.kind != QLatin1String(POWER_KIND)) {
        return {};
    }
    //: Of 40 readings, 3 that no earlier entry of the meter holds: "3 of 40"
    return QCoreApplication::translate("LibraryListModel", "%1 of %2")
        .arg(entry.newCount)
        .arg(entry.readCount);
}

QString EntryWhenText(const LibraryEntry& entry) {
    return entry.when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString EntrySourceText(const LibraryEntry& entry) {
    // Flattened before the prefixes are tested, so every return below is a single line.
    const QString source = OneLine(entry.source);
    // The stored prefix is fixed English and ends in a space. It is cut off by its length and the
    // translated phrase put in its place: "opened a.csv" leaves "a.csv" for %1.
    if (source.startsWith(OPENED_SOURCE)) {
        //: An entry's source: the file it was opened from
        return QCoreApplication::translate("LibraryListModel", "opened %1")
            .arg(source.mid(OPENED_SOURCE.size()));
    }
    if (source.startsWith(WRITTEN_SOURCE)) {
        //: An entry's source: the port of the meter its sets were written to
        return QCoreApplication::translate("LibraryListModel", "written to %1")
            .arg(source.mid(WRITTEN_SOURCE.size()));
    }
    return source;
}

QString EntryEndText(const LibraryEntry& entry) {
    // There is no default, so a compiler that warns about unhandled enumerators points here when
    // one is added. Without a case of its own it would read as "complete".
    switch (entry.end) {
        case EntryEnd::Stopped:
            //: The upload was stopped after 12 of 40 records
            return QCoreApplication::translate("LibraryListModel", "stopped at %1 of %2")
                .arg(entry.readCount)
                .arg(entry.recordCount);
        case EntryEnd::Interrupted:
            //: The upload was interrupted after 12 of 40 records
            return QCoreApplication::translate("LibraryListModel", "interrupted at %1 of %2")
                .arg(entry.readCount)
                .arg(entry.recordCount);
        case EntryEnd::Complete:
            break;
    }
    //: The upload read every record
    return QCoreApplication::translate("LibraryListModel", "complete");
}

// The id fills %1 first; the last arg call then fills %2 and %3 in one pass, so a percent sign and
// digit in a file name are not taken for a placeholder.
QString EntryName(const LibraryEntry& entry) {
    //: An entry named in a message: "entry 12 of 2026-12-19 09:14 from /dev/ttyUSB0"
    return QCoreApplication::translate("LibraryListModel", "entry %1 of %2 from %3")
        .arg(entry.id)
        .arg(EntryWhenText(entry), EntrySourceText(entry));
}

LibraryListModel::LibraryListModel(QObject* parent) : QAbstractTableModel(parent) {}

void LibraryListModel::Retranslate() {
    // The summaries are made in the language in use.
    m_acceptance.clear();
    emit headerDataChanged(Qt::Horizontal, 0, COLUMNS - 1);
    // With no rows the last index would be row -1, which is not a valid range to announce.
    if (!m_rows.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, COLUMNS - 1));
    }
}

// Summaries are kept by id, and an id says nothing about an entry of another store, so they go
// before the list is read again.
void LibraryListModel::SetStore(LibraryStore* store) {
    m_store = store;
    m_acceptance.clear();
    SetFilter(m_filter);
}

void LibraryListModel::SetLimits(std::optional<AcceptanceLimits> limits) {
    // Limits at no wavelength (a Threshold page that holds no sets yet) judge nothing.
    if (limits && std::none_of(limits->wavelengths.begin(), limits->wavelengths.end(),
                               [](const WavelengthLimits& w) { return w.present; })) {
        limits.reset();
    }
    // Compared after the reset above, so limits that judge nothing equal no limits, and setting
    // the same ones again keeps the summaries already worked out.
    if (limits == m_limits) {
        return;
    }
    m_limits = std::move(limits);
    m_acceptance.clear();
    // The heading carries the name of the limits, so it changes together with the cells.
    emit headerDataChanged(Qt::Horizontal, Acceptance, Acceptance);
    if (!m_rows.empty()) {
        emit dataChanged(index(0, Acceptance), index(rowCount() - 1, Acceptance));
    }
}

void LibraryListModel::SetFilter(const LibraryFilter& filter) {
    beginResetModel();
    m_filter = filter;
    // Cleared before ReadPage, which would otherwise go on from the last row of the old filter.
    m_rows.clear();
    m_error.clear();
    m_matches = 0;
    m_atEnd = m_store == nullptr;
    if (m_store) {
        m_rows = ReadPage();
        // A page not filled is every match: the count costs no second look.
        if (m_error.isEmpty() && !m_atEnd) {
            // A full page may have more behind it, so the store is asked: 100 rows read may be 100
            // matches or 5000. A page of 40 is its own count.
            const std::optional<qint64> count = m_store->Count(m_filter);
            m_error = m_store->Error();
            m_matches = count.value_or(0);
        } else {
            m_matches = static_cast<qint64>(m_rows.size());
        }
        // A failure of the page or of the count leaves an empty list with the error, not rows
        // beside a wrong count.
        if (!m_error.isEmpty()) {
            m_rows.clear();
            m_matches = 0;
            m_atEnd = true;
        }
    }
    endResetModel();
    emit countChanged();
}

// The page after the rows read so far; empty, with m_error set, when the store failed.
std::vector<LibraryEntry> LibraryListModel::ReadPage() {
    // 0 stands for the first page. Later pages go by the last row's id and not by a row number, so
    // rows taken out by RemoveRow do not shift where the next page begins.
    const qint64 below = m_rows.empty() ? 0 : m_rows.back().id;
    std::vector<LibraryEntry> page = m_store->List(m_filter, PAGE_ROWS, below);
    m_error = m_store->Error();
    // 250 matches come as 100, 100 and 50, and the short page ends the list; 200 matches take a
    // third, empty read to find the end. An error ends it too, so the view does not keep asking a
    // store that failed.
    m_atEnd = !m_error.isEmpty() || static_cast<int>(page.size()) < PAGE_ROWS;
    return page;
}

bool LibraryListModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !m_atEnd;
}

void LibraryListModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || m_atEnd || m_store == nullptr) {
        return;
    }
    std::vector<LibraryEntry> page = ReadPage();
    // Rows already shown and their count stay when a later page fails; the signal only makes the
    // error known.
    if (!m_error.isEmpty()) {
        emit countChanged();
    }
    // Qt needs a non-empty range in beginInsertRows, so an empty page stops here.
    if (page.empty()) {
        return;
    }
    const int first = rowCount();
    // The last row is inclusive: 50 rows after 100 are announced as 100 to 149.
    beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
    std::move(page.begin(), page.end(), std::back_inserter(m_rows));
    endInsertRows();
}

int LibraryListModel::RowOf(qint64 id) const {
    for (size_t row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row].id == id) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

void LibraryListModel::RemoveRow(int row) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    beginRemoveRows({}, row, row);
    // The id is read from the row, so this has to come before the row is erased.
    m_acceptance.erase(m_rows[static_cast<size_t>(row)].id);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
    m_matches = std::max<qint64>(0, m_matches - 1);
    emit countChanged();
}

int LibraryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int LibraryListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : COLUMNS;
}

// Const for data(), yet it fills the mutable cache: the first call for an entry reads the store
// and parses the table, later ones only look the text up.
QString LibraryListModel::AcceptanceText(const LibraryEntry& entry) const {
    if (!m_limits || entry.kind != QLatin1String(POWER_KIND) || m_store == nullptr) {
        return {};
    }
    const auto known = m_acceptance.find(entry.id);
    if (known != m_acceptance.end()) {
        return known->second;
    }
    QString text;
    // Listed entries come without their table, so the whole entry is fetched for the check.
    if (const std::optional<LibraryEntry> whole = m_store->Get(entry.id)) {
        const TableCsvFormat* const formats[] = {&POWER_CSV_FORMAT};
        const TableCsvReadResult read = ParseTableCsv(whole->table.toStdString(), formats);
        if (read.table) {
            const TableCsv& table = *read.table;
            const AcceptanceResult result = CheckPowerTable(
                [&table](int column, int row) { return table.CellText(column, row); },
                table.RowCount(), *m_limits);
            text = QString::fromStdString(SummaryLine(result.summary));
        } else {
            text = tr("(its table does not read)");
        }
    }
    // The text for a table that does not read is kept as well, so it is parsed once.
    m_acceptance.emplace(entry.id, text);
    return text;
}

QVariant LibraryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const LibraryEntry& entry = m_rows[static_cast<size_t>(index.row())];
    if (role == Qt::TextAlignmentRole && (index.column() == Count || index.column() == New)) {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Tooltips give the same text as the cell, except for labels and notes, which keep their line
    // breaks there.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) {
        return {};
    }
    switch (index.column()) {
        case When:
            return EntryWhenText(entry);
        case Kind:
            return EntryKindText(entry.kind);
        case Meter:
            return OneLine(entry.meter);
        case Label:
            return role == Qt::ToolTipRole ? entry.label : OneLine(entry.label);
        case Source:
            return EntrySourceText(entry);
        case Company:
            return OneLine(entry.company);
        case User:
            return OneLine(entry.user);
        case Note:
            return role == Qt::ToolTipRole ? entry.note : OneLine(entry.note);
        case Count:
            // In the meter's digits whatever the language: never through the locale.
            return QString::number(entry.readCount);
        case New:
            return EntryNewText(entry);
        case End:
            return EntryEndText(entry);
        case Acceptance:
            return AcceptanceText(entry);
        default:
            return {};
    }
}

QVariant LibraryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= COLUMNS) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // Depends on m_limits, which is why SetLimits announces a header change.
    if (section == Acceptance && m_limits) {
        //: The Acceptance column's heading while limits are in use: "Against Set 1"
        return tr("Against %1").arg(QString::fromStdString(m_limits->name));
    }
    // HEADINGS is indexed by column number, so its order must follow the Column enum. Its strings
    // are only marked there and translated here, at each call, in the language then installed.
    return tr(HEADINGS[section]);
}
