// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_library.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QInputDialog>
#include <algorithm>

#include "library/library_store.h"
#include "library/library_writer.h"
#include "link/meter_discovery.h"
#include "page/meter_page.h"

namespace {

QString Text(const char* source, int count = -1) {
    return QCoreApplication::translate("WindowLibrary", source, nullptr, count);
}

// What the status line says of an entry.
QString LibraryNote(const StoreOutcome& outcome, int readings) {
    if (!outcome.error.isEmpty()) {
        //: On a page's status line; %1 says why the library did not store the table.
        return Text(QT_TRANSLATE_NOOP("WindowLibrary", "not stored in the library: %1"))
            .arg(outcome.error);
    }
    if (outcome.held) {
        return Text(QT_TRANSLATE_NOOP("WindowLibrary", "already in the library as entry %1"))
            .arg(outcome.id);
    }
    if (outcome.newCount >= 0 && readings > 0) {
        //: %1 is the entry's number, %2 how many of the upload's %n readings the library did
        //: not hold yet.
        return Text(QT_TRANSLATE_N_NOOP("WindowLibrary",
                                        "kept in the library as entry %1, %2 of %n readings new"),
                    readings)
            .arg(outcome.id)
            .arg(outcome.newCount);
    }
    return Text(QT_TRANSLATE_NOOP("WindowLibrary", "kept in the library as entry %1"))
        .arg(outcome.id);
}

QString NotNamedNote(const QString& error) {
    //: On a page's status line; %1 says why the library did not keep the meter's name.
    return Text(QT_TRANSLATE_NOOP("WindowLibrary", "the meter was not named: %1")).arg(error);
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

QString WindowLibrary::MeterKeyOf(MeterPage& page) const {
    const std::string& port = page.Link().PortPath();
    if (port.empty()) {
        return {};
    }
    if (m_demoMeter) {
        return DEMO_METER_KEY;
    }
    return MeterKey(QString::fromStdString(UsbSerialNumberOfPort(port)),
                    QString::fromStdString(port));
}

void WindowLibrary::AskMeterName(MeterPage& page, QWidget* dialogParent) {
    const QString key = MeterKeyOf(page);
    if (key.isEmpty()) {
        return;
    }
    MeterPage* const context = &page;
    // The name it has first, from the library's thread; then the question.
    m_writer->Run(
        [key](LibraryStore& store) {
            StoreOutcome outcome;
            outcome.text = store.MeterName(key);
            outcome.error = store.Error();
            return outcome;
        },
        context,
        [this, key, context, dialogParent](const StoreOutcome& named) {
            if (!named.error.isEmpty()) {
                context->ShowLibraryNote(NotNamedNote(named.error));
                return;
            }
            QInputDialog ask(dialogParent);
            ask.setWindowTitle(Text(QT_TRANSLATE_NOOP("WindowLibrary", "Name this meter")));
            //: %1 is the meter's key: its USB serial number, or its port.
            ask.setLabelText(
                Text(QT_TRANSLATE_NOOP("WindowLibrary", "The name of meter %1 in the library:"))
                    .arg(key));
            ask.setTextValue(named.text);
            // Wide enough for its title and a name of some length.
            ask.resize(std::max(ask.sizeHint().width(), ask.fontMetrics().averageCharWidth() * 60),
                       ask.sizeHint().height());
            if (ask.exec() != QDialog::Accepted) {
                return;
            }
            const QString name = ask.textValue();
            m_writer->Run(
                [key, name](LibraryStore& store) {
                    StoreOutcome outcome;
                    if (!store.NameMeter(key, name.trimmed())) {
                        outcome.error = store.Error();
                    }
                    return outcome;
                },
                context,
                [context, name](const StoreOutcome& outcome) {
                    context->ShowLibraryNote(
                        !outcome.error.isEmpty()
                            ? NotNamedNote(outcome.error)
                            //: %1 is the name the user gave the meter.
                            : Text(QT_TRANSLATE_NOOP("WindowLibrary",
                                                     "the meter is named \"%1\" in the library"))
                                  .arg(name.trimmed()));
                });
        });
}

void WindowLibrary::Keep(MeterPage& page, LibraryEntry entry, bool unlessHeld) {
    const ReportHeader header = m_header();
    entry.when = QDateTime::currentDateTimeUtc();
    entry.company = QString::fromStdString(header.companyName);
    entry.user = QString::fromStdString(header.userName);
    entry.note = QString::fromStdString(header.note);
    // An Open's entry comes from a file, not from a meter.
    if (!unlessHeld) {
        entry.meterKey = MeterKeyOf(page);
    }
    MeterPage* const context = &page;
    // Which readings are new says something of a meter's upload only.
    const int readings = unlessHeld || entry.kind != QLatin1String("power")
                             ? 0
                             : static_cast<int>(entry.readings.size());
    LibraryWriter::Answer answer = [context, readings](const StoreOutcome& outcome) {
        context->ShowLibraryNote(LibraryNote(outcome, readings));
    };
    if (unlessHeld) {
        m_writer->AddUnlessHeld(std::move(entry), context, std::move(answer));
    } else {
        m_writer->Add(std::move(entry), context, std::move(answer));
    }
}
