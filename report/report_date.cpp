// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/report_date.h"

#include <array>

namespace {

constexpr const char* DATE_FORMAT = "%m/%d/%Y";
constexpr size_t DATE_BUFFER = 32;

}  // namespace

std::string ReportDateText(std::time_t when) {
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) {
        return {};
    }
    std::array<char, DATE_BUFFER> text{};
    const size_t length = std::strftime(text.data(), text.size(), DATE_FORMAT, &local);
    return std::string(text.data(), length);
}

std::string ReportDateText() {
    const std::time_t now = std::time(nullptr);
    if (now == static_cast<std::time_t>(-1)) {
        return {};
    }
    return ReportDateText(now);
}
