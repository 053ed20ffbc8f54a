// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// LanguageMenu: "Language" in the window's right-click menu, one item per language the program
// speaks, each named in itself, the one in use checked. Choosing one switches every text at once
// and keeps the choice for the next start (frontend/program_language.h). Below them "Report
// language": "Same as the window", or a language of their own for the reports printed, previewed
// and written as PDF files (for a customer who reads another), also kept.

#include <QMenu>
#include <QString>

class QActionGroup;

// Puts the window program in that language at once: its translations, and the application's
// layout direction (right to left for Arabic). False, nothing changed, when the language's
// translation could not be loaded.
bool UseWindowLanguage(const QString& code);

// Makes the reports in that language from now on, "" for the window's; English where its
// translation could not be loaded.
void UseReportLanguage(const QString& code);

class LanguageMenu : public QMenu {
    Q_OBJECT
  public:
    explicit LanguageMenu(QWidget* parent = nullptr);

    // The item of a language, or nullptr.
    QAction* LanguageAction(const QString& code) const;
    // The item of the "Report language" submenu of a language, "" for the window's; or nullptr.
    QAction* ReportLanguageAction(const QString& code) const;
    QMenu* ReportLanguageMenu() const { return m_reportMenu; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void Retranslate();
    // The item of the language in use checked.
    void CheckInstalled();
    void Choose(const QString& code);
    void ChooseReportLanguage(const QString& code);

    QActionGroup* m_group = nullptr;
    QMenu* m_reportMenu = nullptr;
    QActionGroup* m_reportGroup = nullptr;
    QAction* m_sameAsWindow = nullptr;
};
