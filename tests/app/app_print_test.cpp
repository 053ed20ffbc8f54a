// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Print and print preview from the main window, on the offscreen platform: the report of the
// selected tab, the print dialog and the pages of its range, printed to PDF files and read back,
// and every way out of the preview.

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/lumaro_app.h"
#include "app/main_window.h"
#include "app/main_window_ids.h"
#include "app/page_kind.h"
#include "app/page_tabs.h"
#include "app/report_preview_view.h"
#include "app/report_preview_window.h"
#include "app/report_print_host.h"
#include "files/safe_save.h"
#include "grid/virtual_grid.h"
#include "link/meter_discovery.h"
#include "page/meter_page.h"
#include "power/power_ids.h"
#include "power/power_page.h"
#include "power/power_report.h"
#include "report/device_figures.h"
#include "report/recording_canvas.h"
#include "report/report_frame.h"
#include "sim/pty_meter.h"
#include "tests/support/gui_wait.h"
#include "tests/support/message_answerer.h"
#include "tests/support/pdf_text.h"
#include "tests/support/program_run.h"
#include "threshold/threshold_ids.h"
#include "threshold/threshold_page.h"
#include "threshold/threshold_report.h"
#include "ui/control_id.h"

namespace {

constexpr int PRINT_DIALOG_WAIT_MS = 10000;
constexpr int PREVIEW_REPAINT_WAIT_MS = 5000;
constexpr int UPLOAD_WAIT_MS = 120000;

// What the user does in the print dialog. AcceptAsIs takes the choice without the checks the
// Print button makes first, as a printer that refuses the job afterwards would.
enum class PrintAnswer { Print, Cancel, AcceptAsIs };

QPrintDialog* ShownPrintDialog() {
    return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
}

// Answers the next print dialog: choose() sets what the user would, then Print or Cancel is
// pressed. Notes the printer entries the dialog offered.
void AnswerPrintDialog(PrintAnswer answer, std::function<void(QPrintDialog*)> choose = {},
                       QStringList* offered = nullptr) {
    WhenShown([] { return static_cast<QWidget*>(ShownPrintDialog()); },
              [answer, choose, offered](QWidget* widget) {
                  auto* dialog = static_cast<QPrintDialog*>(widget);
                  if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
                      printers && offered) {
                      for (int i = 0; i < printers->count(); ++i) {
                          offered->append(printers->itemText(i));
                      }
                  }
                  if (choose) {
                      choose(dialog);
                  }
                  if (answer == PrintAnswer::AcceptAsIs) {
                      dialog->accept();
                      return;
                  }
                  auto* buttons = dialog->findChild<QDialogButtonBox*>();
                  ASSERT_NE(buttons, nullptr);
                  const auto role = answer == PrintAnswer::Print ? QDialogButtonBox::Ok
                                                                 : QDialogButtonBox::Cancel;
                  buttons->button(role)->click();
              },
              PRINT_DIALOG_WAIT_MS);
}

// "Pages from first to last" in the dialog, as the user sets it.
std::function<void(QPrintDialog*)> ChoosePages(int first, int last) {
    return [first, last](QPrintDialog* dialog) {
        auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
        auto* from = dialog->findChild<QSpinBox*>(QStringLiteral("from"));
        auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to"));
        ASSERT_TRUE(range && from && to) << "the print dialog's page range controls";
        range->click();
        from->setValue(first);
        to->setValue(last);
    };
}

PowerRow SampleRow(int row) {
    PowerRow texts;
    texts.refText = {row % 2 ? "-" : "-9.87dBm", "-", "-"};
    texts.powerText = {"-12.34dBm", "-20.00dBm", row % 5 ? "-3.10dB" : "LO"};
    texts.modeText = row % 3 ? "CW" : "Burst";
    return texts;
}

// The table as an upload leaves it: the count in the label, then the rows.
void FillPowerTable(PowerPage* page, int rows) {
    page->ClearTable();
    page->SetRecordCount(rows);
    for (int row = 0; row < rows; ++row) {
        page->StoreRow(row, SampleRow(row));
    }
    page->RefreshGrid();
}

// The cell texts of column 0 a page drew, in order: the rows it carries.
std::vector<std::string> FirstColumn(const std::vector<CanvasCall>& calls,
                                     const ReportFrame& frame) {
    const int x = frame.X0 + 3 * frame.u;
    std::vector<std::string> numbers;
    for (const CanvasCall& call : calls) {
        if (call.kind == CanvasCallKind::Band && call.x == x && call.text != "NO.") {
            numbers.push_back(call.text);
        }
    }
    return numbers;
}

bool HasText(const std::vector<CanvasCall>& calls, const std::string& text) {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const CanvasCall& call) { return call.text == text; });
}

// A device as in the report frame's worked example: 56 lines, 48 rows on page 1, 54 later.
const ReportDeviceFigures LETTER_600DPI{4800, 6600, 203, 279, 600};

class PrintTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QApplication::processEvents();
        SelectTab(PageTabNamed("power"));
        // Where "Print to File (PDF)" goes; the dialog proposes it.
        Settings().outputFormat = QPrinter::PdfFormat;
        Settings().outputFileName = QString::fromStdString(PdfPath());
    }

    void TearDown() override {
        if (m_window && Host()->IsPreviewing()) {
            Host()->closePreview();
        }
        m_window.reset();
    }

    void SelectTab(int index) {
        TabStrip* strip = m_window->Tabs()->tabBar();
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(index).center());
        ASSERT_EQ(m_window->Tabs()->currentIndex(), index);
    }

    ReportPrintHost* Host() const { return m_window->PrintHost(); }
    PrintSettings& Settings() const { return Host()->Settings(); }
    ReportPreviewWindow* PreviewWindow() const { return Host()->PreviewWindow(); }
    ReportPreviewView* View() const { return PreviewWindow()->View(); }
    PowerPage* PowerTab() const { return m_window->PageOf<PowerPage>(); }
    QPushButton* PowerButton(PowerControl id) const {
        return FindControl<QPushButton>(PowerTab(), id);
    }
    std::string PdfPath() const {
        return m_dir.filePath(QStringLiteral("print.pdf")).toStdString();
    }
    bool PdfWritten() const { return QFile::exists(QString::fromStdString(PdfPath())); }

    void TypeHeader(const QString& company, const QString& user, const QString& note) {
        FindControl<QLineEdit>(m_window.get(), WindowControl::CompanyEdit)->setText(company);
        FindControl<QLineEdit>(m_window.get(), WindowControl::UserEdit)->setText(user);
        FindControl<QLineEdit>(m_window.get(), WindowControl::NoteEdit)->setText(note);
    }

    // The frame every print and preview job is laid out with, whatever the printer.
    ReportFrame PrinterFrame() const { return ComputeReportFrame(ReportReferenceFigures()); }

    void OpenPreview() {
        QTest::mouseClick(PowerButton(PowerControl::PrintPreview), Qt::LeftButton);
        ASSERT_TRUE(Host()->IsPreviewing());
        ASSERT_TRUE(
            WaitFor([this] { return PreviewWindow()->isVisible(); }, PREVIEW_REPAINT_WAIT_MS));
    }

    // The preview stands in the main window's place: the window the user works in.
    void ExpectPreviewShown() const {
        EXPECT_TRUE(PreviewWindow()->isVisible());
        EXPECT_FALSE(m_window->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(PreviewWindow()));
    }

    // Every way out ends here: the preview hidden, the main window shown and active again.
    void ExpectMainWindowBack() const {
        EXPECT_FALSE(Host()->IsPreviewing());
        EXPECT_FALSE(PreviewWindow()->isVisible());
        EXPECT_TRUE(m_window->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    // What the preview window shows on the screen right now (not painted anew for the asking).
    QImage PreviewOnScreen() const {
        return QGuiApplication::primaryScreen()->grabWindow(PreviewWindow()->winId()).toImage();
    }

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

// The report of the selected tab as it stands when a page is drawn: tab 1 the power report with
// the label's count and the grid's texts, a tab without a report one blank page.
TEST_F(PrintTest, EachPageIsDrawnFromTheSelectedTabAsItStands) {
    FillPowerTable(PowerTab(), 100);
    TypeHeader(QStringLiteral("ACME Fibre"), QStringLiteral("J. Smith"), QStringLiteral("Route 7"));
    ReportJob job(
        LETTER_600DPI, [this] { return m_window->MakeReportSource(); },
        [this] { return m_window->Header(); }, [] { return std::string("03/07/2011"); });
    EXPECT_EQ(job.PageCount(), 2);

    RecordingCanvas first;
    job.DrawPage(first, 1);
    for (const char* text : {"Optical Power Data Report", "Company Name:ACME Fibre",
                             "User Name:J. Smith", "Note:Route 7", "CW/Pluse(1310)", "-9.87dBm",
                             "Burst", "Date:03/07/2011", "Page Num:1/2"}) {
        EXPECT_TRUE(HasText(first.Calls(), text)) << text;
    }
    EXPECT_EQ(FirstColumn(first.Calls(), job.Frame()).size(), 48u);

    // The table has grown since the job began: page 2 is full now, the job's page count stays.
    FillPowerTable(PowerTab(), 200);
    RecordingCanvas second;
    job.DrawPage(second, 2);
    const std::vector<std::string> rows = FirstColumn(second.Calls(), job.Frame());
    ASSERT_EQ(rows.size(), 54u);
    EXPECT_EQ(rows.front(), "49");
    EXPECT_EQ(rows.back(), "102");
    EXPECT_TRUE(HasText(second.Calls(), "Page Num:2/2"));

    // A selection without a report: one blank page.
    m_window->Tabs()->addTab(QStringLiteral("Other"));
    SelectTab(m_window->Tabs()->count() - 1);
    EXPECT_EQ(m_window->MakeReportSource().layout, nullptr);
    ReportJob blank(
        LETTER_600DPI, [this] { return m_window->MakeReportSource(); },
        [this] { return m_window->Header(); });
    EXPECT_EQ(blank.PageCount(), 1);
    RecordingCanvas nothing;
    blank.DrawPage(nothing, 1);
    EXPECT_TRUE(nothing.Calls().empty());
}

// The report counts the table's records, which the count label shows: "Static" before any upload
// is no rows.
TEST_F(PrintTest, PowerReportCountsTheRowsTheLabelShows) {
    const ReportSource before = m_window->MakeReportSource();
    EXPECT_EQ(PowerTab()->CountLabelText(), QStringLiteral("Static"));
    EXPECT_EQ(before.layout, &PowerReportLayout());
    EXPECT_EQ(before.rowCount, 0);
    FillPowerTable(PowerTab(), 3);
    const ReportSource after = m_window->MakeReportSource();
    EXPECT_EQ(after.rowCount, 3);
    EXPECT_EQ(PowerTab()->CountLabelText(), QStringLiteral("3"));
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(after.cellText(column, 2), PowerTab()->Grid()->CellText(column, 2).toStdString());
    }
}

// Tab 0 prints the threshold report over the threshold page's grid. Runs once that page is built
// on the page kit; until then it has no grid to print from.
TEST_F(PrintTest, ThresholdTabPrintsTheThresholdReportFromItsGrid) {
    auto* page = qobject_cast<MeterPage*>(static_cast<QWidget*>(m_window->PageOf<ThresholdPage>()));
    if (page == nullptr) {
        GTEST_SKIP() << "the threshold page has no grid yet";
    }
    SelectTab(PageTabNamed("threshold"));
    const ReportSource source = m_window->MakeReportSource();
    ASSERT_EQ(source.layout, &ThresholdReportLayout());
    EXPECT_EQ(source.rowCount, 10);
    ReportJob job(
        LETTER_600DPI, [this] { return m_window->MakeReportSource(); },
        [this] { return m_window->Header(); });
    RecordingCanvas canvas;
    job.DrawPage(canvas, 1);
    EXPECT_TRUE(HasText(canvas.Calls(), "Threshold Data Report"));
    for (int row = 0; row < 10; ++row) {
        const std::string limit = page->Grid()->CellText(1, row).toStdString();
        EXPECT_TRUE(HasText(canvas.Calls(), limit + "dBm")) << row;
    }
    EXPECT_EQ(FirstColumn(canvas.Calls(), job.Frame()).size(), 10u);
}

// The page's Print button: the print dialog, which offers a PDF file also where there is no
// printer, then the whole report on the printer.
TEST_F(PrintTest, PrintButtonPrintsThePowerReport) {
    FillPowerTable(PowerTab(), 3);
    TypeHeader(QStringLiteral("ACME Fibre"), QStringLiteral("J. Smith"), QString());
    QStringList offered;
    AnswerPrintDialog(PrintAnswer::Print, {}, &offered);
    QTest::mouseClick(PowerButton(PowerControl::Print), Qt::LeftButton);

    EXPECT_TRUE(offered.contains(QStringLiteral("Print to File (PDF)")))
        << offered.join(", ").toStdString();
    ASSERT_TRUE(PdfWritten());
    EXPECT_EQ(PdfInfo(PdfPath(), "Pages"), "1");
    EXPECT_EQ(PdfInfo(PdfPath(), "Title"), "Optical Power Data Report");
    const std::string text = PdfText(PdfPath(), 1);
    for (const char* expected :
         {"Optical Power Data Report", "Company Name:ACME Fibre", "User Name:J. Smith", "REF(1310)",
          "-12.34dBm", "Burst", "LO", "Page Num:1/1"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    EXPECT_EQ(RowNumbers(text), (std::vector<std::string>{"1", "2", "3"}));
    // The main window stayed where it was.
    EXPECT_TRUE(m_window->isVisible());
}

TEST_F(PrintTest, CancelledPrintDialogPrintsNothing) {
    FillPowerTable(PowerTab(), 3);
    AnswerPrintDialog(PrintAnswer::Cancel);
    QTest::mouseClick(PowerButton(PowerControl::Print), Qt::LeftButton);
    EXPECT_FALSE(PdfWritten());
}

// Pages 2 to 2 of a three-page report: one sheet, and its footer still counts the whole job.
TEST_F(PrintTest, OnlyTheChosenPagesArePrintedEachWithTheJobsPageCount) {
    const ReportFrame frame = PrinterFrame();
    const int rows = 2 * (frame.L - 2);
    ASSERT_LE(rows, 900);
    ASSERT_EQ(ReportPageCount(frame, rows), 3);
    FillPowerTable(PowerTab(), rows);

    AnswerPrintDialog(PrintAnswer::Print, ChoosePages(2, 2));
    QTest::mouseClick(PowerButton(PowerControl::Print), Qt::LeftButton);

    ASSERT_TRUE(PdfWritten());
    EXPECT_EQ(PdfInfo(PdfPath(), "Pages"), "1");
    const std::string text = PdfText(PdfPath(), 1);
    EXPECT_NE(text.find("Page Num:2/3"), std::string::npos) << text;
    EXPECT_EQ(text.find("Optical Power Data Report"), std::string::npos) << "page 1's title";
    const std::vector<std::string> numbers = RowNumbers(text);
    ASSERT_EQ(numbers.size(), static_cast<size_t>(frame.L - 2));
    EXPECT_EQ(numbers.front(), std::to_string(frame.L - 8 + 1));

    // The range was that job's: the next dialog offers every page again.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(PdfPath())));
    AnswerPrintDialog(PrintAnswer::Print);
    QTest::mouseClick(PowerButton(PowerControl::Print), Qt::LeftButton);
    EXPECT_EQ(PdfInfo(PdfPath(), "Pages"), "3");
}

// A job the printer refuses (here a file that cannot be made where a folder is) is told, naming
// the file and what is in the way, not passed over.
TEST_F(PrintTest, APrintThatFailsIsTold) {
    FillPowerTable(PowerTab(), 3);
    const QString inTheWay = m_dir.filePath(QStringLiteral("folder.pdf"));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.pdf")));
    Settings().outputFileName = inTheWay;
    MessageAnswerer answerer;
    AnswerPrintDialog(PrintAnswer::AcceptAsIs);
    QTest::mouseClick(PowerButton(PowerControl::Print), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return !answerer.seen.empty(); }, PRINT_DIALOG_WAIT_MS));
    EXPECT_EQ(answerer.Texts(),
              std::vector<QString>{inTheWay + " could not be saved: it is a folder, not a file."});
    EXPECT_TRUE(QDir(inTheWay).isEmpty());
}

// After a job that failed, the next one starts from a sound printer that carries what the user
// chose for the failed one (two copies, last page first, grey), and prints whole.
TEST_F(PrintTest, AFailedJobLeavesTheNextOneSoundAndTheChoiceKept) {
    const ReportFrame frame = PrinterFrame();
    FillPowerTable(PowerTab(), frame.L - 8 + 5);  // two pages
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.pdf")));
    Settings().outputFileName = m_dir.filePath(QStringLiteral("folder.pdf"));
    MessageAnswerer answerer;
    AnswerPrintDialog(PrintAnswer::AcceptAsIs, [](QPrintDialog* dialog) {
        auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        auto* reverse = dialog->findChild<QCheckBox*>(QStringLiteral("reverse"));
        auto* grey = dialog->findChild<QRadioButton*>(QStringLiteral("grayscale"));
        ASSERT_TRUE(copies && reverse && grey) << "the print dialog's copies, order and colour";
        copies->setValue(2);
        reverse->setChecked(true);
        grey->click();
    });
    QTest::mouseClick(PowerButton(PowerControl::Print), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return !answerer.seen.empty(); }, PRINT_DIALOG_WAIT_MS));

    // The next time the user names a file that can be made, and changes nothing else.
    AnswerPrintDialog(PrintAnswer::Print, [this](QPrintDialog* dialog) {
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(file, nullptr) << "the print dialog's file name";
        file->setText(QString::fromStdString(PdfPath()));
    });
    QTest::mouseClick(PowerButton(PowerControl::Print), Qt::LeftButton);
    EXPECT_EQ(answerer.Texts().size(), 1u) << answerer.Texts().back().toStdString();
    ASSERT_TRUE(PdfWritten());
    ASSERT_EQ(PdfInfo(PdfPath(), "Pages"), "4");
    for (int sheet = 1; sheet <= 4; ++sheet) {
        const std::string page = sheet % 2 ? "2/2" : "1/2";
        EXPECT_NE(PdfText(PdfPath(), sheet).find("Page Num:" + page), std::string::npos) << sheet;
    }
    EXPECT_EQ(Settings().colorMode, QPrinter::GrayScale);
    EXPECT_EQ(Settings().MakePrinter()->colorMode(), QPrinter::GrayScale);
}

// A tmpfs of its own, as a full disk; unmounted however the test ends.
class SmallDisk {
  public:
    SmallDisk(const QString& path, const char* size) : m_path(path.toStdString()) {
        QDir().mkpath(path);
        const std::string options = std::string("size=") + size;
        m_mounted = ::mount("tmpfs", m_path.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (m_mounted) {
            ::umount2(m_path.c_str(), MNT_DETACH);
        }
    }
    bool Mounted() const { return m_mounted; }

  private:
    std::string m_path;
    bool m_mounted = false;
};

std::string ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Print to File on a disk that fills up part way: the file that was there is kept whole, no
// partial file is left beside it or in a new file's place, and the message names the file, the
// reason and whether the old file was kept.
TEST_F(PrintTest, PrintToFileOnAFullDiskKeepsTheOldFileAndSaysSo) {
    const QString diskPath = m_dir.filePath(QStringLiteral("disk"));
    SmallDisk disk(diskPath, "64k");
    if (!disk.Mounted()) {
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    }
    const QString report = diskPath + QStringLiteral("/report.pdf");
    FillPowerTable(PowerTab(), 3);
    Settings().outputFileName = report;
    AnswerPrintDialog(PrintAnswer::Print);
    QTest::mouseClick(PowerButton(PowerControl::Print), Qt::LeftButton);
    const std::string old = ReadBytes(report);
    ASSERT_EQ(PdfInfo(report.toStdString(), "Pages"), "1");

    // 17 pages do not fit in what is left. The dialog's question whether to replace the file is
    // answered yes (accepted as it stands).
    FillPowerTable(PowerTab(), 900);
    MessageAnswerer answerer;
    AnswerPrintDialog(PrintAnswer::AcceptAsIs);
    QTest::mouseClick(PowerButton(PowerControl::Print), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return !answerer.seen.empty(); }, PRINT_DIALOG_WAIT_MS));
    const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
    EXPECT_EQ(answerer.Texts(), std::vector<QString>{report + " could not be saved: " + full +
                                                     "; the file that was there is kept."});
    EXPECT_EQ(ReadBytes(report), old);
    EXPECT_EQ(QDir(diskPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("report.pdf")});

    // A new file there: none at all rather than a truncated one.
    const QString fresh = diskPath + QStringLiteral("/new.pdf");
    Settings().outputFileName = fresh;
    AnswerPrintDialog(PrintAnswer::Print);
    QTest::mouseClick(PowerButton(PowerControl::Print), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return answerer.seen.size() == 2; }, PRINT_DIALOG_WAIT_MS));
    EXPECT_EQ(answerer.Texts().back(), fresh + " could not be saved: " + full + ".");
    EXPECT_EQ(QDir(diskPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("report.pdf")});
}

// A range that holds no page of the report: the user is told, and no file is written.
TEST_F(PrintTest, ARangeWithoutAPageOfTheReportPrintsNothingAndSaysSo) {
    FillPowerTable(PowerTab(), 3);
    MessageAnswerer answerer;
    AnswerPrintDialog(PrintAnswer::Print, ChoosePages(2, 3));
    QTest::mouseClick(PowerButton(PowerControl::Print), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return !answerer.seen.empty(); }, PRINT_DIALOG_WAIT_MS));
    EXPECT_EQ(
        answerer.Texts(),
        std::vector<QString>{QStringLiteral(
            "Nothing was printed: the pages chosen are not in the report, which has 1 page.")});
    EXPECT_FALSE(PdfWritten());
}

// Where the printing machinery's words are read back: each word of the page within the printable
// area of the printer the job was made for.
void ExpectWordsInside(const std::string& path, int page, const QRectF& area) {
    constexpr double SLACK_PT = 0.5;
    const std::vector<PdfBox> words = PdfWords(path, page);
    ASSERT_FALSE(words.empty());
    for (const PdfBox& word : words) {
        EXPECT_GE(word.left, area.left() - SLACK_PT) << word.text;
        EXPECT_GE(word.top, area.top() - SLACK_PT) << word.text;
        EXPECT_LE(word.right, area.right() + SLACK_PT) << word.text;
        EXPECT_LE(word.bottom, area.bottom() + SLACK_PT) << word.text;
    }
}

// The threshold report from the window on the print dialog's own printer (1200 dpi, A4 less ten
// points all round): the last column on the paper, inside its printable area.
TEST_F(PrintTest, TheThresholdPrintoutKeepsItsLastColumnOnThePaper) {
    SelectTab(PageTabNamed("threshold"));
    AnswerPrintDialog(PrintAnswer::Print);
    QTest::mouseClick(
        FindControl<QPushButton>(m_window->PageOf<ThresholdPage>(), ThresholdControl::Print),
        Qt::LeftButton);
    ASSERT_TRUE(PdfWritten());
    const std::unique_ptr<QPrinter> printer = Settings().MakePrinter();
    ASSERT_EQ(printer->resolution(), 1200);
    const std::string text = PdfText(PdfPath(), 1);
    EXPECT_NE(text.find("FAIL1550"), std::string::npos) << text;
    ExpectWordsInside(PdfPath(), 1, printer->pageLayout().paintRect(QPageLayout::Point));
}

// Lines of a page with their runs of blanks made one: what a reader sees, wherever the page
// put it.
std::vector<std::string> PageLines(const std::string& pageText) {
    std::vector<std::string> lines;
    std::istringstream in(pageText);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string word;
        std::string joined;
        while (words >> word) {
            joined += (joined.empty() ? "" : " ") + word;
        }
        if (!joined.empty()) {
            lines.push_back(joined);
        }
    }
    return lines;
}

// The same table printed to a file from the window and by `lumaro-cli report` from the file the
// page saved: the same pages, each with the same lines.
TEST_F(PrintTest, TheWindowAndTheCommandLinePrintATableOnTheSamePages) {
    const ReportFrame frame = PrinterFrame();
    const int rows = 2 * (frame.L - 2) + 10;
    FillPowerTable(PowerTab(), rows);
    TypeHeader(QStringLiteral("ACME Fibre"), QStringLiteral("J. Smith"), QStringLiteral("Route 7"));
    const QString csv = m_dir.filePath(QStringLiteral("table.csv"));
    PowerTab()->SetSavePathChooser([csv](const QString&) { return csv; });
    QTest::mouseClick(PowerButton(PowerControl::Save), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(csv));

    AnswerPrintDialog(PrintAnswer::Print);
    QTest::mouseClick(PowerButton(PowerControl::Print), Qt::LeftButton);
    ASSERT_TRUE(PdfWritten());
    const QString cliPdf = m_dir.filePath(QStringLiteral("cli.pdf"));
    const ProgramRun run = RunProgram(
        QStringLiteral("lumaro-cli"),
        {QStringLiteral("report"), QStringLiteral("--csv"), csv, QStringLiteral("--pdf"), cliPdf,
         QStringLiteral("--company"), QStringLiteral("ACME Fibre"), QStringLiteral("--user"),
         QStringLiteral("J. Smith"), QStringLiteral("--note"), QStringLiteral("Route 7")});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    const std::string pages = PdfInfo(PdfPath(), "Pages");
    ASSERT_EQ(pages, std::to_string(ReportPageCount(frame, rows)));
    ASSERT_EQ(PdfInfo(cliPdf.toStdString(), "Pages"), pages);
    for (int page = 1; page <= std::stoi(pages); ++page) {
        SCOPED_TRACE(page);
        const std::vector<std::string> window = PageLines(PdfText(PdfPath(), page));
        EXPECT_FALSE(RowNumbers(PdfText(PdfPath(), page)).empty());
        EXPECT_EQ(window, PageLines(PdfText(cliPdf.toStdString(), page)));
    }
}

// The printing machinery (the print plugin and what it loads) stays out of a start-up: the
// window is shown and shot without it.
TEST(PrintMachineryTest, IsNotLoadedAtStartUp) {
    QTemporaryDir dir;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(ProgramPath(QStringLiteral("lumaro")),
                  {QStringLiteral("--demo"), QStringLiteral("--screenshot"),
                   dir.filePath(QStringLiteral("shot.png"))});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    const QString log = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_TRUE(log.contains(QStringLiteral("platforms"))) << "the plugin log is there";
    EXPECT_FALSE(log.contains(QStringLiteral("printsupport"))) << log.toStdString();
}

enum class WayOut { CloseButton, Escape, CloseBox, PrintThenCancel, PrintToFile };

struct WayOutCase {
    const char* name;
    WayOut way;
};

class PreviewWayOutTest : public PrintTest, public testing::WithParamInterface<WayOutCase> {
  protected:
    void Leave(WayOut way) {
        switch (way) {
            case WayOut::CloseButton:
                PreviewWindow()->Action(ReportPreviewWindow::CLOSE_ACTION)->trigger();
                break;
            case WayOut::Escape:
                // A key reaches the window the user looks at, once it has been activated.
                EXPECT_TRUE(QTest::qWaitForWindowActive(PreviewWindow()));
                QTest::keyClick(View(), Qt::Key_Escape);
                break;
            case WayOut::CloseBox:
                PreviewWindow()->close();
                break;
            case WayOut::PrintThenCancel:
                AnswerPrintDialog(PrintAnswer::Cancel);
                PreviewWindow()->Action(ReportPreviewWindow::PRINT_ACTION)->trigger();
                break;
            case WayOut::PrintToFile:
                AnswerPrintDialog(PrintAnswer::Print);
                PreviewWindow()->Action(ReportPreviewWindow::PRINT_ACTION)->trigger();
                break;
        }
    }
};

// Every way out of the preview ends with the main window shown again as the application's; a
// second preview is the same frame and behaves as the first did.
TEST_P(PreviewWayOutTest, EndsWithTheMainWindowShownAgain) {
    FillPowerTable(PowerTab(), 3);
    QPointer<ReportPreviewWindow> frame = PreviewWindow();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        OpenPreview();
        ExpectPreviewShown();
        EXPECT_EQ(PreviewWindow(), frame.data());
        EXPECT_EQ(View()->CurrentPage(), 1);
        EXPECT_EQ(View()->PageCount(), 1);
        Leave(GetParam().way);
        ExpectMainWindowBack();
        EXPECT_FALSE(frame.isNull()) << "the frame outlives its previews";

        const bool printed = GetParam().way == WayOut::PrintToFile;
        EXPECT_EQ(PdfWritten(), printed);
        if (printed) {
            const std::string text = PdfText(PdfPath(), 1);
            EXPECT_NE(text.find("Optical Power Data Report"), std::string::npos) << text;
            EXPECT_EQ(RowNumbers(text), (std::vector<std::string>{"1", "2", "3"}));
            // Else the dialog would ask before replacing it.
            QFile::remove(QString::fromStdString(PdfPath()));
        }
    }
}

// Every way out puts the main window back exactly where it stood, however often: a window
// shown again without a place of its own is placed anew by the window manager, which is what
// the move while it is hidden stands for here.
TEST_P(PreviewWayOutTest, TheMainWindowComesBackWhereItWas) {
    FillPowerTable(PowerTab(), 3);
    m_window->move(120, 90);
    ASSERT_TRUE(WaitFor([this] { return m_window->pos() == QPoint(120, 90); }, 2000));
    const QPoint pos = m_window->pos();
    const QRect geometry = m_window->geometry();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        OpenPreview();
        m_window->move(pos + QPoint(341 + 23 * round, 17));
        Leave(GetParam().way);
        ExpectMainWindowBack();
        SpinEvents(20);
        EXPECT_EQ(m_window->pos(), pos);
        EXPECT_EQ(m_window->geometry(), geometry);
        QFile::remove(QString::fromStdString(PdfPath()));
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, PreviewWayOutTest,
                         testing::Values(WayOutCase{"CloseButton", WayOut::CloseButton},
                                         WayOutCase{"Escape", WayOut::Escape},
                                         WayOutCase{"CloseBox", WayOut::CloseBox},
                                         WayOutCase{"PrintThenCancel", WayOut::PrintThenCancel},
                                         WayOutCase{"PrintToFile", WayOut::PrintToFile}),
                         [](const auto& info) { return std::string(info.param.name); });

// The toolbar turns the pages, shows two at a time and zooms, and the status line follows; the
// next preview starts again on page 1, fitted.
TEST_F(PrintTest, PreviewToolbarTurnsPagesShowsTwoAndZooms) {
    const ReportFrame frame = PrinterFrame();
    FillPowerTable(PowerTab(), 2 * (frame.L - 2));
    OpenPreview();
    auto* status = PreviewWindow()->findChild<QLabel*>();
    ASSERT_NE(status, nullptr);
    QAction* next = PreviewWindow()->Action(ReportPreviewWindow::NEXT_ACTION);
    QAction* prev = PreviewWindow()->Action(ReportPreviewWindow::PREV_ACTION);
    QAction* numPage = PreviewWindow()->Action(ReportPreviewWindow::NUMPAGE_ACTION);
    QAction* zoomIn = PreviewWindow()->Action(ReportPreviewWindow::ZOOM_IN_ACTION);
    QAction* zoomOut = PreviewWindow()->Action(ReportPreviewWindow::ZOOM_OUT_ACTION);

    EXPECT_EQ(status->text(), QStringLiteral("Page 1 of 3"));
    EXPECT_FALSE(prev->isEnabled());
    next->trigger();
    next->trigger();
    EXPECT_EQ(status->text(), QStringLiteral("Page 3 of 3"));
    EXPECT_FALSE(next->isEnabled());
    prev->trigger();
    prev->trigger();

    numPage->trigger();
    EXPECT_EQ(View()->PagesShown(), 2);
    EXPECT_EQ(status->text(), QStringLiteral("Pages 1-2 of 3"));
    EXPECT_EQ(numPage->text(), QStringLiteral("&One Page"));
    const QRectF left = View()->PaperRect(0);
    const QRectF right = View()->PaperRect(1);
    EXPECT_GT(right.left(), left.right());
    EXPECT_TRUE(QRectF(View()->viewport()->rect()).contains(left.united(right)));
    next->trigger();
    EXPECT_EQ(status->text(), QStringLiteral("Pages 2-3 of 3"));
    EXPECT_FALSE(next->isEnabled());

    // Zoomed in, one page fills more than the window and scrolls.
    const double fittedWidth = View()->PaperRect(0).width();
    ASSERT_TRUE(zoomIn->isEnabled());
    zoomIn->trigger();
    zoomIn->trigger();
    EXPECT_EQ(View()->Zoom(), PreviewZoom::Actual);
    EXPECT_FALSE(zoomIn->isEnabled());
    EXPECT_FALSE(numPage->isEnabled());
    EXPECT_EQ(View()->PagesShown(), 1);
    EXPECT_GT(View()->PaperRect(0).width(), fittedWidth);
    EXPECT_GT(View()->verticalScrollBar()->maximum(), 0);
    zoomOut->trigger();
    zoomOut->trigger();
    EXPECT_FALSE(zoomOut->isEnabled());
    EXPECT_EQ(View()->PagesShown(), 2);

    PreviewWindow()->Action(ReportPreviewWindow::CLOSE_ACTION)->trigger();
    OpenPreview();
    EXPECT_EQ(View()->CurrentPage(), 1);
    EXPECT_EQ(View()->Zoom(), PreviewZoom::Fit);
    EXPECT_EQ(status->text(), QStringLiteral("Pages 1-2 of 3"));
}

// Zoomed in and scrolled down, Next Page and Page Down open the next page at its top, as Prev
// Page opens the one before; the column scrolled to stays.
TEST_F(PrintTest, ZoomedInATurnedPageOpensAtItsTop) {
    const ReportFrame frame = PrinterFrame();
    FillPowerTable(PowerTab(), 2 * (frame.L - 2));
    OpenPreview();
    PreviewWindow()->Action(ReportPreviewWindow::ZOOM_IN_ACTION)->trigger();
    PreviewWindow()->Action(ReportPreviewWindow::ZOOM_IN_ACTION)->trigger();
    QScrollBar* down = View()->verticalScrollBar();
    QScrollBar* across = View()->horizontalScrollBar();
    ASSERT_GT(down->maximum(), 0);
    const int column = across->maximum() / 2;
    across->setValue(column);
    const double sheetTop = View()->PaperRect(0).top() + down->value();

    down->setValue(down->maximum());
    PreviewWindow()->Action(ReportPreviewWindow::NEXT_ACTION)->trigger();
    EXPECT_EQ(View()->CurrentPage(), 2);
    EXPECT_EQ(down->value(), 0);
    EXPECT_DOUBLE_EQ(View()->PaperRect(0).top(), sheetTop);
    EXPECT_EQ(across->value(), column);

    down->setValue(down->maximum());
    ASSERT_TRUE(QTest::qWaitForWindowActive(PreviewWindow()));
    QTest::keyClick(View(), Qt::Key_PageDown);
    EXPECT_EQ(View()->CurrentPage(), 3);
    EXPECT_EQ(down->value(), 0);

    down->setValue(down->maximum());
    QTest::keyClick(View(), Qt::Key_PageUp);
    EXPECT_EQ(View()->CurrentPage(), 2);
    EXPECT_EQ(down->value(), 0);
}

// An upload that is still running while the preview is open: the preview shows the rows as they
// arrive, as a preview opened afterwards shows them.
TEST_F(PrintTest, PreviewFollowsAnUploadThatIsRunning) {
    constexpr int RECORDS = 30;
    SimOptions options;
    options.delivery = SimDelivery::Paced;  // about 40 ms an exchange: long enough to look on
    PtyMeter meter(MeterImage::WithRecords(RECORDS), options);
    ASSERT_TRUE(meter.Start());
    m_window->SetMeterPorts(FixedSerialPorts({meter.PortPath()}));
    MessageAnswerer answerer;

    bool finished = false;
    QObject::connect(PowerTab(), &PowerPage::uploadFinished, [&] { finished = true; });
    QTest::mouseClick(PowerButton(PowerControl::Upload), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return PowerTab()->CountLabelText() == QString::number(RECORDS); },
                        UPLOAD_WAIT_MS));
    OpenPreview();
    ASSERT_TRUE(WaitFor([&] { return !PreviewOnScreen().isNull(); }, PREVIEW_REPAINT_WAIT_MS));
    const QImage early = PreviewOnScreen();
    ASSERT_TRUE(WaitFor([&] { return finished; }, UPLOAD_WAIT_MS));
    EXPECT_EQ(answerer.Texts(), std::vector<QString>{"Upload all the data successfully!"});
    EXPECT_TRUE(Host()->IsPreviewing()) << "the message box left the preview open";
    // Well past the preview's refresh after the last rows.
    SpinEvents(ReportPrintHost::PREVIEW_REFRESH_MS * 4);
    const QImage followed = PreviewOnScreen();

    // What a preview opened now, on the whole table, shows.
    PreviewWindow()->Action(ReportPreviewWindow::CLOSE_ACTION)->trigger();
    OpenPreview();
    QImage fresh;
    ASSERT_TRUE(WaitFor(
        [&] {
            fresh = PreviewOnScreen();
            return !fresh.isNull();
        },
        PREVIEW_REPAINT_WAIT_MS));
    SpinEvents(ReportPrintHost::PREVIEW_REFRESH_MS);
    fresh = PreviewOnScreen();
    EXPECT_NE(early, fresh) << "the preview was opened before the rows had arrived";
    EXPECT_EQ(followed, fresh);
}

// The application's run goes on while the preview hides its main window, also when a message
// box is closed meanwhile, and ends only when the main window is closed.
TEST(LumaroAppPreviewTest, RunOutlastsAPreview) {
    LumaroApp* app = LumaroApp::Instance();
    ASSERT_NE(app, nullptr);
    MainWindow window;
    ReportPreviewWindow* preview = window.PrintHost()->PreviewWindow();
    bool previewed = false;
    bool toldDuringPreview = false;
    bool backAfterPreview = false;
    QTimer::singleShot(100, [&] {
        window.printPreview();
        QTimer::singleShot(100, [&] {
            previewed = preview->isVisible() && !window.isVisible();
            // A page's message, as an upload's end shows it while the preview is open.
            QTimer::singleShot(50, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    box->button(QMessageBox::Ok)->click();
                }
            });
            window.Page(0)->ShowMessageBox("Upload all the data successfully!");
            QTimer::singleShot(100, [&] {
                toldDuringPreview = preview->isVisible();
                preview->close();
                QTimer::singleShot(100, [&] {
                    backAfterPreview = window.isVisible() && !preview->isVisible();
                    window.close();
                });
            });
        });
    });
    EXPECT_EQ(app->Run(window), 0);
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(toldDuringPreview);
    EXPECT_TRUE(backAfterPreview);
}

}  // namespace
