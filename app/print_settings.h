// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PrintSettings: what the user chose in the print dialog, kept from job to job. Making a printer
// from them and reading them back are the printing module's (app/report_printer.h): the window
// itself never links the printing library.

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <memory>
#include <optional>

// A setting not chosen yet is a new printer's own. The page range is not kept: it belongs to one
// job.
struct PrintSettings {
    std::optional<QString> printerName;
    std::optional<QPrinter::OutputFormat> outputFormat;
    std::optional<QString> outputFileName;
    std::optional<QPageSize> pageSize;
    std::optional<QPageLayout::Orientation> orientation;
    std::optional<int> copies;
    std::optional<bool> collate;
    std::optional<QPrinter::PageOrder> pageOrder;
    std::optional<QPrinter::ColorMode> colorMode;
    std::optional<QPrinter::DuplexMode> duplex;
    std::optional<int> resolution;

    // A printer in a sound state that carries these settings.
    std::unique_ptr<QPrinter> MakePrinter() const;
    // Every setting as the printer has it now.
    static PrintSettings Of(const QPrinter& printer);
};
