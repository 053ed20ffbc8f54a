// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether the texts a window shows fit their controls, measured with the controls' own font
// metrics: labels, buttons, group box titles, combo boxes, tabs, header sections and menu items.
// A text that does not fit is a misfit unless it is elided ("…") with the whole text in the
// control's tooltip. In the pseudo-language it also notes every text shown that did not go
// through translation.

#include <QString>
#include <QStringList>
#include <vector>

class QMenu;
class QWidget;

struct Misfit {
    QString where;  // the window and the control
    QString text;
    int needed = 0;       // pixels the text needs
    int given = 0;        // pixels the control gives it
    bool untold = false;  // elided, and the tooltip does not hold the whole text
};

struct Escape {
    QString where;
    QString text;
};

class FitCheck {
  public:
    // pseudo: the pseudo-language is in use, so untranslated texts are noted too.
    explicit FitCheck(bool pseudo) : m_pseudo(pseudo) {}

    // Texts that are data, not the program's words: what the test typed or stored, file names,
    // what the meter sent. A text made of them, numbers and units alone needs no translation.
    void AddData(const QString& text) { m_data << text; }

    // Every visible control of the window (a top-level or a widget that is shown).
    void CheckWindow(QWidget* window, const QString& name);
    // The menu's items, shown or not (it lays them out for the screen it would open on), and
    // those of its submenus.
    void CheckMenu(QMenu* menu, const QString& name);

    const std::vector<Misfit>& Misfits() const { return m_misfits; }
    const std::vector<Escape>& Escapes() const { return m_escapes; }
    // The texts elided with their whole in the tooltip: they pass, listed for a look.
    const std::vector<Misfit>& Elided() const { return m_elided; }
    // How many texts were looked at.
    int Checked() const { return m_checked; }
    // The misfits and escapes, one a line, for the test's output.
    QString Report() const;

  private:
    // Notes the text as shown by its control: a misfit when needed > given, or when it is
    // elided ("…") and its tooltip does not hold the whole text; an escape in the
    // pseudo-language.
    // words: the text is the program's, to be translated (not one the check made up); elides:
    // the control elides a text longer than its room by itself.
    void Look(const QString& where, const QString& text, int needed, int given,
              const QString& tooltip, bool words = true, bool elides = false);
    void Note(const QString& where, const QString& text);
    bool IsData(const QString& text) const;

    bool m_pseudo;
    QStringList m_data;
    std::vector<Misfit> m_misfits;
    std::vector<Misfit> m_elided;
    std::vector<Escape> m_escapes;
    int m_checked = 0;
};
