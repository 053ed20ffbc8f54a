// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/language_menu.h"

#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>

#include "frontend/program_language.h"
#include "report/report_language.h"

// Switches the language of the window and of the reports, and offers both choices in one menu. A
// window language is installed first and saved only if that worked; the report language is then
// worked out again, as it may follow the window's, and the layout direction is set. A report
// language is saved and used at once, the empty code standing for the window's. The check marks
// are set from the installed and the saved language, not from the last click.
bool UseWindowLanguage(const QString& code) {
    if (!InstallLanguage(code)) {
        return false;
    }
    // Reports that follow the window follow it now.
    UseReportLanguage(SavedReportLanguage());
    // A language written right to left mirrors the window: the fixed layouts, the tab strip and
    // the grids follow the direction.
    const ProgramLanguage* language = FindProgramLanguage(InstalledLanguage());
    QGuiApplication::setLayoutDirection(
        language != nullptr && language->rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    return true;
}

// The empty code is resolved at the time of the call: with the window in "de", "" loads "de" while
// "fr" stays "fr". After a window switch it must be called again, and only once the new language
// is installed.
void UseReportLanguage(const QString& code) {
    const QString language = code.isEmpty() ? InstalledLanguage() : code;
    SetReportLanguage(ReportLanguage::Load(language, ProgramTranslationFile(language)));
}

LanguageMenu::LanguageMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("languageMenu"));
    menuAction()->setObjectName(QStringLiteral("languageMenuAction"));
    m_group = new QActionGroup(this);
    m_group->setExclusive(true);
    for (const ProgramLanguage& language : ProgramLanguages()) {
        const QString code = QString::fromLatin1(language.code);
        // Each language in itself, whatever the language in use: the way back from any of them.
        QAction* action = addAction(QString::fromUtf8(language.nativeName));
        action->setObjectName(QStringLiteral("language_") + code);
        action->setData(code);
        action->setCheckable(true);
        m_group->addAction(action);
        // triggered comes from a user's choice and not from setChecked, so CheckInstalled can move
        // the mark without starting another switch.
        connect(action, &QAction::triggered, this, [this, code] { Choose(code); });
    }
    addSeparator();
    m_reportMenu = addMenu(QString());
    m_reportMenu->setObjectName(QStringLiteral("reportLanguageMenu"));
    m_reportMenu->menuAction()->setObjectName(QStringLiteral("reportLanguageMenuAction"));
    m_reportGroup = new QActionGroup(this);
    m_reportGroup->setExclusive(true);
    // Given no data, so its code reads back as the empty string, the one that stands for the
    // window's language.
    m_sameAsWindow = m_reportMenu->addAction(QString());
    m_sameAsWindow->setObjectName(QStringLiteral("reportLanguage_window"));
    m_reportMenu->addSeparator();
    for (const ProgramLanguage& language : ProgramLanguages()) {
        const QString code = QString::fromLatin1(language.code);
        QAction* action = m_reportMenu->addAction(QString::fromUtf8(language.nativeName));
        action->setObjectName(QStringLiteral("reportLanguage_") + code);
        action->setData(code);
    }
    // Goes over the finished submenu, so that "Same as the window" joins the exclusive group and
    // gets its handler along with the languages.
    for (QAction* action : m_reportMenu->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        action->setCheckable(true);
        m_reportGroup->addAction(action);
        const QString code = action->data().toString();
        connect(action, &QAction::triggered, this, [this, code] { ChooseReportLanguage(code); });
    }
    // The saved or installed language may have changed elsewhere since the menu was last open.
    connect(this, &QMenu::aboutToShow, this, &LanguageMenu::CheckInstalled);
    Retranslate();
    CheckInstalled();
}

QAction* LanguageMenu::LanguageAction(const QString& code) const {
    for (QAction* action : m_group->actions()) {
        if (action->data().toString() == code) {
            return action;
        }
    }
    return nullptr;
}

QAction* LanguageMenu::ReportLanguageAction(const QString& code) const {
    for (QAction* action : m_reportGroup->actions()) {
        if (action->data().toString() == code) {
            return action;
        }
    }
    return nullptr;
}

void LanguageMenu::changeEvent(QEvent* event) {
    QMenu::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        CheckInstalled();
    }
}

void LanguageMenu::Retranslate() {
    setTitle(tr("Lan&guage"));
    //: The language the reports are printed in, when it is not the window's.
    m_reportMenu->setTitle(tr("&Report language"));
    //: Reports are printed in the window's language.
    m_sameAsWindow->setText(tr("&Same as the window"));
}

// Checking one item unchecks the others of its exclusive group. A code without an item leaves the
// marks as they were.
void LanguageMenu::CheckInstalled() {
    if (QAction* action = LanguageAction(InstalledLanguage())) {
        action->setChecked(true);
    }
    if (QAction* action = ReportLanguageAction(SavedReportLanguage())) {
        action->setChecked(true);
    }
}

void LanguageMenu::Choose(const QString& code) {
    if (!UseWindowLanguage(code)) {
        // The click has already moved the mark to the refused language; this puts it back on the
        // one still in use.
        CheckInstalled();
        const ProgramLanguage* language = FindProgramLanguage(code);
        QMessageBox::warning(
            parentWidget(), tr("Language"),
            tr("The translation into %1 is not installed: the texts stay as they are.")
                .arg(QString::fromUtf8(language != nullptr ? language->nativeName : "?")));
        return;
    }
    // Reached only after a successful switch, so a language that failed to load is not kept for
    // the next start.
    SaveWindowLanguage(code);
}

// Has no refusal as Choose has: the choice is kept even where its translation cannot be loaded.
void LanguageMenu::ChooseReportLanguage(const QString& code) {
    SaveReportLanguage(code);
    UseReportLanguage(code);
}
