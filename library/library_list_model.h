// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// LibraryListModel: the entries of a library that a filter takes, newest first, one row each,
// read from the store in pages as the view scrolls (canFetchMore/fetchMore), never all at once.
// A power entry's acceptance summary against the limits in use is worked out when its row is
// first shown, and kept. The store is the caller's and outlives the model; GUI thread only.

#include <QAbstractTableModel>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "acceptance/acceptance_check.h"
#include "library/library_store.h"

class LibraryListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column {
        When,
        Kind,
        Meter,
        Label,
        Source,
        Company,
        User,
        Note,
        Count,
        New,
        End,
        Acceptance,
        COLUMNS
    };
    // Rows read from the store at a time.
    static constexpr int PAGE_ROWS = 100;

    explicit LibraryListModel(QObject* parent = nullptr);

    // Headings and texts in the language installed now.
    void Retranslate();

    // The store to read (nullptr: none, the list is empty); the filter is applied anew.
    void SetStore(LibraryStore* store);
    // Reads the first page of what the filter takes, and counts it.
    void SetFilter(const LibraryFilter& filter);
    const LibraryFilter& Filter() const { return m_filter; }
    // The limits a power entry is judged against; none, or none at any wavelength: nothing is
    // judged.
    void SetLimits(std::optional<AcceptanceLimits> limits);
    const std::optional<AcceptanceLimits>& Limits() const { return m_limits; }

    // What the filter takes in the store, rows not yet read included.
    qint64 MatchCount() const { return m_matches; }
    // Why the last read failed; "" when it did not.
    const QString& Error() const { return m_error; }
    // The entry of a row, without its table and readings.
    const LibraryEntry& Entry(int row) const { return m_rows[static_cast<size_t>(row)]; }
    // The row of an entry, or -1 while it is not read.
    int RowOf(qint64 id) const;
    // The row gone from the list (its entry moved to or out of the Trash).
    void RemoveRow(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

  signals:
    // The match count or the error read differently.
    void countChanged();

  private:
    std::vector<LibraryEntry> ReadPage();
    QString AcceptanceText(const LibraryEntry& entry) const;

    LibraryStore* m_store = nullptr;
    LibraryFilter m_filter;
    std::vector<LibraryEntry> m_rows;
    bool m_atEnd = true;
    qint64 m_matches = 0;
    QString m_error;
    std::optional<AcceptanceLimits> m_limits;
    // By entry id: the summary line, worked out once for the limits in use.
    mutable std::unordered_map<qint64, QString> m_acceptance;
};

// "2026-12-19 09:14" in local time.
QString EntryWhenText(const LibraryEntry& entry);
// "entry 12 of 2026-12-19 09:14 from /dev/ttyUSB0": an entry named in a message.
QString EntryName(const LibraryEntry& entry);
// The kind as the list names it ("Power", "Thresholds"); a kind of a later version as the store
// keeps it.
QString EntryKindText(const QString& kind);
// Where it came from as the list shows it: the port, "opened FILE", "written to PORT".
QString EntrySourceText(const LibraryEntry& entry);
// How its upload ended as the list shows it: "complete", "stopped at 12 of 40",
// "interrupted at 12 of 40" (LibraryEntry::EndText is lumaro-cli's, in English).
QString EntryEndText(const LibraryEntry& entry);
// Of a power entry's readings, how many no earlier entry of its meter holds: "3 of 12"; "" for
// other kinds.
QString EntryNewText(const LibraryEntry& entry);
// One line of a text that may hold several: line breaks as spaces, NULs dropped.
QString OneLine(const QString& text);
