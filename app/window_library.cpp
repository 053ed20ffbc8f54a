// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_library.h"

#include <QDateTime>

#include "library/library_writer.h"
#include "page/meter_page.h"

namespace {

// What the status line says of an entry.
QString LibraryNote(const StoreOutcome& outcome) {
    if (!outcome.error.isEmpty()) {
        return QStringLiteral("not stored in the library: ") + outcome.error;
    }
    if (outcome.held) {
        return QStringLiteral("already in the library as entry %1").arg(outcome.id);
    }
    return QStringLiteral("kept in the library as entry %1").arg(outcome.id);
}

}  // namespace

WindowLibrary::WindowLibrary(LibraryUrl url, std::function<ReportHeader()> header)
    : m_header(std::move(header)), m_writer(std::make_unique<LibraryWriter>(std::move(url))) {}

WindowLibrary::~WindowLibrary() = default;

void WindowLibrary::Attach(MeterPage& page) {
    page.SetEntryKeeper([this](MeterPage& from, LibraryEntry entry, bool unlessHeld) {
        Keep(from, std::move(entry), unlessHeld);
    });
}

void WindowLibrary::Keep(MeterPage& page, LibraryEntry entry, bool unlessHeld) {
    const ReportHeader header = m_header();
    entry.when = QDateTime::currentDateTimeUtc();
    entry.company = QString::fromStdString(header.companyName);
    entry.user = QString::fromStdString(header.userName);
    entry.note = QString::fromStdString(header.note);
    MeterPage* const context = &page;
    LibraryWriter::Answer answer = [context](const StoreOutcome& outcome) {
        context->ShowLibraryNote(LibraryNote(outcome));
    };
    if (unlessHeld) {
        m_writer->AddUnlessHeld(std::move(entry), context, std::move(answer));
    } else {
        m_writer->Add(std::move(entry), context, std::move(answer));
    }
}
