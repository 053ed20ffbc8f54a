// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// WindowLibrary: the window's results library. Every page hands it the entries it makes (an
// upload's end, a write, an Open); it adds the header texts as they are then and the time, has
// them stored off the GUI thread by one LibraryWriter for the window's life, and tells the page
// what became of each on its status line: kept as entry N, already there, or not stored and why.

#include <functional>
#include <memory>

#include "library/library_url.h"
#include "report/report_header.h"

class LibraryWriter;
class MeterPage;
struct LibraryEntry;

class WindowLibrary {
  public:
    // header: the window's header texts now.
    WindowLibrary(LibraryUrl url, std::function<ReportHeader()> header);
    // Lets every entry handed over be stored first (see LibraryWriter); the pages must outlive it.
    ~WindowLibrary();

    // The page's entries come here from now on.
    void Attach(MeterPage& page);
    LibraryWriter& Writer() const { return *m_writer; }

  private:
    void Keep(MeterPage& page, LibraryEntry entry, bool unlessHeld);

    std::function<ReportHeader()> m_header;
    std::unique_ptr<LibraryWriter> m_writer;
};
