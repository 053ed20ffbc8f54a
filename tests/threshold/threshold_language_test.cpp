// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The threshold page in another language: a switch during an upload changes the page's texts at
// once (buttons, grid captions, its menu's actions) and the upload goes on to its end, its message
// in the new language; the jobs' texts come in the language installed when they are made (the
// summary of a write, a refused limit), assembled as that language orders them. The translations
// are the shipped ones, built from translations/ into the build tree; what each text should read
// is taken from the shipped .ts file.

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <vector>

#include "frontend/program_language.h"
#include "grid/grid_header.h"
#include "tests/language/ts_file.h"
#include "tests/threshold/threshold_page_fixture.h"
#include "threshold/threshold_values.h"
#include "threshold/threshold_write_job.h"

namespace {

TsFile ShippedTranslation(const char* code) {
    return ReadTsFile(TranslationsSourceFolder() + QStringLiteral("/lumaro_") +
                      QLatin1String(code) + QStringLiteral(".ts"));
}

// The translation of a text of no plural; a test fails on one the file does not hold.
QString Translated(const TsFile& file, const char* context, const char* source) {
    const QString text = TsTranslation(file, QLatin1String(context), QLatin1String(source));
    EXPECT_FALSE(text.isEmpty()) << context << " \"" << source << "\" is not translated";
    return text;
}

// A plural form of a translation.
QString PluralForm(const TsFile& file, const char* context, const char* source, int form) {
    for (const TsMessage& message : file.messages) {
        if (message.Active() && message.numerus && message.context == QLatin1String(context) &&
            message.source == QLatin1String(source) && form < message.forms.size()) {
            return message.forms[form];
        }
    }
    ADD_FAILURE() << context << " \"" << source << "\" has no plural form " << form;
    return {};
}

// What the page shows of its own texts and the kit's.
struct PageTexts {
    QStringList buttons;  // Upload, Set, Save, PrintPreview, Print
    QStringList tips;     // their tool tips, which repeat their texts
    QStringList actions;  // the page's menu actions, Stop last
    QStringList leaves;   // the grid's column captions
    QStringList groups;   // the captions over them
    bool operator==(const PageTexts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PageTexts& texts) {
    for (const QStringList* list :
         {&texts.buttons, &texts.tips, &texts.actions, &texts.leaves, &texts.groups}) {
        out << list->join(QLatin1Char('|')).toStdString() << "\n";
    }
    return out;
}

// The texts the page should show in a language, from its translation file (English: the sources).
PageTexts ExpectedTexts(const TsFile* file) {
    const auto text = [file](const char* context, const char* source) {
        return file ? Translated(*file, context, source) : QString::fromUtf8(source);
    };
    PageTexts texts;
    texts.buttons = {text("MeterPage", "Upload"), text("ThresholdPage", "Set"),
                     text("MeterPage", "Save"), text("MeterPage", "PrintPreview"),
                     text("MeterPage", "Print")};
    texts.tips = texts.buttons;
    texts.actions = {text("ThresholdPage", "Set all ten..."), text("PageTexts", "S&top")};
    texts.leaves = {text("ThresholdPage", "No.")};
    for (int group = 0; group < 3; ++group) {
        texts.leaves << text("ThresholdPage", "Pass(dBm)") << text("ThresholdPage", "Warn(dBm)")
                     << text("ThresholdPage", "Fail(dBm)");
    }
    texts.groups = {QString(), text("ThresholdPage", "ONU:1310nm"),
                    text("ThresholdPage", "OLT:1490nm"), text("ThresholdPage", "VIDEO:1550nm")};
    return texts;
}

class ThresholdLanguageTest : public ThresholdPageTest {
  protected:
    void TearDown() override {
        ThresholdPageTest::TearDown();
        InstallLanguage(QString::fromLatin1(ENGLISH_LANGUAGE));
    }

    PageTexts ShownTexts() const {
        PageTexts texts;
        for (const ControlId id :
             {ThresholdControl::Upload, ThresholdControl::Set, ThresholdControl::Save,
              ThresholdControl::PrintPreview, ThresholdControl::Print}) {
            auto* button = Control<QPushButton>(id);
            texts.buttons << (button ? button->text() : QStringLiteral("(none)"));
            texts.tips << (button ? button->toolTip() : QStringLiteral("(none)"));
        }
        for (const QAction* action : page->MenuActions()) {
            texts.actions << action->text();
        }
        for (int column = 0; column < Grid()->ColumnCount(); ++column) {
            texts.leaves << Grid()->model()->headerData(column, Qt::Horizontal).toString();
        }
        for (const GridHeaderGroup& group : Grid()->Header()->Groups()) {
            texts.groups << group.caption;
        }
        return texts;
    }
};

// German chosen while the second pass of an upload from a paced meter runs: the page's texts are
// German at once, the upload still running; it ends with every set read and its message in
// German. English again: the texts as written.
TEST_F(ThresholdLanguageTest, ASwitchDuringAnUploadChangesTheTextsAndTheUploadEnds) {
    const TsFile german = ShippedTranslation("de");
    ASSERT_EQ(german.error, QString());
    const PageTexts english = ExpectedTexts(nullptr);
    const PageTexts inGerman = ExpectedTexts(&german);
    ASSERT_EQ(ShownTexts(), english);
    // Each of them reads differently in German but the wavelengths' captions (ONU, OLT).
    for (int i = 0; i < english.buttons.size(); ++i) {
        EXPECT_NE(inGerman.buttons[i], english.buttons[i]) << english.buttons[i].toStdString();
    }
    EXPECT_NE(inGerman.actions, english.actions);
    EXPECT_NE(inGerman.leaves, english.leaves);

    SimOptions paced;
    paced.delivery = SimDelivery::Paced;
    const MeterImage image = MeterImage::Demo();
    StartMeter(image, paced);
    bool ended = false;
    ThresholdUploadResult result = ThresholdUploadResult::MeterNotFound;
    QObject::connect(page.get(), &ThresholdPage::uploadFinished, [&](ThresholdUploadResult r) {
        result = r;
        ended = true;
    });
    auto* progress = Control<QProgressBar>(ThresholdControl::Progress);
    bool switched = false;
    bool runningAtTheSwitch = false;
    PageTexts shownAtTheSwitch;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // The second pass has begun: the bar shows, not yet full.
        if (!switched && progress->isVisible() && progress->value() < progress->maximum()) {
            switched = true;
            ASSERT_TRUE(InstallLanguage(QStringLiteral("de")));
            // The window's widgets are told by a posted event: delivered, nothing else.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            shownAtTheSwitch = ShownTexts();
            runningAtTheSwitch = page->IsJobRunning() && progress->isVisible();
        }
    });
    watch.start(1);
    MessageAnswerer answerer;
    QTest::mouseClick(Control<QPushButton>(ThresholdControl::Upload), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return ended; }, THRESHOLD_JOB_TIMEOUT_MS));
    watch.stop();

    ASSERT_TRUE(switched) << "the upload ended before its second pass showed";
    EXPECT_TRUE(runningAtTheSwitch);
    EXPECT_EQ(shownAtTheSwitch, inGerman);
    EXPECT_EQ(result, ThresholdUploadResult::Success);
    EXPECT_EQ(answerer.Texts(), std::vector<QString>{Translated(
                                    german, "JobTexts", "Upload all the data successfully!")});
    for (int row = 0; row < 10; ++row) {
        // The sets as the meter holds them, numbers in the meter's form in any language.
        EXPECT_EQ(Text(2, row),
                  QString::fromStdString(MilliwattsToDbmText(image.thresholds[row][1])))
            << row;
    }
    EXPECT_EQ(ShownTexts(), inGerman);

    ASSERT_TRUE(InstallLanguage(QString::fromLatin1(ENGLISH_LANGUAGE)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(ShownTexts(), english);
}

// The summary of a write and a refused limit in the language installed when they are made: in
// German and in Arabic (whose plural has a form for two and one for three to ten), each
// assembled from its translated parts as that language orders them; in English as written.
TEST_F(ThresholdLanguageTest, TheJobsTextsComeInTheLanguageInstalled) {
    ThresholdSetsOutcome outcome;
    outcome.sets = AllThresholdSets();
    outcome.confirmed = 2;
    const auto refusedCell = [](int column, int row) {
        return row == 3 && column == 4 ? std::string("inf") : std::string("-8.00");
    };
    const struct {
        const char* code;
        int twoSets;    // the plural form for two sets
        int eightSets;  // and for eight
    } languages[] = {{"de", 1, 1}, {"ar", 2, 3}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.code);
        const TsFile file = ShippedTranslation(language.code);
        ASSERT_EQ(file.error, QString());
        ASSERT_TRUE(InstallLanguage(QString::fromLatin1(language.code)));
        const char* const context = "ThresholdWriteJob";
        const QString written =
            PluralForm(file, context, "sets %1 were written and confirmed", language.twoSets)
                .arg(Translated(file, context, "%1 and %2")
                         .arg(QStringLiteral("0"), QStringLiteral("1")));
        const QString notSent =
            PluralForm(file, context, "sets %1 were not sent", language.eightSets)
                .arg(Translated(file, context, "%1 to %2")
                         .arg(QStringLiteral("2"), QStringLiteral("9")));
        QString summary = Translated(file, context, "%1; %2").arg(written, notSent);
        ASSERT_FALSE(summary.isEmpty());
        summary[0] = summary[0].toUpper();
        EXPECT_EQ(QString::fromStdString(ThresholdWriteSummary(outcome)),
                  Translated(file, context, "%1.").arg(summary));

        const QString refused =
            Translated(file, "ThresholdValues",
                       "Set No. %1, %2 %3: the limit \"%4\" is beyond what the meter can hold. "
                       "Nothing was written.")
                .arg(QStringLiteral("3"), QStringLiteral("1490nm"),
                     Translated(file, "ThresholdValues", "Pass"), QStringLiteral("inf"));
        EXPECT_EQ(QString::fromStdString(UnwritableLimitMessage({0, 3}, refusedCell)), refused);
    }
    ASSERT_TRUE(InstallLanguage(QString::fromLatin1(ENGLISH_LANGUAGE)));
    EXPECT_EQ(ThresholdWriteSummary(outcome),
              "Sets 0 and 1 were written and confirmed; sets 2 to 9 were not sent.");
}

// The cell editor's own menu in German (Qt's own texts, with their shortcuts named in German when
// Qt's translation is installed): no entry shows a shortcut the key filter keeps from the editor.
TEST_F(ThresholdLanguageTest, TheEditorsMenuInGermanShowsNoShortcutTheFilterHoldsBack) {
    ASSERT_TRUE(InstallLanguage(QStringLiteral("de")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QGuiApplication::styleHints()->setShowShortcutsInContextMenus(true);
    ASSERT_TRUE(Grid()->SetFocusedCell(2, 3));
    Grid()->setFocus();
    QTest::keyClick(Grid(), '7');
    // The editor may be gone once its menu closed (the grid ends an edit that lost its focus).
    const QPointer<QLineEdit> editor = Editor();
    ASSERT_NE(editor, nullptr);
    QStringList entries;
    WhenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
              [&](QWidget* menu) {
                  for (QAction* action : menu->actions()) {
                      if (!action->isSeparator()) {
                          entries << action->text();
                      }
                  }
                  menu->close();
              });
    const QPoint at = editor->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, editor->mapToGlobal(at));
    QApplication::sendEvent(editor, &event);
    ASSERT_TRUE(WaitFor([&] { return !entries.isEmpty(); }, 5000));
    for (const QString& entry : entries) {
        EXPECT_FALSE(entry.contains(u'\t')) << entry.toStdString();
    }
    if (editor) {
        QTest::keyClick(editor, Qt::Key_Escape);
    }
}

}  // namespace
