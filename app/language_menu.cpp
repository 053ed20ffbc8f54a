// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/language_menu.h"

#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>

#include "frontend/program_language.h"

bool UseWindowLanguage(const QString& code) {
    if (!InstallLanguage(code)) {
        return false;
    }
    // The pages' fixed layout and their grids are placed from the left edge and do not mirror
    // yet: mirrored, a grid loses its group captions and shows its number column twice. Until
    // they do, every language is laid out left to right (Arabic text still runs right to left
    // within its lines).
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    return true;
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
        connect(action, &QAction::triggered, this, [this, code] { Choose(code); });
    }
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

void LanguageMenu::changeEvent(QEvent* event) {
    QMenu::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        CheckInstalled();
    }
}

void LanguageMenu::Retranslate() {
    setTitle(tr("Lan&guage"));
}

void LanguageMenu::CheckInstalled() {
    if (QAction* action = LanguageAction(InstalledLanguage())) {
        action->setChecked(true);
    }
}

void LanguageMenu::Choose(const QString& code) {
    if (!UseWindowLanguage(code)) {
        CheckInstalled();
        const ProgramLanguage* language = FindProgramLanguage(code);
        QMessageBox::warning(
            parentWidget(), tr("Language"),
            tr("The translation into %1 is not installed: the texts stay as they are.")
                .arg(QString::fromUtf8(language != nullptr ? language->nativeName : "?")));
        return;
    }
    SaveWindowLanguage(code);
}
