// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared objects put where lumaro-cli looks for its PDF writer, which it must refuse: one of
// another build (OLDER_WRITER: the entry, with an older table), and one that is no writer at all.

#include "report/report_pdf_module.h"

#ifdef OLDER_WRITER
extern "C" __attribute__((visibility("default"))) const ReportPdfModule*
lumaro_report_pdf_module() {
    static const ReportPdfModule older{REPORT_PDF_MODULE_VERSION - 1};
    return &older;
}
#else
extern "C" __attribute__((visibility("default"))) int lumaro_something_else() {
    return REPORT_PDF_MODULE_VERSION;
}
#endif
