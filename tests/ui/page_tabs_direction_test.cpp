// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's tab control in both directions, offscreen: the strip starts at the leading edge
// (the right one under a right-to-left direction) with the first tab there, and takes the width
// of its tabs when a tab's text changes, as a switch of language does.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/page_tabs.h"

namespace {

TEST(PageTabsDirectionTest, TheStripStartsAtTheLeadingEdgeAndFollowsItsTexts) {
    PageTabs tabs;
    tabs.resize(500, 200);
    for (const char* title : {"Threshold", "Optical Power", "Acceptance"}) {
        tabs.addTab(QString::fromLatin1(title));
    }
    tabs.show();
    QApplication::processEvents();
    TabStrip* strip = tabs.tabBar();
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft, Qt::LeftToRight}) {
        SCOPED_TRACE(direction);
        tabs.setLayoutDirection(direction);
        strip->setTabText(1, QStringLiteral("Optical Power"));
        QApplication::processEvents();
        const int narrow = strip->width();
        EXPECT_EQ(narrow, strip->sizeHint().width() + 2);
        for (const QString& text :
             {QStringLiteral("Puissance optique mesurée"), QStringLiteral("Optical Power")}) {
            strip->setTabText(1, text);
            QApplication::processEvents();
            EXPECT_EQ(strip->width(), strip->sizeHint().width() + 2) << text.toStdString();
            EXPECT_EQ(strip->width() > narrow, text != QStringLiteral("Optical Power"));
            const bool mirrored = direction == Qt::RightToLeft;
            EXPECT_EQ(strip->geometry().left(), mirrored ? tabs.width() - strip->width() : 0);
            // The first tab at the leading edge, the others after it, all inside the strip.
            const QRect first = strip->tabRect(0);
            const QRect last = strip->tabRect(2);
            EXPECT_EQ(mirrored ? first.left() > last.right() : first.right() < last.left(), true);
            EXPECT_GE(std::min(first.left(), last.left()), 0);
            EXPECT_LE(std::max(first.right(), last.right()), strip->width() - 1);
        }
    }
}

}  // namespace
