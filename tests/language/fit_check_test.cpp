// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fit check and the pseudo-language themselves: a control too narrow for its text is listed
// with the pixels needed and given, an elided text with its whole text in the tooltip is not, and
// a pseudo text keeps what the program fills in.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>

#include "tests/language/fit_check.h"
#include "tests/language/pseudo_translator.h"

namespace {

// Feeds fixed texts to the pseudo translator and small hand-built windows to the fit check, and
// compares the results with exact expectations. The fit tests put children of chosen size into the
// fixture's window, walk it with CheckWindow and read the findings back. Each pass uses a new
// FitCheck, so the findings of one state of the widgets never mix with those of the next. The
// constructor's flag turns on the listing of untranslated texts.
TEST(PseudoLanguage, KeepsPlaceholdersMnemonicsMarkupAndShortcuts) {
    struct Case {
        const char* source;
        const char* pseudo;
    };
    // The rows show what passes unchanged: %1, %L1 and %n, the & of a mnemonic, the pair &&, tags,
    // entities, and the shortcut after a tab, which also stays outside the brackets. The dots
    // lengthen the text with its size: "Save" gets two, "Set %1 of %n" five.
    const Case cases[] = {
        {"Save", "[Ŝàṽé··]"},
        {"&Open...", "[&Öþéñ...···]"},
        {"Set %1 of %n", "[Ŝéţ %1 öƒ %n·····]"},
        {"Fibre && Co", "[Ƒîƀŕé && Çö····]"},
        {"<b>Lumaro</b> &amp; co", "[<b>Ļûɱàŕö</b> &amp; çö·····]"},
        {"&Print\tCtrl+P", "[&Þŕîñţ··]\tCtrl+P"},
        {"%L1 dBm", "[%L1 ðƁɱ···]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const QString pseudo = PseudoTranslator::Pseudo(QString::fromUtf8(c.source));
        EXPECT_EQ(pseudo, QString::fromUtf8(c.pseudo));
        EXPECT_TRUE(PseudoTranslator::IsPseudo(pseudo));
        // The opposite case is needed too: an IsPseudo that said yes to everything would pass the
        // line above.
        EXPECT_FALSE(PseudoTranslator::IsPseudo(QString::fromUtf8(c.source)));
    }
    // What the program fills in still goes where it belongs.
    EXPECT_EQ(PseudoTranslator::Pseudo(QStringLiteral("Set %1")).arg(7),
              QString::fromUtf8("[Ŝéţ 7···]"));
}

// A new window for each test, already visible when the children are added. Qt keeps a child added
// to a visible parent hidden until it is shown itself, so the tests call show() on their own
// widgets. The window owns and deletes them.
class FitCheckTest : public testing::Test {
  protected:
    void SetUp() override {
        m_window.resize(400, 300);
        m_window.show();
    }
    QWidget m_window;
};

TEST_F(FitCheckTest, ListsATextWiderThanItsControlUnlessElidedWithItsTooltip) {
    auto* label = new QLabel(QStringLiteral("Company Name of the customer:"), &m_window);
    // Measured with the label's own font, so the test holds with whatever font the machine has;
    // the label is then made exactly five pixels too narrow.
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    label->setGeometry(10, 10, needed - 5, 20);
    auto* fits = new QLabel(QStringLiteral("Note:"), &m_window);
    fits->setGeometry(10, 40, 200, 20);
    label->show();
    fits->show();

    FitCheck clipped(false);
    clipped.CheckWindow(&m_window, QStringLiteral("w"));
    ASSERT_EQ(clipped.Misfits().size(), 1u) << clipped.Report().toStdString();
    EXPECT_EQ(clipped.Misfits()[0].text, label->text());
    EXPECT_EQ(clipped.Misfits()[0].needed, needed);
    EXPECT_EQ(clipped.Misfits()[0].given, needed - 5);
    EXPECT_TRUE(clipped.Misfits()[0].where.contains(QLatin1String("QLabel")));

    // Elided, the whole text in the tooltip: fine. Elided without it: listed as untold.
    const QString whole = label->text();
    // Cut to the width the label has, so the text now fits and only the lost remainder can be
    // reported.
    label->setText(label->fontMetrics().elidedText(whole, Qt::ElideRight, needed - 5));
    ASSERT_TRUE(label->text().endsWith(QChar(0x2026)));
    FitCheck noTooltip(false);
    noTooltip.CheckWindow(&m_window, QStringLiteral("w"));
    ASSERT_EQ(noTooltip.Misfits().size(), 1u);
    EXPECT_TRUE(noTooltip.Misfits()[0].untold);
    // Some tooltip is not enough: this one holds only the first word of the whole text, so the
    // label must stay listed.
    label->setToolTip(QStringLiteral("Company"));
    FitCheck otherTooltip(false);
    otherTooltip.CheckWindow(&m_window, QStringLiteral("w"));
    EXPECT_EQ(otherTooltip.Misfits().size(), 1u);
    label->setToolTip(whole);
    FitCheck elided(false);
    elided.CheckWindow(&m_window, QStringLiteral("w"));
    EXPECT_TRUE(elided.Misfits().empty()) << elided.Report().toStdString();
    // An empty list of misfits would also come from a pass that looked at nothing.
    EXPECT_GE(elided.Checked(), 2);
}

TEST_F(FitCheckTest, MeasuresButtonsAndHeaderSections) {
    auto* button = new QPushButton(QStringLiteral("&Upload everything"), &m_window);
    button->setGeometry(10, 10, 40, 24);
    auto* table = new QTableView(&m_window);
    // setModel takes no ownership; the model is a local that lives through both passes.
    QStandardItemModel model(1, 2);
    model.setHorizontalHeaderLabels(
        {QStringLiteral("Wavelength of the reading"), QStringLiteral("No.")});
    table->setModel(&model);
    table->setGeometry(10, 50, 300, 200);
    // One section too narrow for its caption and one with room for "No.", so the sections must be
    // judged singly.
    table->horizontalHeader()->resizeSection(0, 30);
    table->horizontalHeader()->resizeSection(1, 80);
    button->show();
    table->show();

    FitCheck check(false);
    check.CheckWindow(&m_window, QStringLiteral("w"));
    QStringList texts;
    for (const Misfit& misfit : check.Misfits()) {
        texts << misfit.text;
        EXPECT_GT(misfit.needed, misfit.given);
    }
    // The button's text is expected without its &, which is not drawn. The lists are compared
    // whole, so the order counts and "No." must be absent.
    EXPECT_EQ(texts, QStringList({QStringLiteral("Upload everything"),
                                  QStringLiteral("Wavelength of the reading")}))
        << check.Report().toStdString();

    // A header that elides its caption, the whole text as its tooltip: fine.
    table->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    // A section is no widget of its own; its tooltip comes from the model.
    model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Wavelength of the reading"),
                        Qt::ToolTipRole);
    FitCheck told(false);
    told.CheckWindow(&m_window, QStringLiteral("w"));
    ASSERT_EQ(told.Misfits().size(), 1u) << told.Report().toStdString();
    EXPECT_EQ(told.Misfits()[0].text, QStringLiteral("Upload everything"));
    // The caption is still cut at 30 pixels, so it moves to the elided texts instead of vanishing
    // from the results.
    ASSERT_EQ(told.Elided().size(), 1u);
    EXPECT_EQ(told.Elided()[0].text, QStringLiteral("Wavelength of the reading"));
}

TEST_F(FitCheckTest, InThePseudoLanguageListsTheTextsNotTranslatedButData) {
    auto* english = new QLabel(QStringLiteral("Upload"), &m_window);
    auto* translated = new QLabel(PseudoTranslator::Pseudo(QStringLiteral("Save")), &m_window);
    auto* number = new QLabel(QStringLiteral("-12.34dBm  1310nm"), &m_window);
    auto* data = new QLabel(QStringLiteral("/dev/ttyUSB0: Span 7"), &m_window);
    int y = 0;
    for (QLabel* label : {english, translated, number, data}) {
        // y grows before it is used, so the rows stand at 30, 60, 90 and 120 and do not overlap.
        label->setGeometry(0, y += 30, 300, 20);
        label->show();
    }
    FitCheck check(true);
    // The label joins both strings with ": ", so data must be recognised as parts of a text, not
    // just as the whole of it.
    check.AddData(QStringLiteral("Span 7"));
    check.AddData(QStringLiteral("/dev/ttyUSB0"));
    check.CheckWindow(&m_window, QStringLiteral("w"));
    ASSERT_EQ(check.Escapes().size(), 1u) << check.Report().toStdString();
    EXPECT_EQ(check.Escapes()[0].text, QStringLiteral("Upload"));
    // Not in the pseudo-language, nothing is listed as untranslated.
    FitCheck real(false);
    real.CheckWindow(&m_window, QStringLiteral("w"));
    EXPECT_TRUE(real.Escapes().empty());
}

}  // namespace
