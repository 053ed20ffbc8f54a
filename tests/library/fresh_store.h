// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A fresh, empty store of either kind for one test: an SQLite file in a temporary folder, or a
// database of its own on the server with_postgres.sh started (dropped at the end).

#include <unistd.h>
#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "library/library_url.h"
#include "tests/support/temp_folder.h"

inline const char* const SQLITE_STORE = "sqlite";
inline const char* const POSTGRES_STORE = "postgresql";

class FreshStore {
  public:
    explicit FreshStore(const std::string& kind) : m_kind(kind) {
        if (kind == SQLITE_STORE) {
            m_url =
                QStringLiteral("sqlite:") + QString::fromStdString(m_folder.File("library.sqlite"));
            m_ok = m_folder.Ok();
            if (!m_ok) {
                m_why = "no temporary folder";
            }
            return;
        }
        const QString owner = qEnvironmentVariable("LUMARO_TEST_POSTGRES");
        const QString admin = qEnvironmentVariable("LUMARO_TEST_POSTGRES_ADMIN");
        if (owner.isEmpty() || admin.isEmpty()) {
            m_why = "no PostgreSQL server: run the test through tests/library/with_postgres.sh";
            return;
        }
        static QAtomicInt counter;
        m_database =
            QStringLiteral("lumaro_test_%1_%2").arg(::getpid()).arg(counter.fetchAndAddRelaxed(1));
        m_adminConnection = m_database + QStringLiteral("_admin");
        const LibraryUrl adminUrl = ParseLibraryUrl(admin);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_adminConnection);
        db.setHostName(adminUrl.host);
        db.setUserName(adminUrl.user);
        db.setDatabaseName(adminUrl.database);
        QSqlQuery query(db);
        // The name is the test's own; a database name cannot be a bound value.
        if (!db.open() ||
            !query.exec(QStringLiteral("CREATE DATABASE %1 OWNER lumaro_tech").arg(m_database))) {
            m_why = (db.lastError().text() + " " + query.lastError().text()).toStdString();
            return;
        }
        m_url = owner.left(owner.lastIndexOf(QLatin1Char('/')) + 1) + m_database;
        m_ok = true;
    }
    ~FreshStore() {
        if (m_adminConnection.isEmpty()) {
            return;
        }
        {
            QSqlDatabase db = QSqlDatabase::database(m_adminConnection, false);
            if (m_ok) {
                QSqlQuery(db).exec(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(m_database));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(m_adminConnection);
    }
    FreshStore(const FreshStore&) = delete;
    FreshStore& operator=(const FreshStore&) = delete;

    bool Ok() const { return m_ok; }
    const std::string& Why() const { return m_why; }
    const QString& Url() const { return m_url; }
    bool IsSqlite() const { return m_kind == SQLITE_STORE; }
    // The SQLite file (or "" for a server).
    std::string Path() const { return IsSqlite() ? m_folder.File("library.sqlite") : ""; }
    const TempFolder& Folder() const { return m_folder; }

    // Runs statements on the store as its owner, outside the library's code: an older or a newer
    // library, or what is not one, set up by hand. "" when all ran, else the error.
    std::string Run(const QStringList& statements) const {
        return WithConnection([&](QSqlQuery& query) {
            for (const QString& statement : statements) {
                if (!query.exec(statement)) {
                    return (statement + ": " + query.lastError().text()).toStdString();
                }
            }
            return std::string();
        });
    }

    // The rows of a query run the same way after the setup statements, each row's values joined
    // by " | "; one row "error: ..." when something failed.
    std::vector<std::string> Rows(const QStringList& setup, const QString& statement) const {
        std::vector<std::string> rows;
        const std::string error = WithConnection([&](QSqlQuery& query) {
            for (const QString& step : setup + QStringList{statement}) {
                if (!query.exec(step)) {
                    return (step + ": " + query.lastError().text()).toStdString();
                }
            }
            while (query.next()) {
                QStringList values;
                for (int i = 0; i < query.record().count(); ++i) {
                    values << query.value(i).toString();
                }
                rows.push_back(values.join(QStringLiteral(" | ")).toStdString());
            }
            return std::string();
        });
        if (!error.empty()) {
            rows = {"error: " + error};
        }
        return rows;
    }

  private:
    // work over a connection of its own; its answer, or the error of the opening.
    template <typename Work>
    std::string WithConnection(const Work& work) const {
        const LibraryUrl url = ParseLibraryUrl(m_url);
        const QString name = QStringLiteral("fresh-store-raw");
        std::string error;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(
                IsSqlite() ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
            if (IsSqlite()) {
                db.setDatabaseName(url.path);
            } else {
                db.setHostName(url.host);
                db.setUserName(url.user);
                db.setDatabaseName(url.database);
            }
            if (!db.open()) {
                error = db.lastError().text().toStdString();
            } else {
                QSqlQuery query(db);
                error = work(query);
                query.finish();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return error;
    }

    std::string m_kind;
    TempFolder m_folder;
    QString m_url;
    QString m_database;
    QString m_adminConnection;
    bool m_ok = false;
    std::string m_why;
};
