// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// In-place editing: typing or a double click opens the editor, Enter hands the text to the owner.
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "tests/grid/grid_fixture.h"

namespace {

// Drives in-place editing through simulated keys and clicks and checks what reaches the owner. A
// test switches editing on, focuses or double-clicks a cell, and then looks for the line edit that
// this opens. Return hands the text to the owner, which may change it, and the grid then signals
// the stored form; Escape closes the editor and hands over nothing. Only a visible line edit
// counts as open, so one that is hidden but not yet deleted is passed over and null means that no
// editor shows.
QLineEdit* OpenEditor(VirtualGrid& grid) {
    for (QLineEdit* editor : grid.findChildren<QLineEdit*>()) {
        if (editor->isVisible()) {
            return editor;
        }
    }
    return nullptr;
}

// The key code is Key_unknown, so the grid has just the event's text to judge by. sendEvent
// delivers at once, and the caller can look for an editor right after.
void TypeCharacter(QWidget* target, char16_t character) {
    const QString text(QChar{character});
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// As the system delivers a double click: a click, then the second press as a double click.
void DoubleClick(QWidget* viewport, const QPoint& at) {
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
}

// Changes letters visibly, so that the text as typed and the text as stored can be told apart:
// "x-1.5" becomes "X-1.5".
QString Upper(const QString& text) {
    return text.toUpper();
}

}  // namespace

TEST_F(GridTest, TypingOpensTheEditorAndEnterHandsTheTextToTheOwner) {
    grid->SetEditingEnabled(true);
    owner.normalise = &Upper;
    owner.texts[{2, 3}] = "old";
    QSignalSpy edited(grid.get(), &VirtualGrid::cellEdited);
    ASSERT_TRUE(grid->SetFocusedCell(2, 3));

    // This key goes to the grid, as no editor exists yet; the later ones go to the editor it
    // opened.
    QTest::keyClick(grid.get(), 'x');
    QLineEdit* editor = OpenEditor(*grid);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "x");  // typing replaces the old text
    EXPECT_TRUE(owner.edits.empty());
    QTest::keyClicks(editor, "-1.5");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the editor commits from a queued call

    ASSERT_EQ(owner.edits.size(), 1u);
    EXPECT_EQ(owner.edits[0].column, 2);
    EXPECT_EQ(owner.edits[0].row, 3);
    EXPECT_EQ(owner.edits[0].text, "x-1.5");  // as typed
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited[0][0].toInt(), 2);
    EXPECT_EQ(edited[0][1].toInt(), 3);
    EXPECT_EQ(edited[0][2].toString(), "X-1.5");  // as the owner stored it
    EXPECT_EQ(grid->CellText(2, 3), "X-1.5");
    EXPECT_EQ(OpenEditor(*grid), nullptr);
}

// Two ranges open the editor, U+0020 to U+007E and U+00A0 to U+00FF. The control characters
// between them, U+007F to U+009F, do not, nor does anything tried above U+00FF.
TEST_F(GridTest, OnlyPrintableCharactersFromSpaceToFFOpenTheEditor) {
    grid->SetEditingEnabled(true);
    struct Case {
        char16_t character;
        bool opens;
    };
    // Delete comes as "\x7f": no character, no editor.
    const Case cases[] = {{u' ', true},       {u'7', true},       {u'~', true},
                          {u'\u00a0', true},  {u'\u00e9', true},  {u'\u00ff', true},
                          {u'\u0100', false}, {u'\u20ac', false}, {u'\x1b', false},
                          {u'\x7f', false},   {u'\u0085', false}, {u'\u009f', false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(grid->SetFocusedCell(1, 0));
        TypeCharacter(grid.get(), c.character);
        QLineEdit* editor = OpenEditor(*grid);
        EXPECT_EQ(editor != nullptr, c.opens) << int(c.character);
        if (editor) {
            EXPECT_EQ(editor->text(), QString(QChar{c.character}));
            // Closes the editor before the next character, which must start from a grid without
            // one.
            QTest::keyClick(editor, Qt::Key_Escape);
            QApplication::processEvents();
        }
        EXPECT_EQ(OpenEditor(*grid), nullptr);
    }
    EXPECT_TRUE(owner.edits.empty());  // Escape never reports an edit
}

TEST_F(GridTest, DoubleClickEditsTheCellTextButNeverAFixedCell) {
    grid->SetEditingEnabled(true);
    // The owner's keys are column first, the model's indexes row first: {3, 2} here is index(2, 3)
    // below.
    owner.texts[{3, 2}] = "-7.00";
    const QRect cell = grid->visualRect(grid->model()->index(2, 3));
    DoubleClick(grid->viewport(), cell.center());
    QLineEdit* editor = OpenEditor(*grid);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "-7.00");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(owner.edits.empty());

    // The fixed column is a view of its own, so the double click has to go to that view's
    // viewport.
    QTableView* fixed = FixedView();
    const QRect number = fixed->visualRect(fixed->model()->index(2, 0));
    DoubleClick(fixed->viewport(), number.center());
    EXPECT_EQ(OpenEditor(*grid), nullptr);
    EXPECT_TRUE(owner.edits.empty());
    EXPECT_NE(grid->FocusedColumn(), 0);
}

// Relies on a new grid having editing off, since neither the fixture nor this test sets it.
TEST_F(GridTest, WithEditingOffNothingOpens) {
    owner.texts[{2, 1}] = "keep";
    ASSERT_TRUE(grid->SetFocusedCell(2, 1));
    QTest::keyClicks(grid.get(), "a5 ");
    EXPECT_EQ(OpenEditor(*grid), nullptr);
    QTest::keyClick(grid.get(), Qt::Key_F2);
    EXPECT_EQ(OpenEditor(*grid), nullptr);
    const QRect cell = grid->visualRect(grid->model()->index(1, 2));
    DoubleClick(grid->viewport(), cell.center());
    EXPECT_EQ(OpenEditor(*grid), nullptr);
    EXPECT_TRUE(owner.edits.empty());
    EXPECT_EQ(grid->CellText(2, 1), "keep");
    // Typing did not move the focus either.
    EXPECT_EQ(grid->FocusedColumn(), 2);
    EXPECT_EQ(grid->FocusedRow(), 1);
}
