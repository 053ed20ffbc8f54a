// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The module's side of report_printer.h: the system's printer and its print dialog.

#include <QPrintDialog>
#include <memory>

#include "app/report_printer.h"

namespace {

// Choose, Settings, Choice and Device all work on the one QPrinter held here, so what the dialog
// changes shows in whatever is read or drawn afterwards.
class SystemPrinter final : public ReportPrinter {
  public:
    SystemPrinter(const PrintSettings& settings, const QString& docName)
        : m_printer(settings.MakePrinter()) {
        m_printer->setDocName(docName);
    }

    QPagedPaintDevice& Device() override { return *m_printer; }

    bool Choose(QWidget* parent) override {
        QPrintDialog dialog(m_printer.get(), parent);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        return dialog.exec() == QDialog::Accepted;
    }

    PrintSettings Settings() const override { return PrintSettings::Of(*m_printer); }

    ReportPrintChoice Choice() const override {
        ReportPrintChoice choice;
        // Without a page range chosen, ranges keeps its default.
        if (m_printer->printRange() == QPrinter::PageRange) {
            choice.ranges = m_printer->pageRanges();
        }
        choice.lastPageFirst = m_printer->pageOrder() == QPrinter::LastPageFirst;
        // A printer that cannot make copies (a PDF file) gets each copy from the job.
        if (!m_printer->supportsMultipleCopies()) {
            // With 3 copies on a printer that makes its own, passing 3 on as well would give 9.
            choice.copies = m_printer->copyCount();
            choice.collate = m_printer->collateCopies();
        }
        return choice;
    }

    int Resolution() const override { return m_printer->resolution(); }
    QString DocName() const override { return m_printer->docName(); }

    std::optional<QString> PdfFile() const override {
        if (m_printer->outputFormat() != QPrinter::PdfFormat) {
            return std::nullopt;
        }
        // An empty name still means a PDF file, which PrintPages reports as a failure; only
        // nullopt sends the job to Device().
        return m_printer->outputFileName();
    }

    bool Failed() const override {
        // PrintPages asks this after drawing, since a job can be drawn in full and still be
        // dropped.
        return m_printer->printerState() == QPrinter::Error ||
               m_printer->printerState() == QPrinter::Aborted;
    }

  private:
    std::unique_ptr<QPrinter> m_printer;
};

ReportPrinter* MakePrinter(const PrintSettings& settings, const QString& docName) {
    // The host puts this in a unique_ptr and deletes it through ReportPrinter's virtual
    // destructor.
    return new SystemPrinter(settings, docName);
}

const ReportPrintModule MODULE = {REPORT_PRINT_MODULE_VERSION, MakePrinter};

}  // namespace

// C linkage keeps the symbol's name unmangled, to match REPORT_PRINT_MODULE_ENTRY.
extern "C" __attribute__((visibility("default"))) const ReportPrintModule*
lumaro_report_print_module() {
    return &MODULE;
}
