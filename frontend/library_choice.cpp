// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontend/library_choice.h"

#include <QCoreApplication>

#include "frontend/console_text.h"

#include <QSettings>

#include "library/library_url.h"

// Settles the results library of a run by trying one source after another until a URL turns up,
// and supplies the option rules and help text that go with it. The command line must have been
// parsed against these rules, because the lookup goes by their long names.
std::vector<OptionRule> LibraryOptionRules() {
    return {LIBRARY_OPTION, NO_LIBRARY_OPTION};
}

std::string ReadLibraryChoice(const CommandOptions& parsed, LibraryChoice* choice) {
    // Does not end the search: with --no-library the URL is still filled in, and an empty
    // --library is still an error.
    choice->enabled = !parsed.Has(NO_LIBRARY_OPTION.name);
    if (parsed.Has(LIBRARY_OPTION.name)) {
        choice->url = QString::fromStdString(parsed.Value(LIBRARY_OPTION.name));
        choice->chosenBy = QString::fromLatin1(LIBRARY_OPTION.name);
        if (choice->url.isEmpty()) {
            return ConsoleText(QCoreApplication::translate(
                "LibraryChoice",
                "--library needs a URL: sqlite:PATH or postgresql://user@host/db"));
        }
        return "";
    }
    // Unset and set but empty look the same here, so both fall through to the settings file; only
    // an empty --library is refused.
    choice->url = qEnvironmentVariable(LIBRARY_VARIABLE);
    if (!choice->url.isEmpty()) {
        choice->chosenBy = QString::fromLatin1(LIBRARY_VARIABLE);
        return "";
    }
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QString::fromLatin1(SETTINGS_ORGANIZATION),
                             QString::fromLatin1(SETTINGS_APPLICATION));
    choice->url = settings.value(QString::fromLatin1(LIBRARY_SETTING)).toString();
    if (!choice->url.isEmpty()) {
        choice->chosenBy = settings.fileName();
        return "";
    }
    choice->url = DefaultLibraryUrl();
    // Cleared because the caller's object may hold a source from earlier.
    choice->chosenBy.clear();
    return "";
}

// Opens the settings with the same format, scope and names as ReadLibraryChoice, so both report
// the same path.
QString SettingsFilePath() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromLatin1(SETTINGS_ORGANIZATION),
                     QString::fromLatin1(SETTINGS_APPLICATION))
        .fileName();
}

std::string LibraryOptionsHelp() {
    //: lumaro --help, the library's options: descriptions at column 17; "library" in "the
    //: setting library" is the setting's key and stays as it is.
    return ConsoleText(QCoreApplication::translate(
        "LibraryChoice",
        "  --library URL keep every upload in this results library: sqlite:PATH or\n"
        "                postgresql://user@host[:port]/database (default:\n"
        "                LUMARO_LIBRARY, else the setting library in\n"
        "                ~/.config/lumaro/Lumaro.conf, else\n"
        "                $XDG_DATA_HOME/lumaro/library.sqlite)\n"
        "  --no-library  keep nothing in the library\n"));
}
