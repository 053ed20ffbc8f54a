// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shipped translation files hold every text of the sources, as lupdate finds them now, each
// one finished, with the placeholders of its source; and the built translations say what the files
// say.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "frontend/program_language.h"
#include "tests/language/ts_file.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

namespace {

// Compares the shipped .ts files with what lupdate extracts from the sources during the test, and
// with what the installed translations return. FreshTsFile runs lupdate into a temporary folder,
// and TsProblems matches fresh and shipped messages by key and returns a line for each difference.
// One test damages a copy of the German file to prove that those differences are found. The
// languages, options and folders arrive as comma-separated strings, which Listed splits, and
// LUMARO_SOURCE_DIR must name the source tree.
QStringList Listed(const char* list) {
    return QString::fromLatin1(list).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Gives lumaro_de.ts for "de". The listing of the folder below takes this name apart again, so the
// two must change together.
QString ShippedFile(const QString& language) {
    return TranslationsSourceFolder() + QStringLiteral("/lumaro_") + language +
           QStringLiteral(".ts");
}

// The placeholders of a text, in order: %1, %L2, %n...
QStringList Placeholders(const QString& text) {
    // One or two digits, as QString::arg reads them: %12 is one placeholder, not %1 followed by a
    // 2.
    static const QRegularExpression placeholder(QStringLiteral("%L?(?:\\d{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        found << match.captured();
    }
    // Sorted because a translation may change the word order: "%2 of %1" matches "%1 of %2".
    // Repeats are kept, so a placeholder used twice in one text and once in the other still
    // differs.
    found.sort();
    return found;
}

// The translation file lupdate makes afresh for that language from the sources, as the build's
// update_translations target runs it.
TsFile FreshTsFile(const TempFolder& folder, const QString& language) {
    // lupdate merges into a file that already exists. A path not used before makes every message
    // come from the sources alone.
    const QString path =
        QString::fromStdString(folder.File("lumaro_" + language.toStdString() + ".ts"));
    QStringList args = Listed(LUPDATE_OPTIONS);
    // With -silent only warnings are left for the error output, which is checked below. The target
    // language sets how many plural forms lupdate writes, the number TsProblems compares with.
    args << QStringLiteral("-silent") << QStringLiteral("-extensions") << QStringLiteral("cpp,h")
         << QStringLiteral("-I") << qEnvironmentVariable("LUMARO_SOURCE_DIR")
         << QStringLiteral("-target-language") << language;
    for (const QString& text : Listed(TEXT_FOLDERS)) {
        args << qEnvironmentVariable("LUMARO_SOURCE_DIR") + QLatin1Char('/') + text;
    }
    args << QStringLiteral("-ts") << path;
    const ProgramRun run = RunCommand(QStringLiteral(LUPDATE), args);
    // EXPECT and not ASSERT, which gtest allows only in functions returning void. If lupdate
    // fails, the caller still gets a result and checks its error.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "") << "lupdate found something amiss in the sources";
    return ReadTsFile(path);
}

// What is wrong with a shipped file against the one lupdate makes now: each problem a line.
QStringList TsProblems(const TsFile& shipped, const TsFile& fresh) {
    QStringList problems;
    // Both hashes point into the messages of the arguments, so those lists must not change while
    // the function runs.
    QHash<QString, const TsMessage*> wanted;
    for (const TsMessage& message : fresh.messages) {
        if (message.Active()) {
            wanted.insert(message.Key(), &message);
        }
    }
    QHash<QString, const TsMessage*> held;
    for (const TsMessage& message : shipped.messages) {
        // Skipped before it enters held, so an inactive entry is neither reported as surplus nor
        // accepted in place of a missing text.
        if (!message.Active()) {
            continue;
        }
        held.insert(message.Key(), &message);
        const QString where =
            message.context + QStringLiteral(" \"") + message.source + QStringLiteral("\": ");
        const TsMessage* const source = wanted.value(message.Key());
        // A reworded source text appears twice, since its key no longer matches: the old wording
        // here, the new one as missing in the last loop. The checks after this need the
        // counterpart, hence the continue.
        if (source == nullptr) {
            problems << where + QStringLiteral("not in the sources any more");
            continue;
        }
        if (message.type == QLatin1String("unfinished")) {
            problems << where + QStringLiteral("unfinished");
        }
        // The number of forms matters only for texts with a count: Arabic has six, Chinese one.
        // The fresh file supplies the right number.
        if (message.numerus != source->numerus ||
            (message.numerus && message.forms.size() != source->forms.size())) {
            problems << where + QStringLiteral("%1 plural forms, the language has %2")
                                    .arg(message.forms.size())
                                    .arg(source->forms.size());
        }
        // A count in a text that is not marked for plural forms reads "1 fields" in English and
        // takes one form in every language ("%n Feld" for any number).
        if (!source->numerus && message.source.contains(QLatin1String("%n"))) {
            problems << where + QStringLiteral("%n in a text not marked for plural forms");
        }
        const QStringList placeholders = Placeholders(message.source);
        // Each plural form needs all placeholders of the source, %n included: a singular written
        // as "Ein Feld" for "%n field(s)" would be reported.
        for (const QString& form : message.forms) {
            if (form.trimmed().isEmpty()) {
                problems << where + QStringLiteral("no translation");
            } else if (Placeholders(form) != placeholders) {
                problems << where + QStringLiteral("placeholders %1 in \"%2\", the source has %3")
                                        .arg(Placeholders(form).join(QLatin1Char(' ')), form,
                                             placeholders.join(QLatin1Char(' ')));
            }
        }
    }
    // Walks the list and not the hash, whose order is not fixed, so the problems come out in the
    // order of the sources' messages.
    for (const TsMessage& message : fresh.messages) {
        if (message.Active() && !held.contains(message.Key())) {
            problems << message.context + QStringLiteral(" \"") + message.source +
                            QStringLiteral("\": missing");
        }
    }
    return problems;
}

TEST(TranslationFilesTest, EveryLanguageTheProgramsSpeakHasItsFileAndNoOther) {
    QStringList spoken;
    for (const ProgramLanguage& language : ProgramLanguages()) {
        if (QString::fromLatin1(language.code) != QLatin1String(ENGLISH_LANGUAGE)) {
            spoken << QString::fromLatin1(language.code);
        }
    }
    // Three lists must agree: the languages the programs offer, those the build translates and the
    // files in the folder. English is left out of the first, as its texts are the sources
    // themselves.
    QStringList built = Listed(LANGUAGES);
    QStringList files;
    for (const QString& name :
         QDir(TranslationsSourceFolder()).entryList({QStringLiteral("lumaro_*.ts")}, QDir::Files)) {
        // Drops the 7 characters of "lumaro_" and the 3 of ".ts": lumaro_pt_BR.ts has 15
        // characters, so 5 are taken from position 7, which gives pt_BR.
        files << name.mid(7, name.size() - 10);
    }
    spoken.sort();
    built.sort();
    files.sort();
    EXPECT_EQ(spoken, built);
    EXPECT_EQ(files, built);
}

TEST(TranslationFilesTest, EveryShippedFileHoldsEveryTextFinishedWithItsPlaceholders) {
    TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    for (const QString& language : Listed(LANGUAGES)) {
        SCOPED_TRACE(language.toStdString());
        const TsFile shipped = ReadTsFile(ShippedFile(language));
        ASSERT_EQ(shipped.error, QString());
        // The language stated inside the file, which a copy of another language's file could have
        // wrong despite its name.
        EXPECT_EQ(shipped.language, language);
        const TsFile fresh = FreshTsFile(folder, language);
        ASSERT_EQ(fresh.error, QString());
        // The sources have texts to translate; a run that found none proves nothing.
        ASSERT_FALSE(fresh.messages.empty());
        const QStringList problems = TsProblems(shipped, fresh);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    }
}

// The check finds each fault in a file: German's file with one message unfinished, one whose
// placeholder is another, one gone, one the sources no longer have.
TEST(TranslationFilesTest, TheCheckFindsEachFaultOfAFile) {
    TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const TsFile fresh = FreshTsFile(folder, QStringLiteral("de"));
    TsFile shipped = ReadTsFile(ShippedFile(QStringLiteral("de")));
    ASSERT_EQ(shipped.error, QString());
    // The file must pass unchanged first, or the problems found later could not be put down to the
    // edits.
    ASSERT_TRUE(TsProblems(shipped, fresh).isEmpty());
    // Returns an iterator into shipped, so edits through it change the local copy and never the
    // file on disk.
    const auto find = [&](const char* context, const char* source) {
        return std::find_if(
            shipped.messages.begin(), shipped.messages.end(), [&](const TsMessage& m) {
                return m.context == QLatin1String(context) && m.source == QLatin1String(source);
            });
    };
    auto version = find("AboutBox", "Lumaro Version %1");
    auto title = find("AboutBox", "About Lumaro");
    auto ok = find("AboutBox", "OK");
    ASSERT_TRUE(version != shipped.messages.end() && title != shipped.messages.end() &&
                ok != shipped.messages.end());
    version->forms = {QStringLiteral("Lumaro Version %2")};
    title->type = QStringLiteral("unfinished");
    // This one edit makes two problems, "Okay" unknown and "OK" missing, so four edits give five
    // expected lines.
    ok->source = QStringLiteral("Okay");
    // A count marked as a plain text in the sources (and so in the file).
    TsFile freshDoctored = fresh;
    const auto counted = std::find_if(freshDoctored.messages.begin(), freshDoctored.messages.end(),
                                      [](const TsMessage& m) { return m.numerus; });
    ASSERT_TRUE(counted != freshDoctored.messages.end());
    // The flag is cleared on both sides. On one side only, the mismatch would add a line about
    // plural forms.
    counted->numerus = false;
    auto countedShipped =
        find(counted->context.toUtf8().constData(), counted->source.toUtf8().constData());
    ASSERT_TRUE(countedShipped != shipped.messages.end());
    countedShipped->numerus = false;
    // Keeps a single form, as a text without plural forms has.
    countedShipped->forms = {countedShipped->forms.value(0)};
    QStringList problems = TsProblems(shipped, freshDoctored);
    // Unsorted, the order would depend on where the messages stand in the German file.
    problems.sort();
    QStringList expected = {
        QStringLiteral("AboutBox \"About Lumaro\": unfinished"),
        QStringLiteral("AboutBox \"Lumaro Version %1\": placeholders %2 in \"Lumaro Version %2\", "
                       "the source has %1"),
        QStringLiteral("AboutBox \"OK\": missing"),
        QStringLiteral("AboutBox \"Okay\": not in the sources any more"),
        counted->context + QStringLiteral(" \"") + counted->source +
            QStringLiteral("\": %n in a text not marked for plural forms"),
    };
    expected.sort();
    EXPECT_EQ(problems.join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
}

// What lrelease built and InstallLanguage loads is what each file says.
TEST(TranslationFilesTest, TheBuiltTranslationsSayWhatTheFilesSay) {
    for (const QString& language : Listed(LANGUAGES)) {
        SCOPED_TRACE(language.toStdString());
        const TsFile shipped = ReadTsFile(ShippedFile(language));
        ASSERT_EQ(shipped.error, QString());
        ASSERT_TRUE(InstallLanguage(language));
        for (const TsMessage& message : shipped.messages) {
            // Texts with plural forms are left out: without a count, translate() has nothing to
            // choose the form by.
            if (!message.Active() || message.numerus) {
                continue;
            }
            const QByteArray context = message.context.toUtf8();
            const QByteArray source = message.source.toUtf8();
            // The comment is part of the lookup and tells apart messages of the same context and
            // source, so it must be passed along; null means there is none.
            const QByteArray comment = message.comment.toUtf8();
            EXPECT_EQ(
                QCoreApplication::translate(context.constData(), source.constData(),
                                            comment.isEmpty() ? nullptr : comment.constData()),
                message.forms.value(0))
                << message.Key().toStdString();
        }
    }
    // The installed language holds for the whole process, so English is put back for whatever runs
    // next.
    ASSERT_TRUE(InstallLanguage(QStringLiteral("en")));
}

}  // namespace
