// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/library_url.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

namespace {

// Turns the text of a library URL into a LibraryUrl, and a LibraryUrl back into a text to show.
// ParseLibraryUrl picks the form by its prefix: what follows sqlite: is taken as the path
// unchanged, while a PostgreSQL URL is cut into user, host, port and database, the names
// percent-decoded. A refusal comes back as a LibraryUrl with error set, so callers test error
// first.
const QString SQLITE_SCHEME = QStringLiteral("sqlite:");
const QString POSTGRES_SCHEMES[] = {QStringLiteral("postgresql://"), QStringLiteral("postgres://")};

QString Tr(const char* text) {
    return QCoreApplication::translate("LibraryUrl", text);
}

// why: the form a library URL has (never translated), or what is wrong with it.
LibraryUrl Refused(const QString& text, const QString& why) {
    // driver keeps its default, Sqlite, with an empty path, so a refused URL cannot be told by its
    // other fields.
    LibraryUrl url;
    //: The text given, then the form a library URL has or what is wrong with it
    url.error = Tr(QT_TRANSLATE_NOOP("LibraryUrl", "not a library URL: %1 (%2)")).arg(text, why);
    return url;
}

// rest is the text after the scheme. "ana@db:5433/lumaro" splits at the first @ (index 3) and the
// first slash after it (index 11) into user ana, host and port "db:5433" and database lumaro.
LibraryUrl ParsePostgres(const QString& text, const QString& rest) {
    const qsizetype at = rest.indexOf(QLatin1Char('@'));
    const qsizetype slash = rest.indexOf(QLatin1Char('/'), at < 0 ? 0 : at);
    if (at <= 0 || slash < 0) {
        return Refused(text, QStringLiteral("postgresql://user@host[:port]/database"));
    }
    const QString user = QUrl::fromPercentEncoding(rest.left(at).toUtf8());
    // Tested after decoding, so a colon written as %3A is caught too.
    if (user.contains(QLatin1Char(':'))) {
        // Not repeated in the message, which may end up in a log.
        LibraryUrl url;
        url.error = Tr(QT_TRANSLATE_NOOP("LibraryUrl",
                                         "a library URL with a password is refused: the password "
                                         "belongs in ~/.pgpass or PGPASSWORD"));
        return url;
    }
    QString hostPort = rest.mid(at + 1, slash - at - 1);
    LibraryUrl url;
    url.driver = LibraryUrl::Driver::Postgres;
    url.user = user;
    const qsizetype colon = hostPort.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0) {
        bool ok = false;
        url.port = hostPort.mid(colon + 1).toInt(&ok);
        // toInt() clears ok for text, or for nothing, after the colon. Without a colon port keeps
        // -1, which Display() leaves out.
        if (!ok || url.port <= 0 || url.port > 65535) {
            return Refused(text, Tr(QT_TRANSLATE_NOOP("LibraryUrl", "the port is not a number")));
        }
        hostPort.truncate(colon);
    }
    // A host that is a folder ("%2Frun%2Fpostgresql") is the server's socket folder.
    url.host = QUrl::fromPercentEncoding(hostPort.toUtf8());
    url.database = QUrl::fromPercentEncoding(rest.mid(slash + 1).toUtf8());
    if (url.host.isEmpty() || url.database.isEmpty()) {
        return Refused(text, QStringLiteral("postgresql://user@host[:port]/database"));
    }
    return url;
}

}  // namespace

QString LibraryUrl::Display() const {
    if (driver == Driver::Sqlite) {
        return SQLITE_SCHEME + path;
    }
    QString text = QStringLiteral("postgresql://%1@%2").arg(user, host);
    if (port > 0) {
        text += QStringLiteral(":%1").arg(port);
    }
    return text + QLatin1Char('/') + database;
}

LibraryUrl ParseLibraryUrl(const QString& text) {
    if (text.startsWith(SQLITE_SCHEME)) {
        LibraryUrl url;
        url.path = text.mid(SQLITE_SCHEME.size());
        if (url.path.isEmpty()) {
            return Refused(text, QStringLiteral("sqlite:PATH"));
        }
        return url;
    }
    for (const QString& scheme : POSTGRES_SCHEMES) {
        if (text.startsWith(scheme)) {
            return ParsePostgres(text, text.mid(scheme.size()));
        }
    }
    return Refused(text, QStringLiteral("sqlite:PATH or postgresql://user@host[:port]/database"));
}

QString DefaultLibraryUrl() {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask; the folder would
    // otherwise depend on where the program was started.
    if (data.isEmpty() || !QDir::isAbsolutePath(data)) {
        data = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return SQLITE_SCHEME + data + QStringLiteral("/lumaro/library.sqlite");
}
