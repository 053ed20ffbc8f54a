// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the library lives: "sqlite:PATH" or "postgresql://user@host[:port]/db". A password is
// never part of it: libpq reads it from ~/.pgpass or PGPASSWORD.

#include <QString>

struct LibraryUrl {
    enum class Driver { Sqlite, Postgres };
    Driver driver = Driver::Sqlite;
    QString path;  // SQLite: the file
    QString user, host, database;
    int port = -1;
    QString error;  // why the text is not a library URL; "" when it is

    // "sqlite:/home/ana/.local/share/lumaro/library.sqlite", "postgresql://ana@db/lumaro".
    QString Display() const;
};

LibraryUrl ParseLibraryUrl(const QString& text);
// $XDG_DATA_HOME/lumaro/library.sqlite (~/.local/share/lumaro/library.sqlite when unset).
QString DefaultLibraryUrl();
