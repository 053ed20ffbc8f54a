// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_language.h"

#include <QCoreApplication>
#include <QThread>
#include <QTranslator>
#include <mutex>

namespace {

// A translator goes where it was made: the last source holding it may be a worker's.
void DeleteTranslator(QTranslator* translator) {
    if (QCoreApplication::instance() == nullptr ||
        QThread::currentThread() == translator->thread()) {
        delete translator;
    } else {
        translator->deleteLater();
    }
}

struct Current {
    std::mutex mutex;
    ReportLanguage language;
};

Current& TheCurrent() {
    static Current current;
    return current;
}

}  // namespace

ReportLanguage ReportLanguage::Load(const QString& code, const QString& qmPath) {
    ReportLanguage language;
    if (code == QLatin1String("en") || qmPath.isEmpty()) {
        return language;
    }
    std::shared_ptr<QTranslator> translation(new QTranslator, DeleteTranslator);
    if (!translation->load(qmPath)) {
        return language;
    }
    language.m_code = code;
    language.m_translation = std::move(translation);
    return language;
}

QString ReportLanguage::Translate(const char* context, const char* source, int n) const {
    QString text;
    if (m_translation) {
        text = m_translation->translate(context, source, nullptr, n);
    }
    if (text.isEmpty()) {
        text = QString::fromUtf8(source);
    }
    if (n >= 0) {
        // The count in the meter's digits, as every number of a report.
        text.replace(QLatin1String("%n"), QString::number(n));
    }
    return text;
}

std::string ReportLanguage::Text(const char* context, const char* source, int n) const {
    if (!m_translation && n < 0) {
        return source;  // English: the text as written, without a round trip
    }
    return Translate(context, source, n).toStdString();
}

ReportLanguage CurrentReportLanguage() {
    Current& current = TheCurrent();
    const std::lock_guard<std::mutex> lock(current.mutex);
    return current.language;
}

void SetReportLanguage(const ReportLanguage& language) {
    Current& current = TheCurrent();
    const std::lock_guard<std::mutex> lock(current.mutex);
    current.language = language;
}
