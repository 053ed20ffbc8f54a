// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// WindowLibrary: the window's results library. Every page hands it the entries it makes (an
// upload's end, a write, an Open); it adds the header texts as they are then and the time, has
// them stored off the GUI thread by one LibraryWriter for the window's life, and tells the page
// what became of each on its status line: kept as entry N (with how many readings are new), already
// there, or not stored and why. An entry from a meter carries the meter's key (its port's USB
// serial, else the port), by which the library names it; the user names a meter once
// (AskMeterName).

#include <QString>
#include <functional>
#include <memory>

#include "library/library_url.h"
#include "report/report_header.h"

class LibraryWriter;
class MeterPage;
class QWidget;
struct LibraryEntry;

class WindowLibrary {
  public:
    // header: the window's header texts now.
    WindowLibrary(LibraryUrl url, std::function<ReportHeader()> header);
    // Lets every entry handed over be stored first (see LibraryWriter); the pages must outlive it.
    ~WindowLibrary();

    // The page's entries come here from now on.
    void Attach(MeterPage& page);
    // The meter is the built-in simulated one (--demo), whatever terminal it is on.
    void SetDemoMeter(bool demo) { m_demoMeter = demo; }
    // The key the meter the page last talked to is named by; "" when it has found none yet.
    QString MeterKeyOf(MeterPage& page) const;
    // Asks for the name of the page's meter, showing the one it has, and keeps it for the
    // entries from now on; the page's status line says what became of it.
    void AskMeterName(MeterPage& page, QWidget* dialogParent);
    LibraryWriter& Writer() const { return *m_writer; }

  private:
    void Keep(MeterPage& page, LibraryEntry entry, bool unlessHeld);

    std::function<ReportHeader()> m_header;
    bool m_demoMeter = false;
    std::unique_ptr<LibraryWriter> m_writer;
};
