// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// lumaro-cli's PDF writer (report/report_pdf_module.h), opened from the folder LUMARO_MODULE_DIR
// names relative to the program's own: the library folder the package installs it in, and the
// same place in the build tree.

#include <string>

#include "report/report_pdf_module.h"

struct OpenedReportModule {
    const ReportPdfModule* module = nullptr;
    std::string problem;  // when none: "MODULE: reason"
};

// Opened for good: the module stays until the program ends.
OpenedReportModule OpenReportModule();
