// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reports in a language of their own, loaded from the translations the build made: the fixed
// texts of a PDF and its date in that language while the program itself speaks English, the
// cells as the meter gives them, English again exactly as before; the acceptance summary and its
// verdict words; and in every language each heading within its column.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "acceptance/acceptance_check.h"
#include "acceptance/acceptance_csv.h"
#include "acceptance/acceptance_report.h"
#include "csv/table_csv_reader.h"
#include "frontend/program_language.h"
#include "power/power_report.h"
#include "report/device_figures.h"
#include "report/painter_canvas.h"
#include "report/reading_labels.h"
#include "report/recording_canvas.h"
#include "report/report_date.h"
#include "report/report_frame.h"
#include "report/report_language.h"
#include "report/report_page.h"
#include "report/report_pdf.h"
#include "tables/table_kinds.h"
#include "tests/language/ts_file.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_files.h"
#include "threshold/threshold_report.h"

namespace {

const ReportHeader HEADER{"ACME Fibre", "J. Smith", "Route 7"};

ReportLanguage LanguageOf(const QString& code) {
    return ReportLanguage::Load(code, ProgramTranslationFile(code));
}

// The language reports are made in for the scope, English again after.
class ReportLanguageScope {
  public:
    explicit ReportLanguageScope(const ReportLanguage& language) { SetReportLanguage(language); }
    ~ReportLanguageScope() { SetReportLanguage({}); }
    ReportLanguageScope(const ReportLanguageScope&) = delete;
    ReportLanguageScope& operator=(const ReportLanguageScope&) = delete;
};

// The translation the shipped file holds, which must be one: a text of its own.
QString Shipped(const TsFile& file, const char* context, const char* source) {
    const QString text = TsTranslation(file, QLatin1String(context), QString::fromUtf8(source));
    EXPECT_FALSE(text.isEmpty()) << context << " " << source;
    return text;
}

TsFile ShippedFile(const char* code) {
    TsFile file = ReadTsFile(TranslationsSourceFolder() + QStringLiteral("/lumaro_") +
                             QLatin1String(code) + QStringLiteral(".ts"));
    EXPECT_EQ(file.error, QString());
    return file;
}

// Noon of 7 March 2011, local time.
std::time_t SeventhOfMarch2011() {
    std::tm noon{};
    noon.tm_year = 111;
    noon.tm_mon = 2;
    noon.tm_mday = 7;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    return std::mktime(&noon);
}

std::string PowerCell(int column, int row) {
    switch (column) {
        case 0:
            return std::to_string(row + 1);
        case 3:
            return row % 2 ? "CW" : "Burst";
        default:
            return row % 2 ? "-12.34dBm" : "-3.10dB";
    }
}

bool Contains(const std::string& text, const QString& part) {
    return text.find(part.toStdString()) != std::string::npos;
}

struct DateCase {
    const char* code;
    const char* date;
};

// The order and separators of each language's short date, the year whole, the meter's digits.
TEST(ReportLanguageDate, EachLanguageWritesTheDateItsWay) {
    const std::time_t when = SeventhOfMarch2011();
    for (const DateCase& c :
         {DateCase{"en", "03/07/2011"}, DateCase{"de", "07.03.2011"}, DateCase{"fr", "07/03/2011"},
          DateCase{"es", "7/3/2011"}, DateCase{"pt_BR", "07/03/2011"},
          DateCase{"zh_CN", "2011/3/7"}, DateCase{"ar", "7\u200F/3\u200F/2011"}}) {
        SCOPED_TRACE(c.code);
        const ReportLanguage language = LanguageOf(QString::fromLatin1(c.code));
        EXPECT_EQ(language.IsEnglish(), std::string(c.code) == "en");
        EXPECT_EQ(ReportDateText(when, language), c.date);
        // The language reports are made in is the one the date takes unless told.
        const ReportLanguageScope scope(language);
        EXPECT_EQ(ReportDateText(when), c.date);
    }
    EXPECT_EQ(ReportDateText(when), "03/07/2011");
}

class ReportLanguagePdfTest : public testing::Test {
  protected:
    std::string PathOf(const char* name) const { return m_dir.filePath(name).toStdString(); }

    // The power report written as `lumaro-cli --pdf` and the Library window write it.
    std::string WritePower(const char* name) {
        const ReportSource source = PowerReportSource(3, PowerCell);
        const std::string path = PathOf(name);
        EXPECT_EQ(
            WriteReportPdf(path, source, HEADER, ReportDateText(m_when, source.language)).result,
            ReportPdfResult::Ok);
        return path;
    }

    QTemporaryDir m_dir;
    std::time_t m_when = SeventhOfMarch2011();
};

// German reports from a program that speaks English: title, captions, header labels, footer and
// date in German, the cells as they are; English afterwards exactly as before.
TEST_F(ReportLanguagePdfTest, AGermanPdfHoldsGermanTextsAndEnglishStaysAsItWas) {
    const std::string before = WritePower("before.pdf");
    const std::string english = PdfText(before, 1);
    ASSERT_NE(english.find("Optical Power Data Report"), std::string::npos) << english;
    ASSERT_NE(english.find("Date:03/07/2011"), std::string::npos) << english;

    const TsFile de = ShippedFile("de");
    std::string german;
    std::string germanPath;
    {
        const ReportLanguageScope scope(LanguageOf(QStringLiteral("de")));
        germanPath = WritePower("german.pdf");
        german = PdfText(germanPath, 1);
    }
    const QString title = Shipped(de, "PowerReport", "Optical Power Data Report");
    EXPECT_NE(title, QStringLiteral("Optical Power Data Report"));
    EXPECT_EQ(PdfInfo(germanPath, "Title"), title.toStdString());
    EXPECT_TRUE(Contains(german, title)) << german;
    for (const char* heading : {"NO.", "Power(1310)", "CW/Pluse(1310)", "Power(1550)"}) {
        const QString shown = Shipped(de, "PowerReport", heading);
        EXPECT_TRUE(Contains(german, shown)) << heading << " as " << shown.toStdString() << "\n"
                                             << german;
    }
    for (const char* label : {"Company Name:%1", "User Name:%1", "Note:%1"}) {
        EXPECT_NE(Shipped(de, "ReportPage", label), QString::fromLatin1(label));
    }
    EXPECT_TRUE(Contains(
        german, Shipped(de, "ReportPage", "Company Name:%1").arg(QStringLiteral("ACME Fibre"))))
        << german;
    EXPECT_TRUE(
        Contains(german, Shipped(de, "ReportPage", "Date:%1").arg(QStringLiteral("07.03.2011"))))
        << german;
    EXPECT_TRUE(Contains(german, Shipped(de, "ReportPage", "Page Num:%1/%2").arg(1).arg(1)))
        << german;
    for (const char* english :
         {"Optical Power Data Report", "Company Name:", "Date:", "03/07/2011", "Page Num:"}) {
        EXPECT_EQ(german.find(english), std::string::npos) << english << "\n" << german;
    }
    // The cells keep the meter's form.
    for (const char* cell : {"-12.34dBm", "-3.10dB", "Burst", "CW"}) {
        EXPECT_NE(german.find(cell), std::string::npos) << cell << "\n" << german;
    }
    EXPECT_EQ(RowNumbers(german), (std::vector<std::string>{"1", "2", "3"}));

    // English chosen again: the same page, word for word and call for call.
    SetReportLanguage(LanguageOf(QStringLiteral("en")));
    EXPECT_EQ(PdfText(WritePower("after.pdf"), 1), english);
    EXPECT_EQ(PdfInfo(PathOf("after.pdf"), "Title"), "Optical Power Data Report");
}

// The page's calls in English are those of a report made before any language was chosen, after
// another language was; in German every fixed text differs, every cell is as it was.
TEST(ReportLanguagePage, EnglishDrawsTheCallsOfBeforeGermanItsOwnTexts) {
    const ReportFrame frame = ComputeReportFrame(ReportReferenceFigures());
    const auto draw = [&frame] {
        const ReportSource source = PowerReportSource(3, PowerCell);
        RecordingCanvas canvas;
        DrawReportPage(canvas, frame, source, {1, 1, HEADER, ReportDateText(source.language)});
        return canvas.Calls();
    };
    const std::vector<CanvasCall> before = draw();
    std::vector<CanvasCall> german;
    {
        const ReportLanguageScope scope(LanguageOf(QStringLiteral("de")));
        german = draw();
    }
    EXPECT_EQ(draw(), before);
    ASSERT_EQ(german.size(), before.size());
    std::vector<std::string> cells;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 8; ++column) {
            cells.push_back(PowerCell(column, row));
        }
    }
    int differing = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(german[i].kind, before[i].kind) << i;
        EXPECT_EQ(german[i].x, before[i].x) << i;
        EXPECT_EQ(german[i].y, before[i].y) << i;
        const bool cell = std::find(cells.begin(), cells.end(), before[i].text) != cells.end();
        if (cell) {
            EXPECT_EQ(german[i].text, before[i].text);
        } else if (!before[i].text.empty()) {
            EXPECT_NE(german[i].text, before[i].text);
            ++differing;
        }
    }
    // The title, three header labels, eight headings, the date and the page number.
    EXPECT_EQ(differing, 1 + 3 + 8 + 2);
}

struct Checked {
    TableCsv power;
    std::shared_ptr<const AcceptanceResult> result;

    CellTextFn Cells() const {
        return [this](int column, int row) { return power.CellText(column, row); };
    }
};

std::unique_ptr<Checked> CheckVerdictsFile() {
    auto checked = std::make_unique<Checked>();
    const TableCsvReadResult power = ReadTableCsv(TestData("power_verdicts.csv"), TableFormats());
    const TableCsvReadResult sets = ReadTableCsv(TestData("threshold_demo.csv"), TableFormats());
    EXPECT_TRUE(power.table && sets.table);
    checked->power = power.table.value_or(TableCsv{});
    const TableCsv thresholds = sets.table.value_or(TableCsv{});
    const AcceptanceLimits limits = LimitsOfThresholdSet(
        [&](int column, int row) { return thresholds.CellText(column, row); }, 0);
    checked->result = std::make_shared<AcceptanceResult>(
        CheckPowerTable(checked->Cells(), checked->power.RowCount(), limits));
    return checked;
}

// The acceptance report in French: its summary and rule, and the verdict words of its cells, with
// the failures still in bold; the verdicts in the table and its file stay the English words.
TEST(ReportLanguageAcceptance, TheSummaryAndTheVerdictWordsAreInTheReportsLanguage) {
    const auto checked = CheckVerdictsFile();
    const ReportSource english = AcceptanceReportSource(checked->Cells(), checked->result);
    const TsFile fr = ShippedFile("fr");
    const ReportLanguageScope scope(LanguageOf(QStringLiteral("fr")));
    const ReportSource french = AcceptanceReportSource(checked->Cells(), checked->result);

    ASSERT_EQ(french.summaryLines.size(), english.summaryLines.size());
    EXPECT_EQ(french.summaryLines.front(),
              Shipped(fr, "AcceptanceReport", "Checked against: %1")
                  .arg(QString::fromStdString(checked->result->limits.name))
                  .toStdString());
    const size_t rule = french.summaryLines.size() - RULE_LINES.size();
    for (size_t i = 0; i < RULE_LINES.size(); ++i) {
        EXPECT_EQ(english.summaryLines[rule + i], RULE_LINES[i]);
        EXPECT_EQ(french.summaryLines[rule + i],
                  Shipped(fr, "AcceptanceReport", RULE_LINES[i]).toStdString());
    }
    for (size_t i = 0; i < french.summaryLines.size(); ++i) {
        EXPECT_NE(french.summaryLines[i], english.summaryLines[i]) << i;
    }

    int failures = 0;
    for (int row = 0; row < english.rowCount; ++row) {
        for (int column = 0; column < ACCEPTANCE_COLUMNS; ++column) {
            const std::string word = english.cellText(column, row);
            const std::string shown = french.cellText(column, row);
            const bool verdict =
                column == ACCEPTANCE_COL_VERDICT_1310 || column == ACCEPTANCE_COL_VERDICT_1490 ||
                column == ACCEPTANCE_COL_VERDICT_1550 || column == ACCEPTANCE_COL_OVERALL;
            if (verdict && !word.empty()) {
                EXPECT_EQ(shown, Shipped(fr, "AcceptanceReport", word.c_str()).toStdString())
                    << word;
            } else {
                EXPECT_EQ(shown, word) << column << "," << row;
            }
            EXPECT_EQ(french.cellBold(column, row), english.cellBold(column, row));
            failures += english.cellBold(column, row) ? 1 : 0;
        }
    }
    EXPECT_GT(failures, 0);
    // The verdict file is the table's, in English.
    EXPECT_EQ(FormatAcceptanceCsv(checked->Cells(), *checked->result),
              ReadFile(TestData("acceptance_verdicts_set0.csv")));
}

// The widest texts the cells of each report show: a limit as the meter takes it, a level with its
// sign, and in the acceptance report each of the words its verdict cells hold, one a row.
std::string WideThresholdCell(int column, int row) {
    return column == 0 ? std::to_string(row) : "-50.00";
}
std::string WidePowerCell(int column, int row) {
    return column == 0 ? std::to_string(row + 1) : column == 3 ? "Burst" : "-100.00dBm";
}
constexpr std::array<const char*, 8> VERDICT_WORDS = {
    "Pass", "Warn", "Fail", "High", "relative", "no limit", "not in order", "no level"};
constexpr std::array<const char*, 5> OVERALL_WORDS = {"Pass", "Warn", "Fail", "High", "none"};
std::string WideAcceptanceCell(int column, int row) {
    switch (column) {
        case 0:
            return std::to_string(row + 1);
        case ACCEPTANCE_COL_VERDICT_1310:
        case ACCEPTANCE_COL_VERDICT_1490:
        case ACCEPTANCE_COL_VERDICT_1550:
            return VERDICT_WORDS[static_cast<size_t>(row) % VERDICT_WORDS.size()];
        case ACCEPTANCE_COL_OVERALL:
            return OVERALL_WORDS[static_cast<size_t>(row) % OVERALL_WORDS.size()];
        case 2:
            return "Burst";
        default:
            return "-100.00dBm";
    }
}

// In every language, on the reference page every report is laid out on: each heading and each
// cell ends short of the rule on its right, the title and every summary line within the page.
TEST(ReportLanguageFit, EveryHeadingAndCellFitsItsColumnInEveryLanguage) {
    const ReportDeviceFigures figures = ReportReferenceFigures();
    const ReportFrame frame = ComputeReportFrame(figures);
    const QFontMetrics body(MakeReportFont(REPORT_BODY_POINTS, figures.dpiY));
    const QFontMetrics bold(MakeReportFont(REPORT_BODY_POINTS, figures.dpiY, QFont::Bold));
    const QFontMetrics title(MakeReportFont(REPORT_TITLE_POINTS, figures.dpiY));
    const auto checked = CheckVerdictsFile();
    const ReadingLabels labels = {"port 1"};
    const int rows = static_cast<int>(VERDICT_WORDS.size());
    for (const ProgramLanguage& spoken : ProgramLanguages()) {
        const QString code = QString::fromLatin1(spoken.code);
        SCOPED_TRACE(spoken.code);
        const ReportLanguageScope scope(LanguageOf(code));
        ASSERT_EQ(CurrentReportLanguage().IsEnglish(), code == QLatin1String("en"));
        const std::vector<ReportSource> sources = {
            ThresholdReportSource(WideThresholdCell),
            PowerReportSource(rows, WidePowerCell),
            WithReadingLabels(PowerReportSource(rows, WidePowerCell), labels),
            AcceptanceTableReportSource(rows, WideAcceptanceCell),
            WithReadingLabels(AcceptanceTableReportSource(rows, WideAcceptanceCell), labels),
            AcceptanceReportSource(checked->Cells(), checked->result),
        };
        for (const ReportSource& source : sources) {
            const std::string name = ReportTitle(source);
            SCOPED_TRACE(name);
            EXPECT_LT(title.horizontalAdvance(QString::fromStdString(name)), frame.W / 2);
            RecordingCanvas canvas;
            DrawReportPage(canvas, frame, source, {1, 1, HEADER, ReportDateText(source.language)});
            const int headingTop =
                frame.LineTop(REPORT_HEADING_LINE + static_cast<int>(source.summaryLines.size()));
            std::vector<int> rules;
            for (const CanvasCall& call : canvas.Calls()) {
                if (call.kind == CanvasCallKind::Line && call.x == call.x2) {
                    rules.push_back(call.x);
                }
            }
            int texts = 0;
            for (const CanvasCall& call : canvas.Calls()) {
                if (call.kind != CanvasCallKind::Band) {
                    continue;
                }
                const int width = (call.font == ReportFontId::Bold ? bold : body)
                                      .horizontalAdvance(QString::fromStdString(call.text));
                if (call.y < headingTop) {
                    // A summary line, across the page.
                    EXPECT_LE(call.x + width, frame.W) << call.text;
                    continue;
                }
                int rule = frame.W;
                for (int x : rules) {
                    if (x > call.x && x < rule) {
                        rule = x;
                    }
                }
                EXPECT_LE(call.x + width, rule - frame.u) << call.text;
                ++texts;
            }
            EXPECT_GE(texts, static_cast<int>(source.layout->columns.size()) * 2);
        }
    }
}

// The messages of a PDF that cannot be written are the user's: in the program's language, whatever
// the report's.
TEST(ReportPdfMessages, AreInTheProgramsLanguage) {
    QTemporaryDir dir;
    const std::string missing = dir.filePath(QStringLiteral("missing/report.pdf")).toStdString();
    const ReportPdfOutcome notThere =
        WriteReportPdf(missing, PowerReportSource(1, PowerCell), HEADER, "03/07/2011");
    ASSERT_EQ(notThere.result, ReportPdfResult::FolderMissing);
    const ReportPdfOutcome full{ReportPdfResult::WriteFailed, 0, true, ENOSPC};
    const char* fullSource =
        "The PDF file could not be written completely (%1); the file that was there is kept.";
    const std::string english = ReportPdfMessage(full);
    EXPECT_EQ(english, QString::fromLatin1(fullSource)
                           .arg(QString::fromLocal8Bit(std::strerror(ENOSPC)))
                           .toStdString());

    const TsFile de = ShippedFile("de");
    ASSERT_TRUE(InstallLanguage(QStringLiteral("de")));
    const ReportLanguageScope scope(LanguageOf(QStringLiteral("fr")));
    EXPECT_EQ(
        ReportPdfMessage(notThere),
        Shipped(de, "ReportPdf", "The folder for the PDF file does not exist.").toStdString());
    EXPECT_EQ(ReportPdfMessage(full), Shipped(de, "ReportPdf", fullSource)
                                          .arg(QString::fromLocal8Bit(std::strerror(ENOSPC)))
                                          .toStdString());
    ASSERT_TRUE(InstallLanguage(QStringLiteral("en")));
    EXPECT_EQ(ReportPdfMessage(notThere), "The folder for the PDF file does not exist.");
    EXPECT_EQ(ReportPdfMessage(full), english);
}

}  // namespace
