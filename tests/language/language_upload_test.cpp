// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language switched while the Optical Power page uploads from the simulated meter: the
// power page's and the Acceptance page's texts change at once to the translation's (read back
// from the shipped .ts file, built to the .qm the program loads), the upload goes on and ends
// with every record, the verdicts are shown in the language, and the acceptance CSV saved in it
// is the one saved in English, byte for byte.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <array>
#include <memory>
#include <ostream>
#include <string>

#include "acceptance/acceptance_check.h"
#include "acceptance/acceptance_csv.h"
#include "acceptance/acceptance_ids.h"
#include "acceptance/acceptance_page.h"
#include "acceptance/acceptance_rule.h"
#include "app/language_menu.h"
#include "app/main_window.h"
#include "frontend/program_language.h"
#include "grid/virtual_grid.h"
#include "job/job_texts.h"
#include "link/meter_discovery.h"
#include "power/power_page.h"
#include "power/power_record.h"
#include "sim/pty_meter.h"
#include "tests/language/ts_file.h"
#include "tests/support/gui_wait.h"
#include "tests/support/message_answerer.h"
#include "tests/support/temp_folder.h"
#include "ui/control_id.h"

// Texts as text in a failure's message.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

constexpr int JOB_WAIT_MS = 120000;
constexpr const char* LANGUAGE = "de";
constexpr const char* PRESET = "gpon-b+";

// The table the meter's image should give, decoded record by record in sequence order.
PowerTable DecodeImage(const MeterImage& image) {
    PowerTable table;
    table.recordCount = image.recordCount;
    for (int n = 0; n < std::min<int>(image.recordCount, RECORD_SLOTS); ++n) {
        for (int slot = 0; slot < RECORD_SLOTS; ++slot) {
            if (image.index[slot] == n) {
                DecodePowerRecord(image.recordSlots[slot].data(), n, table);
            }
        }
    }
    return table;
}

QString Caption(const VirtualGrid* grid, int column) {
    return grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// A plural message's form for n in German, the .ts file's: one for 1, the other for the rest.
QString GermanPlural(const TsFile& file, const char* context, const char* source, int n) {
    for (const TsMessage& message : file.messages) {
        if (message.Active() && message.numerus && message.context == QLatin1String(context) &&
            message.source == QLatin1String(source) && message.forms.size() == 2) {
            return QString(message.forms[n == 1 ? 0 : 1])
                .replace(QLatin1String("%n"), QString::number(n));
        }
    }
    ADD_FAILURE() << "no German plural forms of " << source;
    return {};
}

class LanguageUploadTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.Ok());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_home.Path()));
        QSettings().setValue(AcceptancePage::CHOICE_SETTING,
                             QStringLiteral("preset:") + QLatin1String(PRESET));
        ASSERT_TRUE(UseWindowLanguage(QStringLiteral("en")));
        m_file = ReadTsFile(TranslationsSourceFolder() + QStringLiteral("/lumaro_") +
                            QLatin1String(LANGUAGE) + QStringLiteral(".ts"));
        ASSERT_EQ(m_file.error, QString());
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void TearDown() override {
        m_window.reset();
        if (m_meter) {
            m_meter->Stop();
        }
        UseWindowLanguage(QStringLiteral("en"));
    }

    // The German text of a message, which must differ from its English source.
    QString German(const char* context, const char* source) {
        const QString text =
            TsTranslation(m_file, QLatin1String(context), QString::fromUtf8(source));
        EXPECT_FALSE(text.isEmpty()) << context << " " << source;
        EXPECT_NE(text, QString::fromUtf8(source)) << context;
        return text;
    }

    // Saves the acceptance CSV through the page's Save and returns the file's bytes.
    QByteArray SaveAcceptance(const std::string& name) {
        const QString path = QString::fromStdString(m_home.File(name));
        Acceptance()->SetSavePathChooser([path](const QString&) { return path; });
        Acceptance()->save();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return file.readAll();
    }

    AcceptancePage* Acceptance() const { return m_window->PageOf<AcceptancePage>(); }
    PowerPage* Power() const { return m_window->PageOf<PowerPage>(); }

    TempFolder m_home;
    TsFile m_file;
    std::unique_ptr<PtyMeter> m_meter;
    std::unique_ptr<MainWindow> m_window;
};

TEST_F(LanguageUploadTest, SwitchedDuringAnUploadThePagesSpeakItAndTheUploadReadsEveryRecord) {
    const MeterImage image = MeterImage::Demo();
    SimOptions paced;
    paced.delivery = SimDelivery::Paced;
    m_meter = std::make_unique<PtyMeter>(image, paced);
    ASSERT_TRUE(m_meter->Start());
    m_window->SetMeterPorts(FixedSerialPorts({m_meter->PortPath()}));

    VirtualGrid* powerGrid = Power()->Grid();
    VirtualGrid* verdictGrid = Acceptance()->Grid();
    auto* chooserLabel =
        Acceptance()->findChild<QLabel*>(ControlName(AcceptanceControl::ChooserLabel));
    auto* resultLine = Acceptance()->findChild<QLabel*>(ControlName(AcceptanceControl::ResultLine));
    ASSERT_TRUE(chooserLabel && resultLine);
    ASSERT_EQ(Acceptance()->Chooser()->currentData().toString(),
              QStringLiteral("preset:") + QLatin1String(PRESET));
    EXPECT_EQ(Caption(powerGrid, 1), QStringLiteral("REF"));
    EXPECT_EQ(chooserLabel->text(), QStringLiteral("Check against:"));

    MessageAnswerer answerer;
    bool finished = false;
    PowerUploadResult result{};
    QObject::connect(Power(), &PowerPage::uploadFinished, [&](PowerUploadResult r) {
        finished = true;
        result = r;
    });
    m_window->SelectTab(2);
    Acceptance()->upload();
    // Well into the records, with most of them still to come.
    ASSERT_TRUE(WaitFor([&] { return !Power()->CellText(POWER_COL_POWER_1310, 4).isEmpty(); },
                        JOB_WAIT_MS));
    ASSERT_TRUE(Power()->IsJobRunning());
    ASSERT_TRUE(InstallLanguage(QString::fromLatin1(LANGUAGE)));
    QApplication::processEvents();

    // At once, while the upload goes on.
    EXPECT_TRUE(Power()->IsJobRunning());
    EXPECT_EQ(Caption(powerGrid, 0), German("PowerPage", "No."));
    EXPECT_EQ(Caption(powerGrid, 1), German("PowerPage", "REF"));
    EXPECT_EQ(Caption(powerGrid, 2), German("PowerPage", "Power"));
    EXPECT_EQ(Caption(powerGrid, 3), QStringLiteral("CW/Burst"));
    EXPECT_EQ(chooserLabel->text(), German("AcceptancePage", "Check against:"));
    EXPECT_EQ(Caption(verdictGrid, 2), German("AcceptancePage", "Verdict"));
    EXPECT_EQ(Caption(verdictGrid, 7), German("AcceptancePage", "Record"));
    EXPECT_EQ(Acceptance()->Chooser()->currentText(),
              German("AcceptancePage", "Preset %1").arg(QLatin1String(PRESET)));

    ASSERT_TRUE(WaitFor([&] { return finished; }, JOB_WAIT_MS));
    EXPECT_EQ(result, PowerUploadResult::Success);
    const PowerTable expected = DecodeImage(image);
    ASSERT_EQ(Power()->Table().recordCount, expected.recordCount);
    for (int row = 0; row < expected.recordCount; ++row) {
        for (int column = 0; column < POWER_COLUMNS; ++column) {
            ASSERT_EQ(Power()->Table().CellText(column, row), expected.CellText(column, row))
                << column << "," << row;
        }
    }
    ASSERT_EQ(answerer.seen.size(), 1u);
    const QString done =
        TsTranslation(m_file, QStringLiteral("JobTexts"), QString::fromLatin1(MSG_UPLOAD_DONE));
    EXPECT_EQ(answerer.seen.front().text,
              done.isEmpty() ? QString::fromLatin1(MSG_UPLOAD_DONE) : done);

    // Every verdict the grid shows is the translation of the word the file holds.
    const CellTextFn fileCells = Acceptance()->TableCellText();
    const std::array<std::pair<int, int>, 4> verdictColumns = {{{2, ACCEPTANCE_COL_VERDICT_1310},
                                                                {4, ACCEPTANCE_COL_VERDICT_1490},
                                                                {6, ACCEPTANCE_COL_VERDICT_1550},
                                                                {7, ACCEPTANCE_COL_OVERALL}}};
    ASSERT_EQ(verdictGrid->RowCount(), expected.recordCount);
    int verdicts = 0;
    for (int row = 0; row < expected.recordCount; ++row) {
        for (const auto& [gridColumn, fileColumn] : verdictColumns) {
            const std::string word = fileCells(fileColumn, row);
            SCOPED_TRACE(word);
            if (word.empty()) {
                EXPECT_EQ(verdictGrid->CellText(gridColumn, row), QString());
                continue;
            }
            EXPECT_EQ(verdictGrid->CellText(gridColumn, row),
                      German("AcceptanceRule", word.c_str()));
            ++verdicts;
        }
    }
    EXPECT_GT(verdicts, expected.recordCount);

    // The summary line, clause by clause in the German forms of its counts.
    const AcceptanceSummary& summary = Acceptance()->Result().summary;
    ASSERT_EQ(summary.records, expected.recordCount);
    const QString join =
        TsTranslation(m_file, QStringLiteral("AcceptanceCheck"), QStringLiteral("%1; %2"));
    ASSERT_FALSE(join.isEmpty());
    QString line =
        GermanPlural(m_file, "AcceptanceCheck", "%1 of %n readings pass (%2 %)", summary.records)
            .arg(summary.pass)
            .arg(QString::number(100.0 * summary.pass / summary.records, 'f', 1));
    line = join.arg(line, GermanPlural(m_file, "AcceptanceCheck", "%n warn", summary.warn));
    line = join.arg(line,
                    GermanPlural(m_file, "AcceptanceCheck", "%n fail (%1 too weak, %2 too strong)",
                                 summary.fail + summary.high)
                        .arg(summary.fail)
                        .arg(summary.high));
    if (summary.relativeOnly > 0) {
        line = join.arg(line, GermanPlural(m_file, "AcceptanceCheck", "%n relative, not judged",
                                           summary.relativeOnly));
    }
    if (summary.notJudged > summary.relativeOnly) {
        line = join.arg(line, GermanPlural(m_file, "AcceptanceCheck", "%n without a verdict",
                                           summary.notJudged - summary.relativeOnly));
    }
    EXPECT_EQ(resultLine->text(), line);

    // The file keeps the English words: saved in German it is the file saved in English.
    const QByteArray german = SaveAcceptance("german.csv");
    ASSERT_TRUE(InstallLanguage(QStringLiteral("en")));
    QApplication::processEvents();
    const QByteArray english = SaveAcceptance("english.csv");
    EXPECT_FALSE(english.isEmpty());
    EXPECT_EQ(german, english);
    EXPECT_TRUE(english.contains(SummaryLine(summary).c_str()));
    EXPECT_EQ(Caption(powerGrid, 1), QStringLiteral("REF"));
    EXPECT_EQ(resultLine->text(), QString::fromStdString(SummaryLine(summary)));
    EXPECT_EQ(chooserLabel->text(), QStringLiteral("Check against:"));
}

// Stopped in German, the status line counts the records read in the German plural form of the
// count, and the rows read so far stay.
TEST_F(LanguageUploadTest, AStoppedUploadSaysSoInTheLanguageInThePluralFormOfTheCount) {
    const MeterImage image = MeterImage::Demo();
    SimOptions paced;
    paced.delivery = SimDelivery::Paced;
    m_meter = std::make_unique<PtyMeter>(image, paced);
    ASSERT_TRUE(m_meter->Start());
    m_window->SetMeterPorts(FixedSerialPorts({m_meter->PortPath()}));
    ASSERT_TRUE(InstallLanguage(QString::fromLatin1(LANGUAGE)));
    m_window->SelectTab(1);

    MessageAnswerer answerer;
    bool ended = false;
    QObject::connect(Power(), &MeterPage::jobEnded, [&] { ended = true; });
    Power()->upload();
    ASSERT_TRUE(WaitFor([&] { return !Power()->CellText(POWER_COL_POWER_1310, 2).isEmpty(); },
                        JOB_WAIT_MS));
    Power()->stop();
    ASSERT_TRUE(WaitFor([&] { return ended; }, JOB_WAIT_MS));
    EXPECT_TRUE(answerer.seen.empty());

    // The rows read, in sequence order from the first.
    const PowerTable expected = DecodeImage(image);
    int read = 0;
    while (read < expected.recordCount &&
           !Power()->CellText(POWER_COL_POWER_1310, read).isEmpty()) {
        EXPECT_EQ(Power()->Table().CellText(POWER_COL_POWER_1310, read),
                  expected.CellText(POWER_COL_POWER_1310, read));
        ++read;
    }
    ASSERT_GE(read, 3);
    ASSERT_LT(read, expected.recordCount);
    auto* status = Power()->findChild<QLabel*>(ControlName(PowerControl::Status));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->toolTip(),
              GermanPlural(m_file, "PowerUpload", "Upload stopped: %1 of %n records read",
                           expected.recordCount)
                  .arg(read));
}

}  // namespace
