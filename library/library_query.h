// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The store module's queries (Qt SQL's, which only the module links).

#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace library_sql {

// A query whose failed prepare is what it says went wrong. A server prepares each statement:
// when that fails (cancelled, the connection lost), running it is not tried, and its error is
// the prepare's, not that of running a statement the server never made.
class Query : public QSqlQuery {
  public:
    using QSqlQuery::QSqlQuery;
    bool prepare(const QString& statement) {
        m_prepareError = QSqlError();
        if (QSqlQuery::prepare(statement)) {
            return true;
        }
        m_prepareError = QSqlQuery::lastError();
        return false;
    }
    bool exec() { return !m_prepareError.isValid() && QSqlQuery::exec(); }
    bool exec(const QString& statement) {
        m_prepareError = QSqlError();
        return QSqlQuery::exec(statement);
    }
    QSqlError lastError() const {
        return m_prepareError.isValid() ? m_prepareError : QSqlQuery::lastError();
    }

  private:
    QSqlError m_prepareError;
};

}  // namespace library_sql
