// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window prints and previews through its printing module, opened with the first print or
// preview: a missing module, a file that is no module, one without the entry or one of another
// build is told in a message box naming it, nothing is printed or previewed, and the window goes
// on as before; the module in a folder of its own prints as the built one does. The window
// program itself does not link the printing library.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "app/page_kind.h"
#include "app/report_preview_window.h"
#include "app/report_print_host.h"
#include "power/power_ids.h"
#include "power/power_page.h"
#include "tests/support/message_answerer.h"
#include "tests/support/program_run.h"
#include "ui/control_id.h"

namespace {

enum class Module { None, Garbage, Foreign, OlderPrinter };

struct ModuleCase {
    const char* name;
    Module module;
    const char* reason;  // what the loader says after the module's path
};

class PrintModuleTest : public testing::TestWithParam<ModuleCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_window = std::make_unique<MainWindow>();
        m_window->PrintHost()->SetModuleFolder(m_dir.path().toStdString());
        m_window->show();
        QApplication::processEvents();
    }

    std::string ModulePath() const {
        return m_dir.filePath(QStringLiteral("report-print.so")).toStdString();
    }
    QPushButton* PowerButton(PowerControl id) const {
        return FindControl<QPushButton>(m_window->PageOf<PowerPage>(), id);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

TEST_P(PrintModuleTest, PrintAndPreviewAreRefusedInAMessageAndTheWindowGoesOn) {
    const ModuleCase& c = GetParam();
    const QString path = QString::fromStdString(ModulePath());
    if (c.module == Module::Garbage) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    } else if (c.module == Module::Foreign) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(FOREIGN_PRINT_MODULE), path));
    } else if (c.module == Module::OlderPrinter) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(OLDER_PRINT_MODULE), path));
    }
    const QString told = QStringLiteral("The report cannot be printed or previewed: %1: %2")
                             .arg(path, QString::fromLatin1(c.reason));
    m_window->SelectTab(PageTabNamed("power"));

    for (const PowerControl button : {PowerControl::Print, PowerControl::PrintPreview}) {
        MessageAnswerer answerer;
        QTest::mouseClick(PowerButton(button), Qt::LeftButton);
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].text, told);
        EXPECT_FALSE(m_window->PrintHost()->IsPreviewing());
        EXPECT_TRUE(m_window->isVisible());
        EXPECT_TRUE(PowerButton(button)->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modules, PrintModuleTest,
    testing::Values(
        ModuleCase{"None", Module::None,
                   "cannot open shared object file: No such file or directory"},
        ModuleCase{"Garbage", Module::Garbage, "invalid ELF header"},
        ModuleCase{"Foreign", Module::Foreign, "undefined symbol: lumaro_report_print_module"},
        ModuleCase{"OlderPrinter", Module::OlderPrinter, "made for another build of lumaro"}),
    [](const testing::TestParamInfo<ModuleCase>& info) { return std::string(info.param.name); });

// The module copied into a folder of its own: the preview opens from it as from the built one.
TEST(PrintModule, ModuleInAFolderOfItsOwnPreviews) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::copy(QStringLiteral(PRINT_MODULE), dir.filePath("report-print.so")));
    MainWindow window;
    window.PrintHost()->SetModuleFolder(dir.path().toStdString());
    window.show();
    MessageAnswerer answerer;
    window.printPreview();
    EXPECT_TRUE(window.PrintHost()->IsPreviewing());
    EXPECT_TRUE(window.PrintHost()->PreviewWindow()->isVisible());
    EXPECT_TRUE(answerer.seen.empty());
    window.PrintHost()->closePreview();
    EXPECT_TRUE(window.isVisible());
}

TEST(PrintModule, TheWindowProgramLinksNoPrintingLibrary) {
    const ProgramRun run = RunCommand("readelf", {"-d", ProgramPath("lumaro")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_NE(run.out.find("libQt6Widgets"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("PrintSupport"), std::string::npos) << run.out;
}

}  // namespace
