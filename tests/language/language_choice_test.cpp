// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the programs choose: from the locale as gettext reads it, from the window's
// saved setting, and the translations installed for it from the build tree.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStringList>

#include "frontend/program_language.h"
#include "tests/support/qt_test_environment.h"
#include "tests/support/temp_folder.h"

namespace {

// Checks how a language is chosen and put to use: locale variables go through LanguageOfLocale, a
// saved setting is laid over them by WindowLanguage, and the effect of InstallLanguage is read
// back with QCoreApplication::translate. The application object these need comes from the
// environment registered here during static initialisation; gtest owns it, sets it up before the
// first test and tears it down after the last. The saved-language tests work on a settings file in
// a temporary folder. The install test ends in English.
const ::testing::Environment* const g_qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtTestEnvironment<QCoreApplication>);

// One row of the table below; the name goes into the trace, so a failure tells which row it was.
struct LocaleCase {
    const char* name;
    LocaleEnvironment environment;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    const char* expected;
};

// The order of the arguments is that of the fields in LocaleEnvironment. All four are strings, so
// a swap would compile and test another variable.
LocaleEnvironment Env(const char* language, const char* lcAll, const char* lcMessages,
                      const char* lang) {
    return {QString::fromLatin1(language), QString::fromLatin1(lcAll),
            QString::fromLatin1(lcMessages), QString::fromLatin1(lang)};
}

TEST(LanguageChoiceTest, TheLocaleNamesTheLanguageAsGettextReadsIt) {
    // LC_ALL goes before LC_MESSAGES and that before LANG; LANGUAGE goes before them all, but only
    // if they name a locale other than C. In its list the first language of ours wins: pt:sv:es
    // gives es. Encoding and modifier do not count, so de_AT.UTF-8@euro gives de. The territory
    // counts where it changes the language or script: pt_BR is ours while pt and pt_PT are not,
    // and zh_SG gets zh_CN while zh_TW falls back to en.
    const LocaleCase cases[] = {
        {"no locale at all", Env("", "", "", ""), "en"},
        {"C", Env("", "", "", "C"), "en"},
        {"POSIX", Env("", "", "", "POSIX"), "en"},
        {"C.UTF-8", Env("", "", "", "C.UTF-8"), "en"},
        {"English", Env("", "", "", "en_US.UTF-8"), "en"},
        {"German of Germany", Env("", "", "", "de_DE.UTF-8"), "de"},
        {"German of Austria, with a modifier", Env("", "", "", "de_AT.UTF-8@euro"), "de"},
        {"Brazilian Portuguese", Env("", "", "", "pt_BR.UTF-8"), "pt_BR"},
        {"Brazilian Portuguese written in lower case", Env("", "", "", "pt_br.utf8"), "pt_BR"},
        {"Portuguese of Portugal: none of ours", Env("", "", "", "pt_PT.UTF-8"), "en"},
        {"Portuguese alone: none of ours", Env("", "", "", "pt"), "en"},
        {"Chinese of the mainland", Env("", "", "", "zh_CN.UTF-8"), "zh_CN"},
        {"Chinese alone", Env("", "", "", "zh"), "zh_CN"},
        {"Chinese of Singapore", Env("", "", "", "zh_SG.UTF-8"), "zh_CN"},
        {"Chinese of Taiwan: another script", Env("", "", "", "zh_TW.UTF-8"), "en"},
        {"Arabic of Egypt", Env("", "", "", "ar_EG.UTF-8"), "ar"},
        {"French of Canada", Env("", "", "", "fr_CA.UTF-8"), "fr"},
        {"Spanish of Mexico", Env("", "", "", "es_MX.UTF-8"), "es"},
        {"a language of none of ours", Env("", "", "", "ja_JP.UTF-8"), "en"},
        {"LC_ALL before LANG", Env("", "fr_FR.UTF-8", "", "de_DE.UTF-8"), "fr"},
        {"LC_ALL=C before LANG", Env("", "C", "", "de_DE.UTF-8"), "en"},
        {"LC_ALL before LC_MESSAGES", Env("", "de_DE.UTF-8", "fr_FR.UTF-8", ""), "de"},
        {"LC_MESSAGES before LANG", Env("", "", "es_ES.UTF-8", "de_DE.UTF-8"), "es"},
        {"LANGUAGE before the locale", Env("fr:de", "", "", "de_DE.UTF-8"), "fr"},
        {"LANGUAGE's first of ours", Env("pt:sv:es", "", "", "de_DE.UTF-8"), "es"},
        {"LANGUAGE naming English first", Env("en:de", "", "", "de_DE.UTF-8"), "en"},
        {"LANGUAGE with territories", Env("zh_CN:en_GB", "", "", "en_GB.UTF-8"), "zh_CN"},
        {"LANGUAGE with none of ours: the locale", Env("pt:sv", "", "", "pt_BR.UTF-8"), "pt_BR"},
        {"LANGUAGE ignored under C", Env("fr", "", "", "C"), "en"},
        {"LANGUAGE ignored under LC_ALL=C", Env("fr", "C", "", "de_DE.UTF-8"), "en"},
        {"LANGUAGE ignored without a locale", Env("fr", "", "", ""), "en"},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LanguageOfLocale(c.environment), QString::fromLatin1(c.expected));
    }
}

TEST(LanguageChoiceTest, EveryLanguageIsNamedInItselfEnglishFirst) {
    QStringList names;
    for (const ProgramLanguage& language : ProgramLanguages()) {
        names << QString::fromUtf8(language.nativeName);
        // Compares addresses, so the lookup must return the entry of the list itself, not an equal
        // copy.
        EXPECT_EQ(FindProgramLanguage(QString::fromLatin1(language.code)), &language);
        EXPECT_EQ(language.rightToLeft, QString::fromLatin1(language.code) == QLatin1String("ar"));
    }
    // Compared whole and in order: a language added or moved in the program needs the same change
    // here.
    EXPECT_EQ(names, QStringList({QStringLiteral("English"), QStringLiteral("中文"),
                                  QStringLiteral("Español"), QStringLiteral("Português (Brasil)"),
                                  QStringLiteral("Français"), QStringLiteral("Deutsch"),
                                  QStringLiteral("العربية")}));
    // The code must match fully; "pt" does not find pt_BR.
    EXPECT_EQ(FindProgramLanguage(QStringLiteral("pt")), nullptr);
}

// Each test gets a folder of its own, so a language saved in one cannot decide the outcome of
// another.
class SavedLanguageTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.Ok());
        // Applies only to QSettings objects made afterwards, so it has to run before the code
        // under test opens its settings. It also keeps the tests out of the user's real settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_home.Path()));
    }
    // The place where QSettings keeps the native file on Linux: a folder for the organisation,
    // then the application's name with .conf. The tests open it directly, so they do not depend on
    // the functions they check.
    QString SettingsFile() const {
        return QString::fromStdString(m_home.File("lumaro/Lumaro.conf"));
    }

    TempFolder m_home;
};

TEST_F(SavedLanguageTest, TheSavedLanguageGoesBeforeTheLocaleAtTheNextStart) {
    const LocaleEnvironment french = Env("", "", "", "fr_FR.UTF-8");
    // With nothing saved the locale decides, which shows that the later answers come from the
    // setting.
    EXPECT_EQ(WindowLanguage(french), QStringLiteral("fr"));
    // English is among them because a saved "en" must win over a French locale too, and not count
    // as no choice.
    for (const char* code : {"ar", "en", "pt_BR"}) {
        SCOPED_TRACE(code);
        SaveWindowLanguage(QString::fromLatin1(code));
        // Kept in lumaro's settings file, where the next start reads it.
        const QSettings file(SettingsFile(), QSettings::IniFormat);
        EXPECT_EQ(file.value(QStringLiteral("language")).toString(), QString::fromLatin1(code));
        EXPECT_EQ(WindowLanguage(french), QString::fromLatin1(code));
        // LC_ALL=C, which switches off LANGUAGE, does not switch off the saved language.
        EXPECT_EQ(WindowLanguage(Env("", "C", "", "")), QString::fromLatin1(code));
    }
}

TEST_F(SavedLanguageTest, ASavedLanguageOfNoneOfOursLeavesTheLocaleToChoose) {
    for (const char* saved : {"pt", "klingon", ""}) {
        SCOPED_TRACE(saved);
        // Written past SaveWindowLanguage, since the file may hold a value the program never
        // offered.
        QSettings file(SettingsFile(), QSettings::IniFormat);
        file.setValue(QStringLiteral("language"), QString::fromLatin1(saved));
        // Without this the value could wait in memory for the destructor at the end of the loop
        // body, after both checks.
        file.sync();
        EXPECT_EQ(WindowLanguage(Env("", "", "", "de_DE.UTF-8")), QStringLiteral("de"));
        EXPECT_EQ(WindowLanguage(Env("", "", "", "C")), QStringLiteral("en"));
    }
}

// The translations are found beside the build's programs, ours and Qt's own, and installing
// another language puts the one before out of use.
TEST(InstallLanguageTest, EachLanguageInstallsItsTranslationsInPlaceOfTheOneBefore) {
    const QString source = QStringLiteral("About Lumaro");
    const QString cancel = QStringLiteral("Cancel");  // Qt's own button
    for (const char* code : {"de", "fr", "es", "pt_BR", "zh_CN", "ar"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(InstallLanguage(QString::fromLatin1(code)));
        EXPECT_EQ(InstalledLanguage(), QString::fromLatin1(code));
        const QString translated = QCoreApplication::translate("AboutBox", "About Lumaro");
        // translate() returns the source text when it finds no translation, so a different text
        // proves that the file was loaded.
        EXPECT_NE(translated, source);
        EXPECT_FALSE(translated.isEmpty());
        // Qt looks up its standard button texts in this context, so its own translations must be
        // loaded as well as ours.
        const QString qtCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        EXPECT_NE(qtCancel, cancel);
        EXPECT_FALSE(qtCancel.isEmpty());
    }
    // An unknown code succeeds as English and is reported as "en", not "xx". Coming after Arabic,
    // the first round also shows that the earlier translations, ours and Qt's, are out of use.
    for (const char* english : {"en", "xx"}) {
        SCOPED_TRACE(english);
        ASSERT_TRUE(InstallLanguage(QString::fromLatin1(english)));
        EXPECT_EQ(InstalledLanguage(), QStringLiteral("en"));
        EXPECT_EQ(QCoreApplication::translate("AboutBox", "About Lumaro"), source);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }
}

}  // namespace
