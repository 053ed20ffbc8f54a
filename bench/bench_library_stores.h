// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The stores the library suites measure on: an SQLite file of the suite's own, and PostgreSQL,
// the server LUMARO_TEST_POSTGRES names or else a throw-away one that
// tests/library/with_postgres.sh starts for a run of the suite in a child.
// LUMARO_BENCH_LIBRARY_STORE
// ("sqlite" or "postgresql") measures one store alone; the child is run with "postgresql".

#include <QString>
#include <functional>

#include "library/library_url.h"

struct BenchStore {
    const char* name = "sqlite";  // "sqlite" or "postgresql"
    bool sqlite = true;           // the suite makes its own files
    QString serverText;           // PostgreSQL's library, as a command line names it
    LibraryUrl server;            // and parsed
    bool throwAway = false;       // a server of the bench's own, whose settings may be changed
};

// measure once per store chosen; false when a store's figures missed or could not be measured.
bool MeasureOnEachStore(const char* suite, const std::function<bool(const BenchStore&)>& measure);

// count entries added to the library at url as uploads store them: two power entries of 12
// records to one of thresholds, a minute apart from 60 days ago, the notes naming sites ("site
// N"). Prints how long it took under the suite's name.
bool GenerateLibrary(const char* suite, const LibraryUrl& url, int count);

// A throw-away server's database commits without waiting for its disk from its next connection
// on (waits false), or as it did (waits true): generating is not what is measured.
void SetCommitWaits(const LibraryUrl& url, bool waits);

// A QTemporaryDir template in memory (/dev/shm) where there is one, else the usual one: a
// library generated there commits without syncing a disk, and reads the same.
QString MemoryFolderTemplate();
