// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/print_settings.h"

// Sets only the fields that hold a value, so default-constructed settings give an unaltered
// high-resolution printer. The caller owns the result.
std::unique_ptr<QPrinter> PrintSettings::MakePrinter() const {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The printer first: its page sizes, margins and resolutions are what the rest is set in.
    if (printerName) {
        printer->setPrinterName(*printerName);
    }
    // Comes after the printer name because QPrinter::setPrinterName can itself switch the output
    // format, which would undo a format set earlier.
    if (outputFormat) {
        printer->setOutputFormat(*outputFormat);
    }
    if (outputFileName) {
        printer->setOutputFileName(*outputFileName);
    }
    if (pageSize) {
        printer->setPageSize(*pageSize);
    }
    if (orientation) {
        printer->setPageOrientation(*orientation);
    }
    if (copies) {
        printer->setCopyCount(*copies);
    }
    if (collate) {
        printer->setCollateCopies(*collate);
    }
    if (pageOrder) {
        printer->setPageOrder(*pageOrder);
    }
    if (colorMode) {
        printer->setColorMode(*colorMode);
    }
    if (duplex) {
        printer->setDuplex(*duplex);
    }
    if (resolution) {
        printer->setResolution(*resolution);
    }
    return printer;
}

// Fills every field, even those the user never touched, so a later MakePrinter sets them all
// explicitly: a printer with 2 copies comes back as setCopyCount(2).
PrintSettings PrintSettings::Of(const QPrinter& printer) {
    PrintSettings settings;
    settings.printerName = printer.printerName();
    settings.outputFormat = printer.outputFormat();
    settings.outputFileName = printer.outputFileName();
    // QPageLayout holds the size apart from the orientation, so a landscape A4 sheet is kept as A4
    // plus Landscape, and both are needed to rebuild it.
    settings.pageSize = printer.pageLayout().pageSize();
    settings.orientation = printer.pageLayout().orientation();
    settings.copies = printer.copyCount();
    settings.collate = printer.collateCopies();
    settings.pageOrder = printer.pageOrder();
    settings.colorMode = printer.colorMode();
    settings.duplex = printer.duplex();
    settings.resolution = printer.resolution();
    return settings;
}
