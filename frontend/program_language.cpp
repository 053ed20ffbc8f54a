// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontend/program_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QTranslator>
#include <memory>

#include "frontend/library_choice.h"

namespace {

constexpr ProgramLanguage LANGUAGES[] = {
    {ENGLISH_LANGUAGE, "English", false},
    {"zh_CN", "中文", false},
    {"es", "Español", false},
    {"pt_BR", "Português (Brasil)", false},
    {"fr", "Français", false},
    {"de", "Deutsch", false},
    {"ar", "العربية", true},
};

constexpr const char* TRANSLATIONS_SUBFOLDER = "/lumaro/translations";

// A locale name as gettext writes it, language[_territory][.codeset][@modifier], read as its
// language and territory.
struct LocaleName {
    QString language;
    QString territory;
};

LocaleName ReadLocaleName(QString name) {
    name = name.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    return {name.section(QLatin1Char('_'), 0, 0).toLower(),
            name.section(QLatin1Char('_'), 1).toUpper()};
}

// The language of ours a locale name or a LANGUAGE entry asks for, or nullptr. A language of ours
// given with its territory (pt_BR, zh_CN) needs that territory, but that "zh" and Singapore's
// Chinese are written in the same characters as the mainland's; the others take any territory.
const ProgramLanguage* LanguageNamed(const QString& name) {
    const LocaleName asked = ReadLocaleName(name);
    if (asked.language.isEmpty()) {
        return nullptr;
    }
    for (const ProgramLanguage& language : LANGUAGES) {
        const LocaleName ours = ReadLocaleName(QString::fromLatin1(language.code));
        if (ours.language != asked.language) {
            continue;
        }
        if (ours.territory.isEmpty() || ours.territory == asked.territory) {
            return &language;
        }
        if (asked.language == QLatin1String("zh") &&
            (asked.territory.isEmpty() || asked.territory == QLatin1String("SG"))) {
            return &language;
        }
    }
    return nullptr;
}

bool IsPlainLocale(const QString& name) {
    return name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           name.startsWith(QLatin1String("C."));
}

QSettings WindowSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromLatin1(SETTINGS_ORGANIZATION),
                     QString::fromLatin1(SETTINGS_APPLICATION));
}

// Where the translations are: beside the program's folder (the package's and the build tree's
// layout alike), else where the build installs them.
QStringList TranslationFolders() {
    QStringList folders;
    folders << QDir::cleanPath(QCoreApplication::applicationDirPath() +
                               QStringLiteral("/../share") + QLatin1String(TRANSLATIONS_SUBFOLDER));
    folders << QStringLiteral(LUMARO_DATA_DIR) + QLatin1String(TRANSLATIONS_SUBFOLDER);
    folders.removeDuplicates();
    return folders;
}

// The translation file NAME.qm in the first of the folders that holds one; "" when none does.
QString TranslationFile(const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".qm");
        if (QFileInfo::exists(path)) {
            return path;
        }
    }
    return {};
}

// False when there is no such file or it does not load.
bool LoadTranslation(QTranslator* translator, const QString& name, const QStringList& folders) {
    const QString path = TranslationFile(name, folders);
    return !path.isEmpty() && translator->load(path);
}

struct InstalledTranslations {
    QPointer<QTranslator> ours;
    QPointer<QTranslator> qt;
    QString code = QString::fromLatin1(ENGLISH_LANGUAGE);
};

InstalledTranslations& Installed() {
    static InstalledTranslations installed;
    return installed;
}

void Uninstall(QPointer<QTranslator>& translator) {
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

}  // namespace

std::span<const ProgramLanguage> ProgramLanguages() {
    return LANGUAGES;
}

const ProgramLanguage* FindProgramLanguage(const QString& code) {
    for (const ProgramLanguage& language : LANGUAGES) {
        if (code == QLatin1String(language.code)) {
            return &language;
        }
    }
    return nullptr;
}

LocaleEnvironment LocaleEnvironment::OfProcess() {
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QString LanguageOfLocale(const LocaleEnvironment& environment) {
    QString locale;
    for (const QString& name : {environment.lcAll, environment.lcMessages, environment.lang}) {
        if (!name.isEmpty()) {
            locale = name;
            break;
        }
    }
    // No locale, or the plain one: the texts as written, whatever LANGUAGE says.
    if (locale.isEmpty() || IsPlainLocale(locale)) {
        return QString::fromLatin1(ENGLISH_LANGUAGE);
    }
    QStringList asked = environment.language.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    asked << locale;
    for (const QString& name : asked) {
        if (const ProgramLanguage* language = LanguageNamed(name)) {
            return QString::fromLatin1(language->code);
        }
    }
    return QString::fromLatin1(ENGLISH_LANGUAGE);
}

QString WindowLanguage(const LocaleEnvironment& environment) {
    const QString saved = WindowSettings().value(QLatin1String(LANGUAGE_SETTING)).toString();
    if (FindProgramLanguage(saved) != nullptr) {
        return saved;
    }
    return LanguageOfLocale(environment);
}

void SaveWindowLanguage(const QString& code) {
    QSettings settings = WindowSettings();
    settings.setValue(QLatin1String(LANGUAGE_SETTING), code);
    settings.sync();
}

bool InstallLanguage(const QString& code) {
    if (QCoreApplication::instance() == nullptr) {
        return false;
    }
    const ProgramLanguage* language = FindProgramLanguage(code);
    const bool english = language == nullptr || code == QLatin1String(ENGLISH_LANGUAGE);
    auto ours = std::make_unique<QTranslator>();
    auto qt = std::make_unique<QTranslator>();
    if (!english) {
        if (!LoadTranslation(ours.get(), QStringLiteral("lumaro_") + code, TranslationFolders())) {
            return false;
        }
        // Qt's own may be missing (it comes in a package of its own): its buttons stay English.
        if (!LoadTranslation(qt.get(), QStringLiteral("qtbase_") + code,
                             {QLibraryInfo::path(QLibraryInfo::TranslationsPath)})) {
            qt.reset();
        }
    }
    InstalledTranslations& installed = Installed();
    Uninstall(installed.ours);
    Uninstall(installed.qt);
    installed.code = QString::fromLatin1(english ? ENGLISH_LANGUAGE : language->code);
    if (english) {
        return true;
    }
    if (qt) {
        installed.qt = qt.release();
        installed.qt->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(installed.qt);
    }
    // Ours last: the translator installed last is asked first.
    installed.ours = ours.release();
    installed.ours->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(installed.ours);
    return true;
}

QString InstalledLanguage() {
    return Installed().code;
}

QString ProgramTranslationFile(const QString& code) {
    if (FindProgramLanguage(code) == nullptr || code == QLatin1String(ENGLISH_LANGUAGE)) {
        return {};
    }
    return TranslationFile(QStringLiteral("lumaro_") + code, TranslationFolders());
}

QString SavedReportLanguage() {
    const QString saved = WindowSettings().value(QLatin1String(REPORT_LANGUAGE_SETTING)).toString();
    return FindProgramLanguage(saved) != nullptr ? saved : QString();
}

void SaveReportLanguage(const QString& code) {
    QSettings settings = WindowSettings();
    settings.setValue(QLatin1String(REPORT_LANGUAGE_SETTING), code);
    settings.sync();
}
