// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_date.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <array>

namespace {

constexpr const char* DATE_FORMAT = "%m/%d/%Y";
constexpr size_t DATE_BUFFER = 32;

std::string EnglishDate(std::time_t when) {
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) {
        return {};
    }
    std::array<char, DATE_BUFFER> text{};
    const size_t length = std::strftime(text.data(), text.size(), DATE_FORMAT, &local);
    return std::string(text.data(), length);
}

// The language's short date with a year of four digits; written by the C locale, whose digits
// are the meter's (the short formats of our languages are all numeric).
std::string DateInLanguage(std::time_t when, const QString& code) {
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) {
        return {};
    }
    const QDate date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    QString format = QLocale(code).dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) {
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    return QLocale::c().toString(date, format).toStdString();
}

}  // namespace

std::string ReportDateText(std::time_t when, const ReportLanguage& language) {
    return language.IsEnglish() ? EnglishDate(when) : DateInLanguage(when, language.Code());
}

std::string ReportDateText(const ReportLanguage& language) {
    const std::time_t now = std::time(nullptr);
    if (now == static_cast<std::time_t>(-1)) {
        return {};
    }
    return ReportDateText(now, language);
}
