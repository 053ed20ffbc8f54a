// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared objects put where the window looks for its printing module, which it must refuse: one of
// another build (OLDER_PRINTER: the entry, with an older table), and one that is no printing
// module at all.

#include "app/report_printer.h"

#ifdef OLDER_PRINTER
extern "C" __attribute__((visibility("default"))) const ReportPrintModule*
lumaro_report_print_module() {
    static const ReportPrintModule older{REPORT_PRINT_MODULE_VERSION - 1};
    return &older;
}
#else
extern "C" __attribute__((visibility("default"))) int lumaro_something_else() {
    return REPORT_PRINT_MODULE_VERSION;
}
#endif
