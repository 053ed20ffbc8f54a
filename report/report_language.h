// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The language a report is written in, which may be another than the window's (a report for a
// customer who reads another language): its fixed texts are looked up in a translation of its
// own, apart from the ones the program has installed, and its date follows that language.
// English, the texts as written, where there is no translation. Read from any thread: reports
// are drawn on workers and in the program's modules, each source carrying its language.

#include <QString>
#include <memory>
#include <string>

class QTranslator;

class ReportLanguage {
  public:
    // English: the texts as written.
    ReportLanguage() = default;

    // The language of code ("de", "pt_BR") from our translation file at qmPath; English when
    // code is English or the file does not load.
    static ReportLanguage Load(const QString& code, const QString& qmPath);

    // "en" for English.
    const QString& Code() const { return m_code; }
    bool IsEnglish() const { return m_translation == nullptr; }

    // The text in this language, the source itself where it has no translation; n fills "%n"
    // and chooses the plural form.
    QString Translate(const char* context, const char* source, int n = -1) const;
    // The same in UTF-8.
    std::string Text(const char* context, const char* source, int n = -1) const;

  private:
    QString m_code = QStringLiteral("en");
    std::shared_ptr<const QTranslator> m_translation;
};

// The language the program makes its reports in from now on; English until one is set. The report
// sources take it when they are made (power_report.h, threshold_report.h, acceptance_report.h).
ReportLanguage CurrentReportLanguage();
void SetReportLanguage(const ReportLanguage& language);
