// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The threshold page on real widgets offscreen: its layout, the grid's texts and colours,
// editing through the key filter (typed, pasted, dropped), and Upload, Set and Save against the
// simulated meter.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>
#include <limits>
#include <memory>

#include "grid/grid_header.h"
#include "tests/support/test_files.h"
#include "tests/threshold/threshold_page_fixture.h"
#include "tests/threshold/written_sets.h"
#include "threshold/threshold_values.h"
#include "ui/dialog_units.h"

namespace {

const QColor CONSISTENT(192, 192, 192);
const QColor INCONSISTENT(250, 0, 111);
constexpr const char* ASK_SET = "Are you sure to set the threshold?";

// The text the grid shows for a limit the meter holds.
QString Shown(float milliwatts) {
    return QString::fromStdString(MilliwattsToDbmText(milliwatts));
}

// A limit in the meter's order (Fail, Warn, Pass per wavelength) for grid column c.
int MeterIndexOfColumn(int column) {
    const int group = (column - 1) / 3;
    const int inGroup = (column - 1) % 3;  // Pass, Warn, Fail
    return 3 * group + (2 - inGroup);
}

}  // namespace

TEST_F(ThresholdPageTest, ControlsSitAtTheirDialogUnitRectangles) {
    const DialogUnits units(MakeDialogFont("Arial", 9));
    EXPECT_EQ(page->size(), QSize(units.X(425), units.Y(215)));
    EXPECT_EQ(page->objectName(), "ThresholdPage");
    struct Expect {
        int id;
        const char* text;  // nullptr: nothing to compare
        DuRect rect;
        bool visible;
    };
    const Expect controls[] = {
        {1002, nullptr, {0, 21, 425, 191}, true},       {1004, "Upload", {0, 2, 45, 16}, true},
        {1005, "Set", {56, 2, 45, 16}, true},           {1006, "Save", {110, 2, 45, 16}, true},
        {1013, "PrintPreview", {163, 2, 61, 16}, true}, {1010, "Print", {231, 2, 45, 16}, true},
        {1015, nullptr, {303, 3, 80, 14}, false},       {1022, "", {279, 6, 142, 8}, false},
    };
    for (const Expect& e : controls) {
        QWidget* control = Control<QWidget>(ControlId(e.id));
        ASSERT_NE(control, nullptr) << e.id;
        EXPECT_EQ(control->geometry(), units.Map(e.rect)) << e.id;
        EXPECT_EQ(control->isVisible(), e.visible) << e.id;
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(button->text(), e.text);
            EXPECT_EQ(button->toolTip(), e.text);
            EXPECT_EQ(button->accessibleName(), e.text);
            EXPECT_FALSE(button->autoDefault()) << e.id;
            EXPECT_EQ(button->icon().availableSizes().value(0), QSize(32, 32)) << e.id;
        } else if (auto* label = qobject_cast<QLabel*>(control); label && e.text) {
            EXPECT_EQ(label->text(), e.text);
        }
    }

    VirtualGrid* grid = Grid();
    ASSERT_EQ(grid->ColumnCount(), 10);
    EXPECT_EQ(grid->ColumnWidth(0), 34);
    for (int column = 1; column < 10; ++column) {
        EXPECT_EQ(grid->ColumnWidth(column), 75) << column;
    }
    EXPECT_EQ(grid->RowCount(), 10);
    EXPECT_EQ(grid->RowHeight(), 30);
    EXPECT_EQ(grid->FixedColumnCount(), 1);
    EXPECT_TRUE(grid->IsEditingEnabled());
    EXPECT_EQ(grid->gridStyle(), Qt::DotLine);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectItems);
    const QStringList leaves = {"No.",       "Pass(dBm)", "Warn(dBm)", "Fail(dBm)", "Pass(dBm)",
                                "Warn(dBm)", "Fail(dBm)", "Pass(dBm)", "Warn(dBm)", "Fail(dBm)"};
    for (int column = 0; column < 10; ++column) {
        EXPECT_EQ(grid->model()->headerData(column, Qt::Horizontal).toString(), leaves[column]);
    }
    const std::vector<GridHeaderGroup> groups = grid->Header()->Groups();
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[1].caption, "ONU:1310nm");
    EXPECT_EQ(groups[2].caption, "OLT:1490nm");
    EXPECT_EQ(groups[3].caption, "VIDEO:1550nm");
}

TEST_F(ThresholdPageTest, PlaceholderLimitsOnGreyBeforeAnyUpload) {
    const char* limits[] = {"0.80", "0.70", "0.60", "0.50", "0.40", "0.30", "0.20", "0.10", "0.00"};
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(Text(0, row), QString::number(row));
        EXPECT_FALSE(Background(0, row).isValid()) << "column 0 gets no colour";
        for (int column = 1; column < 10; ++column) {
            EXPECT_EQ(Text(column, row), limits[column - 1]) << column << "," << row;
            EXPECT_EQ(Background(column, row), CONSISTENT) << column << "," << row;
        }
    }
    EXPECT_EQ(Grid()->FocusedRow(), 0);
}

// What the user types is stored as the number the text starts with and shown with two decimals.
TEST_F(ThresholdPageTest, EditsStoreTheLeadingNumber) {
    const struct {
        const char* typed;
        const char* shown;
        float stored;
    } cases[] = {
        {"-12.345", "-12.35", -12.345f}, {"5", "5.00", 5.0f},          {"-", "0.00", 0.0f},
        {"1.2.3", "1.20", 1.2f},         {"-0.001", "-0.00", -0.001f},
    };
    for (const auto& c : cases) {
        TypeIntoCell(4, 6, c.typed);
        EXPECT_EQ(Text(4, 6), c.shown) << c.typed;
        EXPECT_EQ(page->Table().Rows()[6].values[3], c.stored) << c.typed;
        EXPECT_EQ(Editor(), nullptr);
    }
    // An emptied cell stores zero: the editor opened by a double click, its text deleted.
    const QRect cell = Grid()->visualRect(Grid()->model()->index(6, 5));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), "0.40");
    QTest::keyClick(Editor(), Qt::Key_Backspace);
    QTest::keyClick(Editor(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Text(5, 6), "0.00");
    EXPECT_EQ(page->Table().Rows()[6].values[4], 0.0f);
}

TEST_F(ThresholdPageTest, OnlyANumberGetsThroughTheKeyFilter) {
    ASSERT_TRUE(Grid()->SetFocusedCell(2, 1));
    Grid()->setFocus();
    // A letter does not even open the editor.
    QTest::keyClick(Grid(), 'a');
    EXPECT_EQ(Editor(), nullptr);
    QTest::keyClick(Grid(), '1');
    ASSERT_NE(Editor(), nullptr);
    for (char key : std::string("a +-2.5x=/")) {
        QTest::keyClick(Editor(), key);
    }
    EXPECT_EQ(Editor()->text(), "1-2.5");
    QTest::keyClick(Editor(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Text(2, 1), "0.70") << "Escape keeps the old value";

    // Shift + an arrow does nothing; the arrow alone moves the focus.
    QTest::keyClick(Grid(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Grid()->FocusedColumn(), 2);
    QTest::keyClick(Grid(), Qt::Key_Right);
    EXPECT_EQ(Grid()->FocusedColumn(), 3);
}

TEST_F(ThresholdPageTest, ColoursMarkOnlyTheGroupOutOfOrder) {
    // A consistent 1310 nm group in row 2, then Warn equal to Pass.
    TypeIntoCell(1, 2, "-20");
    TypeIntoCell(2, 2, "-25");
    TypeIntoCell(3, 2, "-28");
    for (int column = 1; column <= 3; ++column) {
        EXPECT_EQ(Background(column, 2), CONSISTENT) << column;
    }
    TypeIntoCell(2, 2, "-20");
    for (int column = 1; column < 10; ++column) {
        EXPECT_EQ(Background(column, 2), column <= 3 ? INCONSISTENT : CONSISTENT) << column;
    }
    // Row 4's 1310 nm Fail above its Warn colours that group of that row alone.
    TypeIntoCell(3, 4, "0.75");
    for (int row = 0; row < 10; ++row) {
        for (int column = 1; column < 10; ++column) {
            const bool marked = (row == 2 || row == 4) && column <= 3;
            EXPECT_EQ(Background(column, row), marked ? INCONSISTENT : CONSISTENT)
                << column << "," << row;
        }
    }
}

TEST_F(ThresholdPageTest, SaveWritesTheTableAsTheGridShowsIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("thresholds.csv");
    QString proposed;
    page->SetSavePathChooser([&](const QString& name) {
        proposed = name;
        return path;
    });
    QTest::mouseClick(Control<QPushButton>(ThresholdControl::Save), Qt::LeftButton);
    EXPECT_EQ(ReadFile(path.toStdString()), ReadFile(TestData("threshold_placeholder.csv")));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(
        proposed,
        QString("Threshold data%1%2%3.csv").arg(today.year()).arg(today.month()).arg(today.day()));
}

TEST_F(ThresholdPageTest, UploadShowsTheMeterSetsAndColoursTheOneOutOfOrder) {
    StartMeter();
    const MeterImage image = MeterImage::Demo();
    MessageAnswerer answerer(ProgressSnapshot());
    RunJob(ThresholdControl::Upload);
    ASSERT_EQ(answerer.Texts(), std::vector<QString>{"Upload all the data successfully!"});
    EXPECT_EQ(answerer.seen[0].snapshot, (std::vector<int>{1, 10, 10})) << "full while it says so";
    EXPECT_FALSE(Control<QProgressBar>(ThresholdControl::Progress)->isVisible());
    EXPECT_FALSE(Control<QLabel>(ThresholdControl::Status)->isVisible());
    EXPECT_TRUE(Control<QPushButton>(ThresholdControl::Upload)->isEnabled());
    EXPECT_TRUE(Control<QPushButton>(ThresholdControl::Set)->isEnabled());
    EXPECT_FALSE(page->Link().IsOpen());

    int marked = 0;
    for (int row = 0; row < 10; ++row) {
        for (int column = 1; column < 10; ++column) {
            EXPECT_EQ(Text(column, row), Shown(image.thresholds[row][MeterIndexOfColumn(column)]))
                << column << "," << row;
            marked += Background(column, row) == INCONSISTENT ? 1 : 0;
        }
    }
    // The demo meter's one set out of order: set 4 at 1310 nm.
    EXPECT_EQ(marked, 3);
    EXPECT_EQ(Background(1, 4), INCONSISTENT);

    QTemporaryDir dir;
    const QString path = dir.filePath("thresholds.csv");
    page->SetSavePathChooser([&](const QString&) { return path; });
    QTest::mouseClick(Control<QPushButton>(ThresholdControl::Save), Qt::LeftButton);
    EXPECT_EQ(ReadFile(path.toStdString()), ReadFile(TestData("threshold_demo.csv")));
}

TEST_F(ThresholdPageTest, SetWritesTheFocusedRowAfterTheQuestion) {
    StartMeter();
    TypeIntoCell(1, 7, "-12.345");
    ASSERT_TRUE(Grid()->SetFocusedCell(3, 7));
    {
        MessageAnswerer answerer;
        RunJob(ThresholdControl::Set);
        ASSERT_EQ(answerer.Texts(),
                  (std::vector<QString>{ASK_SET, "Set No. 7 threshold successfully"}));
        EXPECT_EQ(answerer.seen[0].title, "Warning");
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Warning);
    }
    const MeterImage stored = meter->ImageSnapshot();
    for (int column = 1; column < 10; ++column) {
        EXPECT_EQ(stored.thresholds[7][MeterIndexOfColumn(column)],
                  DbmTextToMilliwatts(Text(column, 7).toStdString()))
            << column;
    }
    EXPECT_EQ(Text(1, 7), "-12.35") << "writing changes nothing in the table";
    EXPECT_FALSE(page->Link().IsOpen());

    // Cancel sends nothing.
    meter->ClearLog();
    MessageAnswerer cancel({}, QMessageBox::Cancel);
    RunJob(ThresholdControl::Set);
    EXPECT_EQ(cancel.Texts(), std::vector<QString>{ASK_SET});
    for (const MeterFrame& request : meter->RequestLog()) {
        EXPECT_NE(request[1], CMD_WRITE_THRESHOLD_SET);
    }
    EXPECT_FALSE(page->Link().IsOpen());
}

TEST_F(ThresholdPageTest, UploadAndSetNeverRunTogether) {
    StartMeter();
    MessageAnswerer answerer;
    auto* upload = Control<QPushButton>(ThresholdControl::Upload);
    auto* set = Control<QPushButton>(ThresholdControl::Set);
    bool ended = false;
    QObject::connect(page.get(), &ThresholdPage::uploadFinished, [&] { ended = true; });
    QTest::mouseClick(upload, Qt::LeftButton);
    EXPECT_FALSE(upload->isEnabled());
    EXPECT_FALSE(set->isEnabled());
    QTest::mouseClick(set, Qt::LeftButton);
    page->set();  // not even when asked directly
    EXPECT_TRUE(Control<QPushButton>(ThresholdControl::Save)->isEnabled());
    ASSERT_TRUE(WaitFor([&] { return ended; }, THRESHOLD_JOB_TIMEOUT_MS));
    EXPECT_TRUE(upload->isEnabled());
    EXPECT_TRUE(set->isEnabled());
    EXPECT_EQ(answerer.Texts(), std::vector<QString>{"Upload all the data successfully!"});
    for (const MeterFrame& request : meter->RequestLog()) {
        EXPECT_NE(request[1], CMD_WRITE_THRESHOLD_SET);
    }
}

// Closing the window while a job runs ends it at once, even inside a five-second wait for a
// silent meter, and lets go of the port.
TEST_F(ThresholdPageTest, ClosingThePageEndsAJobAtOnce) {
    for (ThresholdControl button : {ThresholdControl::Upload, ThresholdControl::Set}) {
        SimOptions options;
        options.fault = SimFault::Silent;
        options.faultAfter = 1 + 3;  // the probe and three set reads
        StartMeter(MeterImage::Demo(), options);
        MessageAnswerer answerer;  // answers Set's question
        page->show();
        QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton);
        if (button == ThresholdControl::Upload) {
            ASSERT_TRUE(WaitFor([&] { return meter->RequestLog().size() >= 5; }, 20000));
        } else {
            ASSERT_TRUE(WaitFor([&] { return !answerer.seen.empty(); }, 20000));
            SpinEvents(50);
        }
        QElapsedTimer clock;
        clock.start();
        page.reset();
        EXPECT_LT(clock.elapsed(), 2500) << "the page waited for the meter";
        const int fd = ::open(meter->PortPath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << "the port is still held";
        ::close(fd);
        meter.reset();
        page = std::make_unique<ThresholdPage>();
    }
}

// QStrings as text in test messages.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// A key press and release as the system delivers them, to the widget that has the keyboard: the
// open editor, else the grid.
void PressKey(QWidget* grid, Qt::Key key, const QString& text,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = grid;
    for (QLineEdit* editor : grid->findChildren<QLineEdit*>()) {
        if (editor->isVisible()) {
            target = editor;
        }
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
}

}  // namespace

// Delete comes with the text "\x7f". It opens no editor: an editor opened empty by it stored 0.00
// at the next commit, and Set wrote 1 mW where the cell had shown another limit.
TEST_F(ThresholdPageTest, DeleteOpensNoEditorAndSetWritesWhatTheCellShowed) {
    StartMeter();
    ASSERT_TRUE(Grid()->SetFocusedCell(3, 7));
    Grid()->setFocus();
    const QString shown = Text(3, 7);
    const float limit = page->Table().Rows()[7].values[2];
    ASSERT_EQ(shown, "0.60");

    PressKey(Grid(), Qt::Key_Delete, "\x7f");
    EXPECT_EQ(Editor(), nullptr);
    PressKey(Grid(), Qt::Key_Return, "\r");
    EXPECT_EQ(Text(3, 7), shown);
    // Delete again, then a click on another cell.
    PressKey(Grid(), Qt::Key_Delete, "\x7f");
    EXPECT_EQ(Editor(), nullptr);
    const QRect other = Grid()->visualRect(Grid()->model()->index(2, 5));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, other.center());
    QApplication::processEvents();
    EXPECT_EQ(Text(3, 7), shown);
    EXPECT_EQ(page->Table().Rows()[7].values[2], limit);

    ASSERT_TRUE(Grid()->SetFocusedCell(3, 7));
    MessageAnswerer answerer;
    RunJob(ThresholdControl::Set);
    ASSERT_EQ(answerer.Texts(),
              (std::vector<QString>{ASK_SET, "Set No. 7 threshold successfully"}));
    const MeterImage stored = meter->ImageSnapshot();
    for (int column = 1; column < 10; ++column) {
        EXPECT_EQ(stored.thresholds[7][MeterIndexOfColumn(column)],
                  DbmTextToMilliwatts(Text(column, 7).toStdString()))
            << column;
    }
    EXPECT_EQ(stored.thresholds[7][MeterIndexOfColumn(3)], DbmTextToMilliwatts("0.60"));
}

// The ways that do open the editor: a printable character starts it from that character, a
// double click from the cell's text, where Delete is an editing key again. (The key filter keeps
// F2 from the grid, as it keeps every function key.)
TEST_F(ThresholdPageTest, APrintableKeyOrADoubleClickOpensTheEditor) {
    ASSERT_TRUE(Grid()->SetFocusedCell(2, 3));
    Grid()->setFocus();
    PressKey(Grid(), Qt::Key_7, "7");
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), "7");
    PressKey(Grid(), Qt::Key_Escape, "\x1b");
    EXPECT_EQ(Editor(), nullptr);
    PressKey(Grid(), Qt::Key_F2, "");
    EXPECT_EQ(Editor(), nullptr);

    const QRect cell = Grid()->visualRect(Grid()->model()->index(3, 2));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), "0.70");
    Editor()->setCursorPosition(0);
    PressKey(Grid(), Qt::Key_Delete, "\x7f");
    EXPECT_EQ(Editor()->text(), ".70");
    PressKey(Grid(), Qt::Key_Delete, "\x7f");
    PressKey(Grid(), Qt::Key_Return, "\r");
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Text(2, 3), "70.00");
}

namespace {

// The ways text reaches a limit's editor other than by typing it.
enum class PastePath { ShiftInsert, ControlV, ContextMenu, Drop, InputMethod };

const char* NameOf(PastePath path) {
    switch (path) {
        case PastePath::ShiftInsert:
            return "Shift+Insert";
        case PastePath::ControlV:
            return "Ctrl+V";
        case PastePath::ContextMenu:
            return "context menu Paste";
        case PastePath::Drop:
            return "drop";
        case PastePath::InputMethod:
            return "input method";
    }
    return "";
}

// Triggers Paste in the editor's own context menu, opened as a right click opens it.
void PasteFromContextMenu(QLineEdit* editor) {
    // Shared with the menu's handler, which may outlive this call when the wait gives up first.
    const auto pasted = std::make_shared<bool>(false);
    WhenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
              [pasted](QWidget* menu) {
                  for (QAction* action : menu->actions()) {
                      if (action->text().remove('&').startsWith("Paste")) {
                          action->trigger();
                          *pasted = true;
                      }
                  }
                  menu->close();
              });
    const QPoint at = editor->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, editor->mapToGlobal(at));
    QApplication::sendEvent(editor, &event);
    EXPECT_TRUE(WaitFor([&] { return *pasted; }, 10000)) << "no Paste in the context menu";
}

// Puts text into the open editor (cursor at its end) by one path.
void Paste(QLineEdit* editor, PastePath path, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    switch (path) {
        case PastePath::ShiftInsert:
        case PastePath::ControlV: {
            const bool shift = path == PastePath::ShiftInsert;
            const Qt::Key key = shift ? Qt::Key_Insert : Qt::Key_V;
            const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::ControlModifier;
            const QString typed = shift ? QString() : QString("\x16");
            QKeyEvent shortcut(QEvent::ShortcutOverride, key, modifiers, typed);
            QApplication::sendEvent(editor, &shortcut);
            QKeyEvent press(QEvent::KeyPress, key, modifiers, typed);
            QApplication::sendEvent(editor, &press);
            QKeyEvent release(QEvent::KeyRelease, key, modifiers, typed);
            QApplication::sendEvent(editor, &release);
            break;
        }
        case PastePath::ContextMenu:
            PasteFromContextMenu(editor);
            break;
        case PastePath::Drop: {
            QMimeData data;
            data.setText(text);
            const QPointF end(editor->width() - 2, editor->height() / 2.0);
            QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(editor, &enter);
            QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(editor, &drop);
            break;
        }
        case PastePath::InputMethod: {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(editor, &commit);
            break;
        }
    }
    QApplication::processEvents();
}

struct PasteCase {
    const char* pasted;
    const char* kept;  // what of it the key filter lets one type
};

const PasteCase PASTE_CASES[] = {
    {"abc", ""},    {"nan", ""},    {"inf", ""},    {"1e39", "139"}, {" -12.5 dBm", "-12.5"},
    {"0x1F", "01"}, {"+7,5", "75"}, {"\t3\n", "3"},
};

}  // namespace

// Pasted, dropped or composed text goes through the key filter as typed text does: a limit
// never gets letters ("nan", "1e39" became NaN and +inf and were written to the meter). Ctrl+V is
// a key the filter keeps from the editor altogether.
TEST_F(ThresholdPageTest, PastedTextGoesThroughTheKeyFilter) {
    const PastePath paths[] = {PastePath::ShiftInsert, PastePath::ControlV, PastePath::ContextMenu,
                               PastePath::Drop, PastePath::InputMethod};
    for (PastePath path : paths) {
        for (const PasteCase& c : PASTE_CASES) {
            SCOPED_TRACE(std::string(NameOf(path)) + " of \"" + c.pasted + "\"");
            ASSERT_TRUE(Grid()->SetFocusedCell(4, 2));
            Grid()->setFocus();
            PressKey(Grid(), Qt::Key_5, "5");
            QLineEdit* editor = Editor();
            ASSERT_NE(editor, nullptr);
            ASSERT_EQ(editor->text(), "5");
            Paste(editor, path, QString::fromUtf8(c.pasted));
            const QString expected =
                path == PastePath::ControlV ? QString("5") : "5" + QString::fromUtf8(c.kept);
            EXPECT_EQ(editor->text(), expected);
            PressKey(Grid(), Qt::Key_Escape, "\x1b");
            ASSERT_EQ(Editor(), nullptr);
        }
    }
    EXPECT_EQ(Text(4, 2), "0.50") << "Escape kept the limit";

    // Committed, the limit is what the editor showed.
    ASSERT_TRUE(Grid()->SetFocusedCell(4, 2));
    PressKey(Grid(), Qt::Key_Minus, "-");
    Paste(Editor(), PastePath::ShiftInsert, "1e39");
    PressKey(Grid(), Qt::Key_Return, "\r");
    EXPECT_EQ(Text(4, 2), "-139.00");
    EXPECT_EQ(page->Table().Rows()[2].values[3], -139.0f);
}

// A paste replaces the selection, and a paste with nothing one could type leaves the text as it
// was. The text the editor opens with is the cell's, whatever it holds.
TEST_F(ThresholdPageTest, PasteOverASelectionKeepsOnlyWhatOneCouldType) {
    ThresholdRows rows = page->Table().Rows();
    rows[5].values[0] = std::numeric_limits<float>::quiet_NaN();
    page->ReplaceRows(rows);
    ASSERT_EQ(Text(1, 5), "nan");
    const QRect cell = Grid()->visualRect(Grid()->model()->index(5, 1));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QString("nan"));
    EXPECT_EQ(editor->selectedText(), QString("nan"));

    Paste(editor, PastePath::ShiftInsert, "abc");
    EXPECT_EQ(editor->text(), QString("nan")) << "nothing pasted";
    editor->selectAll();
    Paste(editor, PastePath::ShiftInsert, "nan-4.5");
    EXPECT_EQ(editor->text(), QString("-4.5"));
    editor->setSelection(1, 1);
    Paste(editor, PastePath::ContextMenu, "e9");
    EXPECT_EQ(editor->text(), QString("-9.5"));
    PressKey(Grid(), Qt::Key_Return, "\r");
    EXPECT_EQ(Text(1, 5), QString("-9.50"));
}

// The X11 selection, pasted by a middle click, where the platform has one.
TEST_F(ThresholdPageTest, MiddleClickPasteGoesThroughTheKeyFilter) {
    if (!QGuiApplication::clipboard()->supportsSelection()) {
        GTEST_SKIP() << "the platform " << QGuiApplication::platformName().toStdString()
                     << " has no selection";
    }
    for (const PasteCase& c : PASTE_CASES) {
        SCOPED_TRACE(c.pasted);
        ASSERT_TRUE(Grid()->SetFocusedCell(4, 2));
        Grid()->setFocus();
        PressKey(Grid(), Qt::Key_5, "5");
        QLineEdit* editor = Editor();
        ASSERT_NE(editor, nullptr);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted), QClipboard::Selection);
        QTest::mouseClick(editor, Qt::MiddleButton, {}, editor->rect().center());
        QApplication::processEvents();
        EXPECT_EQ(editor->text(), "5" + QString::fromUtf8(c.kept));
        PressKey(Grid(), Qt::Key_Escape, "\x1b");
        ASSERT_EQ(Editor(), nullptr);
    }
}

namespace {

constexpr const char* ASK_SET_ALL = "Are you sure to set all ten thresholds?";

QAction* SetAllAction(ThresholdPage& page) {
    for (QAction* action : page.actions()) {
        if (action->objectName() == ThresholdPage::SET_ALL_ACTION) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace

// Set all: Ctrl+Shift+S on the grid (through the key filter) asks, then writes the ten rows as
// shown, the progress bar counting to ten, while Upload and Set wait.
TEST_F(ThresholdPageTest, SetAllWritesTheTenRowsAsShown) {
    StartMeter(OtherLimits());
    QAction* setAll = SetAllAction(*page);
    ASSERT_NE(setAll, nullptr);
    EXPECT_EQ(setAll->text(), "Set all ten...");
    EXPECT_EQ(setAll->shortcut(), QKeySequence("Ctrl+Shift+S"));
    TypeIntoCell(2, 8, "-3.5");
    bool ended = false;
    ThresholdSetsOutcome outcome;
    QObject::connect(page.get(), &ThresholdPage::setAllFinished, [&](const auto& o) {
        outcome = o;
        ended = true;
    });
    std::vector<int> uploadEnabledWhileAsked;
    {
        MessageAnswerer answerer([this] {
            return std::vector<int>{
                Control<QPushButton>(ThresholdControl::Upload)->isEnabled() ? 1 : 0,
                Control<QPushButton>(ThresholdControl::Set)->isEnabled() ? 1 : 0};
        });
        Grid()->setFocus();
        QTest::keyClick(Grid(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(page->IsJobRunning()) << "the shortcut got through the key filter";
        EXPECT_FALSE(Control<QPushButton>(ThresholdControl::Upload)->isEnabled());
        page->upload();  // not while Set all runs
        page->set();
        ASSERT_TRUE(WaitFor([&] { return ended; }, THRESHOLD_JOB_TIMEOUT_MS));
        ASSERT_EQ(answerer.Texts(),
                  (std::vector<QString>{ASK_SET_ALL, "Sets 0 to 9 were written and confirmed."}));
        EXPECT_EQ(answerer.seen[0].title, "Warning");
        EXPECT_EQ(answerer.seen[0].snapshot, (std::vector<int>{0, 0}));
    }
    EXPECT_EQ(outcome.result, ThresholdSetResult::Success);
    EXPECT_EQ(WrittenSets(meter->RequestLog()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const MeterImage stored = meter->ImageSnapshot();
    for (int row = 0; row < 10; ++row) {
        for (int column = 1; column < 10; ++column) {
            EXPECT_EQ(stored.thresholds[row][MeterIndexOfColumn(column)],
                      DbmTextToMilliwatts(Text(column, row).toStdString()))
                << row << "," << column;
        }
    }
    EXPECT_EQ(stored.thresholds[8][MeterIndexOfColumn(2)], DbmTextToMilliwatts("-3.50"));
    EXPECT_TRUE(Control<QPushButton>(ThresholdControl::Upload)->isEnabled());
    EXPECT_TRUE(setAll->isEnabled());
    EXPECT_FALSE(Control<QProgressBar>(ThresholdControl::Progress)->isVisible());
}

// Cancel sends nothing; a set the meter cannot hold sends nothing and is named; a meter
// unplugged after set 3 stops the job, which says what was written.
TEST_F(ThresholdPageTest, SetAllRefusedCancelledOrCutShort) {
    struct Case {
        const char* name;
        QMessageBox::StandardButton answer;
        const char* cellText;  // typed into set 6, 1550 nm Warn ("" for none)
        SimFault fault;
        int faultAfter;
        std::vector<QString> texts;
        std::vector<int> written;
    };
    const Case cases[] = {
        {"cancel", QMessageBox::Cancel, "", SimFault::None, 0, {ASK_SET_ALL}, {}},
        {"refused",
         QMessageBox::Ok,
         "385.32",
         SimFault::None,
         0,
         {"Set No. 6, 1550nm Warn: the limit \"385.32\" is beyond what the meter can hold. Nothing "
          "was written."},
         {}},
        {"unplugged",
         QMessageBox::Ok,
         "",
         SimFault::UnplugAfter,
         1 + 4,
         {ASK_SET_ALL,
          "Please check the USB connection or the meter!\nSets 0 to 3 were written and "
          "confirmed; sets 4 to 9 were not sent."},
         {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page = std::make_unique<ThresholdPage>();
        page->show();
        SimOptions options;
        options.fault = c.fault;
        options.faultAfter = c.faultAfter;
        StartMeter(OtherLimits(), options);
        if (*c.cellText) {
            TypeIntoCell(8, 6, c.cellText);
        }
        bool ended = false;
        QObject::connect(page.get(), &ThresholdPage::setAllFinished, [&] { ended = true; });
        MessageAnswerer answerer({}, c.answer);
        SetAllAction(*page)->trigger();
        ASSERT_TRUE(WaitFor([&] { return ended; }, THRESHOLD_JOB_TIMEOUT_MS));
        std::vector<QString> texts = answerer.Texts();
        // The frame after an unplug may or may not have gone out before the line failed.
        for (QString& text : texts) {
            text.replace("set 4 was sent but not confirmed; sets 5 to 9", "sets 4 to 9");
        }
        EXPECT_EQ(texts, c.texts);
        std::vector<int> written = WrittenSets(meter->RequestLog());
        if (written.size() == 5) {
            written.pop_back();
        }
        EXPECT_EQ(written, c.written);
        if (c.fault == SimFault::None) {
            EXPECT_TRUE(WrittenSets(meter->RequestLog()).empty());
            EXPECT_TRUE(meter->RequestLog().empty()) << "not even the probe";
        }
        EXPECT_FALSE(page->Link().IsOpen());
    }
}

// A cell still being edited when Set all (its shortcut, typed in the editor) or Set is asked for
// is committed first, as Enter commits it: the frame carries what the cell shows. A text the
// editor's check refuses stays in the editor, and nothing is sent.
TEST_F(ThresholdPageTest, AnOpenEditorIsCommittedBeforeAWrite) {
    StartMeter();
    // Types into a cell and leaves its editor open.
    auto typeWithoutEnter = [this](int column, int row, const QString& keys) {
        ASSERT_TRUE(Grid()->SetFocusedCell(column, row));
        Grid()->setFocus();
        for (QChar key : keys) {
            QWidget* target = Editor() ? static_cast<QWidget*>(Editor()) : Grid();
            QTest::keyClick(target, key.toLatin1());
        }
        ASSERT_NE(Editor(), nullptr);
        EXPECT_EQ(Editor()->text(), keys);
    };
    bool ended = false;
    QObject::connect(page.get(), &ThresholdPage::setAllFinished, [&] { ended = true; });
    QObject::connect(page.get(), &ThresholdPage::setFinished, [&] { ended = true; });

    typeWithoutEnter(1, 2, "-7");  // set 2, 1310 nm Pass
    {
        MessageAnswerer answerer;
        QTest::keyClick(Editor(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(WaitFor([&] { return ended; }, THRESHOLD_JOB_TIMEOUT_MS));
        EXPECT_EQ(answerer.Texts(),
                  (std::vector<QString>{ASK_SET_ALL, "Sets 0 to 9 were written and confirmed."}));
    }
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Text(1, 2), "-7.00");
    EXPECT_EQ(meter->ImageSnapshot().thresholds[2][MeterIndexOfColumn(1)],
              DbmTextToMilliwatts("-7.00"));

    // Set, as its button's click calls it, with the editor still holding the focus.
    ended = false;
    typeWithoutEnter(4, 5, "-11");  // set 5, 1490 nm Pass
    {
        MessageAnswerer answerer;
        page->set();
        ASSERT_TRUE(WaitFor([&] { return ended; }, THRESHOLD_JOB_TIMEOUT_MS));
        EXPECT_EQ(answerer.Texts(),
                  (std::vector<QString>{ASK_SET, "Set No. 5 threshold successfully"}));
    }
    EXPECT_EQ(Text(4, 5), "-11.00");
    EXPECT_EQ(meter->ImageSnapshot().thresholds[5][MeterIndexOfColumn(4)],
              DbmTextToMilliwatts("-11.00"));

    // An editor whose check refuses its text: neither Set all nor Set starts.
    typeWithoutEnter(7, 4, "-3");
    Editor()->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]+"), Editor()));
    meter->ClearLog();
    MessageAnswerer none;
    QTest::keyClick(Editor(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(page->IsJobRunning());
    page->set();
    EXPECT_FALSE(page->IsJobRunning());
    QApplication::processEvents();
    EXPECT_TRUE(none.Texts().empty());
    ASSERT_NE(Editor(), nullptr) << "the refused text stays in its editor";
    EXPECT_EQ(Editor()->text(), "-3");
    EXPECT_TRUE(meter->RequestLog().empty());
    QTest::keyClick(Editor(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr);
}

// A page closed while a cell editor is open ends cleanly: the editor, closed with the grid, finds
// no page to hand its text to (it used to ask the half-destroyed page for the cell's text).
TEST_F(ThresholdPageTest, APageClosedWithAnOpenEditorEndsCleanly) {
    for (const bool withMenu : {false, true}) {
        SCOPED_TRACE(withMenu ? "with the editor's menu open" : "editor only");
        page = std::make_unique<ThresholdPage>();
        page->show();
        ASSERT_TRUE(Grid()->SetFocusedCell(1, 2));
        Grid()->setFocus();
        QTest::keyClick(Grid(), '-');
        ASSERT_NE(Editor(), nullptr);
        QTest::keyClick(Editor(), '7');
        QPointer<QWidget> editor = Editor();
        if (withMenu) {
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                   editor->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(editor, &menu);
            QApplication::processEvents();
            ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        }
        page.reset();
        QApplication::processEvents();
        EXPECT_TRUE(editor.isNull()) << "the editor went with its page";
    }
}

// Set in the window is confirmed only by a whole reply that starts AA 07: whatever else the meter
// sends back, the set is not reported as written.
TEST_F(ThresholdPageTest, SetIsConfirmedOnlyByAnAa07Reply) {
    for (const WriteReplyCase& c : WRITE_REPLY_CASES) {
        SCOPED_TRACE(c.name);
        page = std::make_unique<ThresholdPage>();
        page->show();
        SimOptions options;
        options.fault = c.fault;
        options.faultAfter = 1;  // the probe is answered
        StartMeter(MeterImage::Demo(), options);
        ASSERT_TRUE(Grid()->SetFocusedCell(1, 3));
        MessageAnswerer answerer;
        RunJob(ThresholdControl::Set);
        EXPECT_EQ(answerer.Texts(),
                  (std::vector<QString>{ASK_SET, c.fault == SimFault::None
                                                     ? "Set No. 3 threshold successfully"
                                                     : "Please check the USB connection or the "
                                                       "meter!"}));
        EXPECT_EQ(WrittenSets(meter->RequestLog()), std::vector<int>{3});
        EXPECT_FALSE(page->Link().IsOpen());
    }
}

// A meter unplugged mid-upload and plugged back in on another port is found by the next Upload
// of the same page: the dead link was closed, so the ports are probed again.
TEST_F(ThresholdPageTest, UploadAfterAnUnplugLooksForTheMeterAgain) {
    SimOptions options;
    options.fault = SimFault::UnplugAfter;
    options.faultAfter = 1 + 3;
    StartMeter(MeterImage::Demo(), options);
    auto ports = std::make_shared<std::vector<std::string>>(1, meter->PortPath());
    page->SetMeterPorts([ports] { return *ports; });
    {
        MessageAnswerer answerer;
        RunJob(ThresholdControl::Upload);
        EXPECT_EQ(answerer.Texts(),
                  std::vector<QString>{"Please check the USB connection or the meter!"});
    }
    EXPECT_FALSE(page->Link().IsOpen()) << "the link of a device that has gone is closed";

    PtyMeter replugged(MeterImage::Demo());
    ASSERT_TRUE(replugged.Start());
    ports->push_back(replugged.PortPath());
    MessageAnswerer answerer;
    RunJob(ThresholdControl::Upload);
    EXPECT_EQ(answerer.Texts(), std::vector<QString>{"Upload all the data successfully!"});
    EXPECT_FALSE(replugged.RequestLog().empty());
    EXPECT_EQ(Text(1, 0).toStdString(), MilliwattsToDbmText(MeterImage::Demo().thresholds[0][2]));
    page.reset();
    replugged.Stop();
}

// The status line is one short line of fixed width: a text that does not fit is elided with "…"
// and is whole in the tool tip; one that fits is shown as it is.
TEST_F(ThresholdPageTest, ALongStatusIsElidedAndWholeInItsToolTip) {
    auto* status = Control<QLabel>(ThresholdControl::Status);
    const QString longText = QString::fromLatin1(STATUS_THRESHOLD_STOPPED) +
                             QStringLiteral(", and this text runs on well past the window's edge");
    struct Case {
        QString text;
        bool elided;
    };
    const Case cases[] = {{QStringLiteral("Writing set 3..."), false}, {longText, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        page->SetStatusText(c.text.toStdString());
        page->ShowStatusLine(true);
        EXPECT_TRUE(status->isVisible());
        EXPECT_LE(status->fontMetrics().horizontalAdvance(status->text()),
                  status->contentsRect().width());
        if (c.elided) {
            ASSERT_TRUE(status->text().endsWith(QChar(0x2026))) << status->text().toStdString();
            EXPECT_TRUE(c.text.startsWith(status->text().chopped(1)));
        } else {
            EXPECT_EQ(status->text(), c.text);
        }
        EXPECT_EQ(status->toolTip(), c.text);
    }
}

// Set all's "Writing set N..." never sits under its progress bar: while the bar is shown the
// status line is hidden, and the bar's tool tip tells the set being written.
TEST_F(ThresholdPageTest, SetAllNeverShowsItsStatusUnderTheProgressBar) {
    SimOptions paced;
    paced.delivery = SimDelivery::Paced;
    StartMeter(MeterImage::Demo(), paced);
    auto* status = Control<QLabel>(ThresholdControl::Status);
    auto* progress = Control<QProgressBar>(ThresholdControl::Progress);
    bool ended = false;
    QObject::connect(page.get(), &ThresholdPage::setAllFinished, [&] { ended = true; });
    int barShown = 0;
    int bothShown = 0;
    QStringList tips;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (progress->isVisible()) {
            ++barShown;
            bothShown += status->isVisible() ? 1 : 0;
            if (!tips.contains(progress->toolTip())) {
                tips << progress->toolTip();
            }
        }
    });
    watch.start(1);
    MessageAnswerer answerer;
    SetAllAction(*page)->trigger();
    ASSERT_TRUE(WaitFor([&] { return ended; }, THRESHOLD_JOB_TIMEOUT_MS));
    watch.stop();
    ASSERT_EQ(answerer.Texts(),
              (std::vector<QString>{ASK_SET_ALL, "Sets 0 to 9 were written and confirmed."}));
    EXPECT_GT(barShown, 0);
    EXPECT_EQ(bothShown, 0) << "of " << barShown << " looks while the bar was shown";
    EXPECT_TRUE(tips.contains(QStringLiteral("Writing set 9..."))) << tips.join('|').toStdString();
    EXPECT_FALSE(progress->isVisible());
    EXPECT_FALSE(status->isVisible());
}

// The cell editor's own menu shows no shortcut that the key filter keeps from the editor (Ctrl+V,
// Ctrl+A, ...); its entries stay (Paste from it goes through the filter, as tested above).
TEST_F(ThresholdPageTest, TheEditorsMenuShowsNoShortcutTheFilterHoldsBack) {
    QGuiApplication::styleHints()->setShowShortcutsInContextMenus(true);
    ASSERT_TRUE(Grid()->SetFocusedCell(2, 3));
    Grid()->setFocus();
    PressKey(Grid(), Qt::Key_7, "7");
    QLineEdit* editor = Editor();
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
    for (const char* entry : {"&Paste", "Select All", "&Copy"}) {
        EXPECT_TRUE(entries.contains(QString::fromLatin1(entry)))
            << entries.join('|').toStdString();
    }
    for (const QString& entry : entries) {
        EXPECT_FALSE(entry.contains('\t')) << entry.toStdString();
    }
    PressKey(Grid(), Qt::Key_Escape, "\x1b");
    EXPECT_EQ(Editor(), nullptr);
}
