// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text fits its control, in every language and in a pseudo-language 40 % longer than
// English: each page before and after an upload from the simulated meter, the right-click menu
// and its submenus, the message boxes the pages and the window show (no meter, an upload, a
// write, a failed save, a file that is no table), the meter's name dialog, the About box, the
// Library window with its dialogs and the print preview, offscreen. In the pseudo-language,
// every text shown that did not go through translation is listed as well.

#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <iostream>
#include <memory>

#include "app/about_box.h"
#include "app/language_menu.h"
#include "app/main_window.h"
#include "app/page_tabs.h"
#include "app/report_preview_window.h"
#include "app/report_print_host.h"
#include "frontend/program_language.h"
#include "library/library_list_model.h"
#include "library/library_store.h"
#include "library/library_url.h"
#include "library/library_window.h"
#include "link/meter_discovery.h"
#include "link/meter_frame.h"
#include "page/meter_page.h"
#include "sim/meter_image.h"
#include "sim/pty_meter.h"
#include "tests/language/fit_check.h"
#include "tests/language/pseudo_translator.h"
#include "tests/support/gui_wait.h"
#include "tests/support/message_answerer.h"
#include "tests/support/short_pauses.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_files.h"
#include "threshold/threshold_ids.h"
#include "threshold/threshold_page.h"
#include "ui/control_id.h"

namespace {

constexpr const char* PSEUDO = "pseudo";
constexpr int JOB_WAIT_MS = 60000;
constexpr int WINDOW_WAIT_MS = 10000;
const char* const ENTRY_NOTE = "Span 7, OLT 2";
const char* const NOT_A_TABLE = "not-a-table.csv";

// Clips still found at landing, each with its reason: allowed, in that language only, to the
// controls whose place the pattern matches. One no longer found is said, to be struck from here.
struct KnownClip {
    const char* language;
    const char* place;  // a pattern over the place the check names
    const char* reason;
};
const KnownClip KNOWN_CLIPS[] = {
    {PSEUDO, "^tab 2( uploaded)? › QHeaderView section [136]$",
     "the Acceptance page's summary table widens a heading only into the table's free room and "
     "its header does not elide: headings 40 % longer than English are cut (every shipped "
     "language fits)"},
};

QMenu* OpenPopup() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

class LanguageFitTest : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.Ok());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_home.Path()));
        const QString code = QString::fromLatin1(GetParam());
        if (Pseudo()) {
            ASSERT_TRUE(UseWindowLanguage(QString::fromLatin1(ENGLISH_LANGUAGE)));
            m_pseudo = std::make_unique<PseudoTranslator>();
            QCoreApplication::installTranslator(m_pseudo.get());
        } else {
            ASSERT_TRUE(UseWindowLanguage(code));
        }

        // A library holding one power entry, for the Library window's list.
        m_url = QStringLiteral("sqlite:") + QString::fromStdString(m_home.File("library.sqlite"));
        LibraryStore store(ParseLibraryUrl(m_url));
        ASSERT_TRUE(store.Open()) << store.Error().toStdString();
        LibraryEntry entry;
        entry.when = QDateTime::currentDateTimeUtc();
        entry.kind = QStringLiteral("power");
        entry.source = QStringLiteral("/dev/ttyUSB0");
        entry.note = QString::fromLatin1(ENTRY_NOTE);
        entry.table = QByteArray::fromStdString(ReadFile(TestData("power_pass.csv")));
        entry.recordCount = entry.readCount = 3;
        for (int row = 0; row < 3; ++row) {
            entry.readings.push_back({row, QByteArray(RECORD_BYTES, char(row)), QString()});
        }
        ASSERT_TRUE(store.Add(entry)) << store.Error().toStdString();

        m_meter = std::make_unique<PtyMeter>(MeterImage::Demo(), SimOptions{});
        ASSERT_TRUE(m_meter->Start());
        m_window = std::make_unique<MainWindow>();
        m_window->SetLibrary(ParseLibraryUrl(m_url));
        for (int tab = 0; m_window->Page(tab); ++tab) {
            m_window->Page(tab)->Link().SetTiming(ShortPauses());
        }
        m_window->SetMeterPorts(FixedSerialPorts({m_meter->PortPath()}));
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));

        // What is data, not the program's words.
        m_check.AddData(QString::fromStdString(m_meter->PortPath()));
        m_check.AddData(QStringLiteral("/dev/ttyUSB0"));
        m_check.AddData(QString::fromLatin1(ENTRY_NOTE));
        m_check.AddData(QString::fromLatin1(NOT_A_TABLE));
        m_check.AddData(QString::fromStdString(m_home.Path()));
        for (const ProgramLanguage& language : ProgramLanguages()) {
            m_check.AddData(QString::fromUtf8(language.nativeName));
        }
    }
    void TearDown() override {
        if (m_window && m_window->PrintHost()->IsPreviewing()) {
            m_window->PrintHost()->closePreview();
        }
        m_window.reset();
        if (m_meter) {
            m_meter->Stop();
        }
        if (m_pseudo) {
            QCoreApplication::removeTranslator(m_pseudo.get());
            m_pseudo.reset();
        }
        UseWindowLanguage(QString::fromLatin1(ENGLISH_LANGUAGE));
    }

    bool Pseudo() const { return QLatin1String(GetParam()) == QLatin1String(PSEUDO); }

    // Every message box that comes up while the action runs, checked while it is up.
    MessageAnswerer CheckingAnswerer(const QString& name) {
        return MessageAnswerer([this, name] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                m_check.CheckWindow(box, name + QStringLiteral(" message"));
            }
            return std::vector<int>{};
        });
    }

    // The right-click menu on the window, and its submenus, while it is up.
    void CheckContextMenu(const QString& name) {
        bool seen = false;
        WhenShown(OpenPopup, [&](QWidget* widget) {
            auto* menu = static_cast<QMenu*>(widget);
            m_check.CheckMenu(menu, name + QStringLiteral(" menu"));
            seen = true;
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        const QPoint pos(4, 4);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_window->mapToGlobal(pos));
        QApplication::sendEvent(m_window.get(), &event);
        EXPECT_TRUE(WaitFor([&] { return seen && OpenPopup() == nullptr; }, WINDOW_WAIT_MS))
            << "no menu came up";
    }

    bool AnyJobRunning() const {
        for (int tab = 0; m_window->Page(tab); ++tab) {
            if (m_window->Page(tab)->IsJobRunning()) {
                return true;
            }
        }
        return false;
    }

    // The modal window open() brings up, checked while it is up, then dismissed.
    void CheckModal(const QString& name, const std::function<void()>& open) {
        bool seen = false;
        WhenShown([] { return QApplication::activeModalWidget(); },
                  [&](QWidget* modal) {
                      m_check.CheckWindow(modal, name);
                      seen = true;
                      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                          dialog->reject();
                      } else {
                          modal->close();
                      }
                  });
        open();
        EXPECT_TRUE(WaitFor([&] { return seen && QApplication::activeModalWidget() == nullptr; },
                            WINDOW_WAIT_MS))
            << name.toStdString() << ": nothing came up";
    }

    // Starts a job (on whichever page runs it), answering and checking its message boxes, and
    // waits until it has ended.
    void RunJob(const QString& name, const std::function<void()>& start) {
        MessageAnswerer answerer = CheckingAnswerer(name);
        start();
        EXPECT_TRUE(WaitFor(
            [&] { return !AnyJobRunning() && QApplication::activeModalWidget() == nullptr; },
            JOB_WAIT_MS))
            << name.toStdString();
        SpinEvents(50);
        EXPECT_FALSE(answerer.seen.empty()) << name.toStdString() << ": no message came up";
    }

    TempFolder m_home;
    QString m_url;
    std::unique_ptr<PseudoTranslator> m_pseudo;
    std::unique_ptr<PtyMeter> m_meter;
    std::unique_ptr<MainWindow> m_window;
    FitCheck m_check{QLatin1String(GetParam()) == QLatin1String(PSEUDO)};
};

TEST_P(LanguageFitTest, EveryTextFitsItsControl) {
    PageTabs* tabs = m_window->Tabs();
    ASSERT_GE(tabs->count(), 3);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const QString name = QStringLiteral("tab %1").arg(tab);
        SCOPED_TRACE(name.toStdString());
        m_window->SelectTab(tab);
        MeterPage* page = m_window->Page(tab);
        ASSERT_NE(page, nullptr);
        m_check.CheckWindow(m_window.get(), name);
        CheckContextMenu(name);

        // Without a meter, then from the simulated one.
        m_window->SetMeterPorts(FixedSerialPorts({}));
        RunJob(name + QStringLiteral(" no meter"), [page] { page->upload(); });
        m_window->SetMeterPorts(FixedSerialPorts({m_meter->PortPath()}));
        RunJob(name + QStringLiteral(" upload"), [page] { page->upload(); });
        m_check.CheckWindow(m_window.get(), name + QStringLiteral(" uploaded"));
        CheckContextMenu(name + QStringLiteral(" uploaded"));

        // Save into a folder that is not there: the page says it could not.
        const QString nowhere = QString::fromStdString(m_home.File("gone/table.csv"));
        page->SetSavePathChooser([nowhere](const QString&) { return nowhere; });
        {
            MessageAnswerer answerer = CheckingAnswerer(name + QStringLiteral(" save"));
            page->save();
            EXPECT_TRUE(WaitFor([&] { return !answerer.seen.empty(); }, WINDOW_WAIT_MS))
                << name.toStdString() << ": no message after a failed save";
        }
    }

    // The threshold page writes a set to the meter.
    auto* threshold = m_window->PageOf<ThresholdPage>();
    ASSERT_NE(threshold, nullptr);
    m_window->SelectTab(0);
    auto* set = FindControl<QPushButton>(threshold, ThresholdControl::Set);
    ASSERT_NE(set, nullptr);
    RunJob(QStringLiteral("threshold set"), [set] { QTest::mouseClick(set, Qt::LeftButton); });
    m_check.CheckWindow(m_window.get(), QStringLiteral("threshold set"));

    // A file that is no table is refused.
    const std::string notATable = m_home.File(NOT_A_TABLE);
    WriteFile(notATable, "hello\n");
    {
        MessageAnswerer answerer = CheckingAnswerer(QStringLiteral("open"));
        EXPECT_FALSE(m_window->OpenTableFile(QString::fromStdString(notATable)));
        EXPECT_EQ(answerer.seen.size(), 1u);
    }

    // The meter's name asked for, on the page that talked to it last.
    CheckModal(QStringLiteral("name this meter"), [this] { m_window->nameMeter(); });

    CheckModal(QStringLiteral("About"), [this] { m_window->showAbout(); });

    // The Library window, its entries listed (the one stored and those the uploads kept), and
    // what it asks about the chosen entry.
    m_window->showLibrary();
    LibraryWindow* library = m_window->LibraryListWindow();
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(library));
    EXPECT_TRUE(WaitFor([&] { return library->Model()->rowCount() > 1; }, WINDOW_WAIT_MS));
    SpinEvents(50);
    m_check.CheckWindow(library, QStringLiteral("Library"));
    library->View()->setCurrentIndex(library->Model()->index(0, 0));
    CheckModal(QStringLiteral("Library labels"), [library] { library->editLabels(); });
    CheckModal(QStringLiteral("Library delete"), [library] { library->deleteEntry(); });
    // The stored power entry, the oldest, against another.
    library->View()->setCurrentIndex(library->Model()->index(library->Model()->rowCount() - 1, 0));
    CheckModal(QStringLiteral("Library compare"), [library] { library->compareWith(); });
    library->showTrash(true);
    SpinEvents(50);
    m_check.CheckWindow(library, QStringLiteral("Library trash"));
    library->showTrash(false);
    library->close();

    // The print preview of each page.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        m_window->SelectTab(tab);
        m_window->Page(tab)->printPreview();
        ReportPreviewWindow* preview = m_window->PrintHost()->PreviewWindow();
        ASSERT_NE(preview, nullptr);
        ASSERT_TRUE(WaitFor([&] { return preview->isVisible(); }, WINDOW_WAIT_MS));
        SpinEvents(50);
        m_check.CheckWindow(preview, QStringLiteral("preview of tab %1").arg(tab));
        m_window->PrintHost()->closePreview();
        ASSERT_TRUE(WaitFor([&] { return !preview->isVisible(); }, WINDOW_WAIT_MS));
    }

    // Enough was looked at for the check to mean something.
    EXPECT_GT(m_check.Checked(), 100);
    const std::string report = m_check.Report().toStdString();
    std::cout << "[" << GetParam() << "] " << m_check.Checked() << " texts looked at, "
              << m_check.Misfits().size() << " clipped, " << m_check.Escapes().size()
              << " untranslated\n"
              << report;
    std::string unknown;
    std::vector<bool> found(std::size(KNOWN_CLIPS));
    for (const Misfit& misfit : m_check.Misfits()) {
        bool known = false;
        for (size_t i = 0; i < std::size(KNOWN_CLIPS); ++i) {
            const KnownClip& clip = KNOWN_CLIPS[i];
            if (clip.place && QLatin1String(clip.language) == QLatin1String(GetParam()) &&
                QRegularExpression(QString::fromUtf8(clip.place)).match(misfit.where).hasMatch()) {
                found[i] = known = true;
            }
        }
        if (!known) {
            unknown += QStringLiteral("  %1: \"%2\" needs %3 px, has %4 px\n")
                           .arg(misfit.where, misfit.text)
                           .arg(misfit.needed)
                           .arg(misfit.given)
                           .toStdString();
        }
    }
    EXPECT_TRUE(unknown.empty()) << "texts that do not fit:\n" << unknown;
    for (size_t i = 0; i < std::size(KNOWN_CLIPS); ++i) {
        const KnownClip& clip = KNOWN_CLIPS[i];
        if (clip.place && QLatin1String(clip.language) == QLatin1String(GetParam())) {
            if (!found[i]) {
                std::cout << "no longer clipped, strike it from KNOWN_CLIPS: " << clip.place
                          << "\n";
            }
        }
    }
    EXPECT_TRUE(m_check.Escapes().empty()) << "texts that escaped translation:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFitTest,
                         testing::Values(PSEUDO, "en", "zh_CN", "es", "pt_BR", "fr", "de", "ar"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
