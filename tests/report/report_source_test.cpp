// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a table hands to the report: its records, the ten threshold sets, and the footer's date.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "power/power_report.h"
#include "report/report_date.h"
#include "threshold/threshold_report.h"

namespace {

// Checks the sizes and titles of the two report sources and the text of the report date. The power
// source keeps its row count within 0 to 900, whatever count it is given. The date tests share a
// fixture that fixes the time zone, because the day a time falls on depends on it.
TEST(ReportSources, RowCountsAndTitles) {
    const ReportSource threshold = ThresholdReportSource([](int, int) { return std::string(); });
    EXPECT_EQ(threshold.rowCount, 10);
    EXPECT_STREQ(threshold.layout->title, "Threshold Data Report");
    EXPECT_EQ(threshold.layout->columns.size(), 10u);

    for (const int count : {-1, 0, 17, 900, 901, 65535}) {
        const ReportSource power = PowerReportSource(count, [](int, int) { return std::string(); });
        EXPECT_EQ(power.rowCount, count < 0 ? 0 : std::min(count, 900)) << count;
        EXPECT_STREQ(power.layout->title, "Optical Power Data Report");
        EXPECT_EQ(power.layout->columns.size(), 8u);
    }
}

// Runs each date test in UTC and puts TZ back afterwards. The old value is copied because setenv
// may overwrite the string getenv points to, and m_hadTz tells an unset variable from an empty
// one.
class ReportDateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        m_hadTz = tz != nullptr;
        m_tz = tz ? tz : "";
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        if (m_hadTz) {
            setenv("TZ", m_tz.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    bool m_hadTz = false;
    std::string m_tz;
};

TEST_F(ReportDateTest, MonthDayYearWithLeadingZeros) {
    struct Case {
        std::time_t when;
        const char* text;
    };
    // The last two lie at the edge of a day: east of UTC 1325375999 would already be 01/01/2012,
    // and west of it 0 would be 12/31/1969.
    const Case cases[] = {
        {1299499200, "03/07/2011"},  // 7 March 2011, noon
        {1314273600, "08/25/2011"},
        {1325375999, "12/31/2011"},
        {0, "01/01/1970"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReportDateText(c.when), c.text) << c.when;
    }
}

// A 64-bit time_t this large needs a year beyond the int in tm, so the conversion fails.
TEST_F(ReportDateTest, UnconvertibleTimeGivesNoDate) {
    EXPECT_EQ(ReportDateText(std::numeric_limits<std::time_t>::max()), "");
}

TEST_F(ReportDateTest, TodayIsADate) {
    const std::string today = ReportDateText();
    ASSERT_EQ(today.size(), 10u);
    EXPECT_EQ(today[2], '/');
    EXPECT_EQ(today[5], '/');
}

}  // namespace
