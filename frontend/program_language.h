// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The language the programs speak: English, the texts as written, or one of the translations
// installed with them (share/lumaro/translations/lumaro_<code>.qm beside the programs' folder, in
// the build tree too). The window takes the language saved in its settings file, else the one the
// locale names; lumaro-cli and lumaro-metersim the locale's. The locale is read as gettext reads
// it: the first of LC_ALL, LC_MESSAGES and LANG that is set names it, and when it is not C or
// POSIX, LANGUAGE, a list of languages separated by colons, goes before it.

#include <QString>
#include <span>

struct ProgramLanguage {
    const char* code;        // "de", "pt_BR"; "en" for the texts as written
    const char* nativeName;  // the language named in itself
    bool rightToLeft;
};

inline constexpr const char* ENGLISH_LANGUAGE = "en";
// The setting of lumaro's settings file that keeps the language chosen in the window.
inline constexpr const char* LANGUAGE_SETTING = "language";
// The one that keeps the language of the window's reports: a language's code, or none for the
// window's own.
inline constexpr const char* REPORT_LANGUAGE_SETTING = "reportLanguage";

// Every language the programs speak, English first.
std::span<const ProgramLanguage> ProgramLanguages();
// The language of that code, or nullptr.
const ProgramLanguage* FindProgramLanguage(const QString& code);

// The locale variables gettext reads, as the process has them.
struct LocaleEnvironment {
    QString language;  // LANGUAGE
    QString lcAll;
    QString lcMessages;
    QString lang;

    static LocaleEnvironment OfProcess();
};

// The code of the language the locale asks for among ProgramLanguages(): "en" when it asks for
// none of them.
QString LanguageOfLocale(const LocaleEnvironment& environment);

// The window's language: the one saved in the settings file, else the locale's.
QString WindowLanguage(const LocaleEnvironment& environment);
// Keeps code as the window's language for the next start.
void SaveWindowLanguage(const QString& code);

// Puts the program's texts in that language at once: our translation and Qt's own (the buttons of
// its dialogs) are installed in the application, in place of those of the language before, and
// every widget gets a LanguageChange event; English, or a code of no language, removes them.
// False when our translation of a language could not be loaded: the texts stay in English.
// Needs the application object.
bool InstallLanguage(const QString& code);
// The code of the language installed last, "en" before any.
QString InstalledLanguage();

// The file of our translation into that language, as InstallLanguage finds it; "" for English or
// when there is none.
QString ProgramTranslationFile(const QString& code);

// The language chosen for the window's reports, "" for the window's own (also when the setting
// names no language of ours).
QString SavedReportLanguage();
// Keeps it for the next start; "" for the window's own.
void SaveReportLanguage(const QString& code);
