// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The report part of every lumaro-cli command that prints: the header texts from --company,
// --user and --note, the PDF target checked before any work is done, and the report written to
// it as the window would print it, on an A4 PDF. The drawing is the PDF writer module's
// (report/report_pdf_module.h), opened only by a command that asks for a PDF.

#include <atomic>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_output.h"
#include "report/report_header.h"
#include "report/report_source.h"

class QCoreApplication;

inline constexpr const char* CLI_PDF_OPTION = "--pdf";
inline constexpr const char* CLI_COMPANY_OPTION = "--company";
inline constexpr const char* CLI_USER_OPTION = "--user";
inline constexpr const char* CLI_NOTE_OPTION = "--note";

// --pdf and the three header options, for a command's list of known options.
std::vector<OptionRule> ReportOptionRules();

// Empty texts for the options not given.
ReportHeader ReportHeaderFromOptions(const CommandOptions& options);

// Whether this command asks for a PDF: such a run needs fonts, and so a GUI application.
bool CommandAsksForPdf(const std::string& command, const CommandOptions& options);

// Opens the PDF writer and makes the application its drawing needs, once, before the command runs;
// nullptr, with the line told, when the writer cannot be opened.
QCoreApplication* MakeDrawingApplication(int& argc, char** argv);

// "" when a PDF can be written to path; else the line to tell the user.
std::string PdfTargetProblem(const std::string& path);

// Writes the report with today's date and says how many pages it has; when that fails, says why
// and returns false (an older file at the path is kept). A stop set meanwhile keeps the older file
// too, untold: the caller says it.
bool WriteCliReportPdf(const std::string& path, const ReportSource& source,
                       const ReportHeader& header, CliVerbosity verbosity,
                       const std::atomic<bool>* stop = nullptr);

// WriteCliReportPdf until Ctrl+C or a stop signal: after a stop, says what became of the file and
// returns the signal's exit status; else 0 when the PDF was written, `failed` when not.
int WriteCliReportPdfUntilStopped(const std::string& path, const ReportSource& source,
                                  const ReportHeader& header, CliVerbosity verbosity, int failed);
