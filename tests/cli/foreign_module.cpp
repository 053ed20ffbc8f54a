// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared objects put where lumaro-cli looks for its PDF writer or its library module, which it
// must refuse: one of another build (OLDER_WRITER, OLDER_LIBRARY: the entry, with an older
// table), and one that is no module of it at all.

#include "library/library_backend.h"
#include "report/report_pdf_module.h"

#if defined(OLDER_WRITER)
extern "C" __attribute__((visibility("default"))) const ReportPdfModule*
lumaro_report_pdf_module() {
    static const ReportPdfModule older{REPORT_PDF_MODULE_VERSION - 1};
    return &older;
}
#elif defined(OLDER_LIBRARY)
extern "C" __attribute__((visibility("default"))) const LibrarySqlModule*
lumaro_library_sql_module() {
    static const LibrarySqlModule older{LIBRARY_SQL_MODULE_VERSION - 1};
    return &older;
}
#else
extern "C" __attribute__((visibility("default"))) int lumaro_something_else() {
    return REPORT_PDF_MODULE_VERSION;
}
#endif
