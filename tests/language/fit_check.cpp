// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/language/fit_check.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "app/page_tabs.h"
#include "grid/grid_header.h"
#include "tests/language/pseudo_translator.h"

namespace {

// A grid header's caption is drawn centred in its section less this margin on either side.
constexpr int GRID_CAPTION_MARGIN = 4;
// Between a push button's icon and its text.
constexpr int BUTTON_ICON_SPACING = 4;
// This is the single ellipsis character, so three typed full stops don't count as an elision. Look
// uses it both to detect a cut text and to split it into the pieces that were kept.
constexpr QChar ELLIPSIS(0x2026);

// Builds the place of a control as "window › Class#name". The " › " separator matters beyond
// looks: Control drops everything up to the first one, so the step's name has to come before it.
QString Place(QWidget* control, const QString& window) {
    QString where =
        window + QStringLiteral(" › ") + QLatin1String(control->metaObject()->className());
    // Object names that start with "qt_" are set by Qt on its internal widgets, so the class name
    // alone stands for those.
    if (!control->objectName().isEmpty() &&
        !control->objectName().startsWith(QLatin1String("qt_"))) {
        where += QLatin1Char('#') + control->objectName();
    }
    return where;
}

// The text as shown, without the & of a mnemonic.
QString Shown(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after an & is copied without being tested itself, which turns a doubled &&
        // into one literal &. "Save && &Quit" becomes "Save & Quit", and a lone & at the very end
        // stays.
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

// The width the text takes on one line, as the program measures it; a text of several lines, its
// widest.
int TextWidth(const QFontMetrics& fm, const QString& text, bool mnemonic) {
    // horizontalAdvance would measure a line break as one more character on a single line, so a
    // text of several lines goes through size(), which lays the lines out and gives the widest.
    if (text.contains(u'\n')) {
        return fm.size(mnemonic ? Qt::TextShowMnemonic : 0, text).width();
    }
    return fm.horizontalAdvance(mnemonic ? Shown(text) : text);
}

// The control as the check names it, without the step it was seen in: the same control seen
// again is not listed again.
QString Control(const QString& where) {
    // Takes the part after the first separator: "main › QLabel#status" gives "QLabel#status". With
    // the tooltip suffix removed as well, a text that appears both on a control and in its tooltip
    // counts as one place.
    QString control = where.section(QStringLiteral(" › "), 1);
    control.remove(QStringLiteral(" › tooltip"));
    return control;
}

// Qt shows tooltips in a private top-level widget class with no public header, so it can only be
// found by its class name.
QWidget* ShownTip() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// The tooltip the widget shows when the mouse rests at pos, "" for none.
QString ToolTipAt(QWidget* widget, const QPoint& pos) {
    // A tip left open by an earlier question would be mistaken for this widget's answer, so it is
    // hidden before the event is sent.
    if (QWidget* tip = ShownTip()) {
        tip->hide();
    }
    QHelpEvent help(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    // sendEvent delivers the event before it returns, so a tip shown by the handler is already
    // there for the next lookup. The event can live on the stack for the same reason.
    QApplication::sendEvent(widget, &help);
    QString text;
    if (QWidget* tip = ShownTip()) {
        // The text is read while the tip is still visible, because QToolTip::text() is empty once
        // no tip is shown.
        text = QToolTip::text();
        tip->hide();
    }
    return text;
}

// Rounds up to whole pixels but forgives a hundredth, so layout noise doesn't cost a pixel:
// 120.004 gives 120, while 120.5 gives 121.
int Ceil(qreal value) {
    return static_cast<int>(std::ceil(value - 0.01));
}

}  // namespace

// Records a text that reached the screen without translation. It does nothing outside the
// pseudo-language, and it passes over blank texts, texts already in the pseudo-language and texts
// that IsData accepts.
void FitCheck::Note(const QString& where, const QString& text) {
    if (!m_pseudo || text.trimmed().isEmpty() || PseudoTranslator::IsPseudo(text) || IsData(text)) {
        return;
    }
    // The same text on the same control is kept once, even when it is seen again in a later step
    // under another window name.
    for (const Escape& escape : m_escapes) {
        if (escape.text == text && Control(escape.where) == Control(where)) {
            return;
        }
    }
    m_escapes.push_back({where, text});
}

bool FitCheck::IsData(const QString& text) const {
    QString rest = text;
    // Data texts are removed in the order they were added, wherever they occur. If "run" is added
    // before "run1.csv", the longer one is already broken up to "1.csv" when its turn comes, and
    // its letters make the text count as words.
    for (const QString& data : m_data) {
        rest.remove(data);
    }
    // The lookarounds accept a unit only when no Latin letter touches it: "12dBm" loses its unit,
    // but the CW in "CWDM" stays and counts as letters. The expression is static so that it is
    // compiled once.
    static const QRegularExpression units(
        QStringLiteral("(?<![A-Za-z])(dBm|dB|nm|mW|µW|uW|CW|Burst|Lumaro)(?![A-Za-z])"));
    rest.remove(units);
    for (const QChar c : rest) {
        if (c.isLetter()) {
            return false;
        }
    }
    return true;
}

// Sorts one measured text into misfit, elided but told, or fitting, and then passes it to Note.
// Sizes are pixels along whichever direction the caller measured, so a label's height check uses
// the same path as its width.
void FitCheck::Look(const QString& where, const QString& text, int needed, int given,
                    const QString& tooltip, bool words, bool elides) {
    ++m_checked;
    // An elided text has its whole in the tooltip: each piece shown is part of it. A control
    // that elides by itself shows it elided where it is longer than its room.
    const bool elidedHere = elides && needed > given;
    // A text can be cut in two ways: the program put the ellipsis into it beforehand, or the
    // control will elide it while drawing because it is too long.
    const bool cut = text.contains(ELLIPSIS) || elidedHere;
    bool told = cut && !tooltip.isEmpty();
    // When the control elides by itself, text is still the whole text, so the tooltip must equal
    // it. When the program elided it, only the pieces are known: "Very lo…ame.csv" needs both
    // "Very lo" and "ame.csv" somewhere in the tooltip.
    if (elidedHere) {
        told = told && tooltip == text;
    } else {
        for (QString piece : text.split(ELLIPSIS, Qt::SkipEmptyParts)) {
            // Eliding a joined script keeps the letter before the ellipsis in its joined form
            // with a zero width joiner that the whole text does not have.
            piece.remove(QChar(0x200D));
            told = told && tooltip.contains(piece);
        }
    }
    // The room is part of the comparison, so a label too narrow at 80 px and again at 60 px is
    // listed as two misfits, while a repeat at 80 px is not.
    const auto same = [&](const Misfit& m) {
        return m.text == text && Control(m.where) == Control(where) && m.given == given;
    };
    // A text the program has already elided must still fit: if it overflows, it is a misfit even
    // when its tooltip holds the whole. The untold flag stored below decides which wording Report
    // uses.
    if ((cut && !told) || (needed > given && !elidedHere)) {
        if (std::none_of(m_misfits.begin(), m_misfits.end(), same)) {
            m_misfits.push_back({where, text, needed, given, cut && !told});
        }
    } else if (cut && std::none_of(m_elided.begin(), m_elided.end(), same)) {
        // The entry holds the whole text: the text itself when the control elides it, the tooltip
        // when the program did.
        m_elided.push_back({where, elidedHere ? text : tooltip, needed, given});
    }
    // For a cut text with a tooltip, the tooltip is what gets judged for translation, since the
    // shown text is only a fragment. Callers pass words as false for texts made up by the check,
    // which would otherwise be listed as untranslated.
    if (words) {
        Note(where, cut && !tooltip.isEmpty() ? tooltip : text);
    }
}

void FitCheck::CheckWindow(QWidget* window, const QString& name) {
    // Only a top-level widget shows its window title; for an embedded one the title would be noted
    // though nobody sees it.
    if (window->isWindow()) {
        Note(name + QStringLiteral(" › title"), window->windowTitle());
    }
    // findChildren returns descendants at every depth but not the window itself, which is added
    // because it may be a text control too.
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.prepend(window);
    for (QWidget* control : controls) {
        // Controls on pages not currently shown are skipped, so a caller has to bring each page up
        // and check again to cover them.
        if (!control->isVisible()) {
            continue;
        }
        const QString where = Place(control, name);
        const QFontMetrics fm = control->fontMetrics();
        QStyle* style = control->style();
        // Noted ahead of the branches below because several of them leave the loop early, for
        // instance for a label without text.
        Note(where + QStringLiteral(" › tooltip"), control->toolTip());

        if (auto* label = qobject_cast<QLabel*>(control)) {
            const QString text = label->text();
            if (text.isEmpty()) {
                continue;
            }
            const int m = label->margin();
            // contentsRect does not take off the label's own margin, so it comes off each side
            // here: 100 px with a margin of 4 leaves 92.
            const QRect box = label->contentsRect().adjusted(m, m, -m, -m);
            // Under AutoText the label decides by the same Qt guess whether the text is HTML, so
            // the measurement follows the way it is drawn.
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
            int neededWidth = 0;
            int neededHeight = 0;
            QString plain = text;
            if (rich) {
                QTextDocument document;
                document.setDefaultFont(label->font());
                // QTextDocument has a margin of its own by default, which would add to both
                // measured sizes.
                document.setDocumentMargin(0);
                document.setHtml(text);
                // With the width fixed, the document wraps as the label does. idealWidth then
                // exceeds the box only where something cannot be broken, such as one long word.
                if (label->wordWrap()) {
                    document.setTextWidth(box.width());
                }
                neededWidth = Ceil(document.idealWidth());
                neededHeight = Ceil(document.size().height());
                plain = document.toPlainText();
            } else {
                // QLabel treats & as a mnemonic only when it has a buddy; otherwise the character
                // is drawn and takes up width.
                const int flags = label->buddy() ? Qt::TextShowMnemonic : 0;
                // A wrapped text is laid out in the label's real width with practically unlimited
                // height, so the bounds tell how tall it has to be. An unwrapped one is measured
                // line by line as it stands.
                const QRect bounds =
                    label->wordWrap() ? fm.boundingRect(QRect(0, 0, box.width(), 1 << 20),
                                                        flags | Qt::TextWordWrap, text)
                                      : QRect(0, 0, TextWidth(fm, text, label->buddy() != nullptr),
                                              fm.size(flags, text).height());
                neededWidth = bounds.width();
                neededHeight = bounds.height();
                if (label->buddy()) {
                    plain = Shown(text);
                }
            }
            Look(where, plain, neededWidth, box.width(), label->toolTip());
            // Text on more than one line must fit in height too.
            if (label->wordWrap() || plain.contains(u'\n')) {
                // Words is false because the width check just above has already noted this text.
                Look(where + QStringLiteral(" (height)"), plain, neededHeight, box.height(),
                     label->toolTip(), false);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            const QString text = button->text();
            if (text.isEmpty()) {
                continue;
            }
            // The style works out its rectangles from this option, so it has to carry the button's
            // real rectangle, state, text and icon.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            const int icon =
                option.icon.isNull() ? 0 : option.iconSize.width() + BUTTON_ICON_SPACING;
            const int textWidth = TextWidth(fm, text, true);
            // The default for a button of some other kind is its full width; the branches below
            // replace it with the room the style leaves for the contents.
            int given = button->width();
            int needed = textWidth + icon;
            if (auto* push = qobject_cast<QPushButton*>(button)) {
                if (push->menu()) {
                    // The feature is set before the style is asked for its metrics, so that it
                    // knows the button carries a menu arrow.
                    option.features |= QStyleOptionButton::HasMenu;
                    needed += style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, push);
                }
                given = style->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
            } else if (qobject_cast<QCheckBox*>(button)) {
                given = style->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width();
            } else if (qobject_cast<QRadioButton*>(button)) {
                given =
                    style->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
            } else if (auto* tool = qobject_cast<QToolButton*>(button)) {
                if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) {
                    continue;  // the text is its tooltip
                }
                // A tool button's size hint already includes icon, padding and arrow, so it
                // replaces the sum above and is compared with the button's full width.
                needed = tool->sizeHint().width();
            }
            Look(where, Shown(text), needed, given, button->toolTip());
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            if (group->title().isEmpty()) {
                continue;
            }
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            option.features = group->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
            const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, group);
            // The room is the group's width less the smaller of the title's two side gaps, taken
            // on both sides. In a 200 px group, a title from x 10 to 69 has gaps of 10 and 130,
            // which gives 180. A title running past the edge has a negative gap, which is clamped
            // to 0, so the room is then the full 200.
            Look(where, Shown(group->title()), label.width(),
                 group->width() -
                     2 * std::max(0, std::min(label.left(), group->width() - label.right() - 1)),
                 group->toolTip());
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            // An editable combo box shows its text in a line edit, which comes up in the loop as a
            // control of its own.
            if (combo->isEditable() || combo->currentText().isEmpty()) {
                continue;
            }
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.currentText = combo->currentText();
            option.subControls = QStyle::SC_All;
            const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, combo);
            const int icon = combo->itemIcon(combo->currentIndex()).isNull()
                                 ? 0
                                 : combo->iconSize().width() + BUTTON_ICON_SPACING;
            Look(where, combo->currentText(), fm.horizontalAdvance(combo->currentText()) + icon,
                 field.width() - 2, combo->toolTip());
        } else if (auto* tabs = qobject_cast<QTabBar*>(control)) {
            const bool strip = qobject_cast<TabStrip*>(tabs) != nullptr;
            for (int i = 0; i < tabs->count(); ++i) {
                const QString text = tabs->tabText(i);
                if (text.isEmpty() || !tabs->isTabVisible(i)) {
                    continue;
                }
                const QRect tab = tabs->tabRect(i);
                // TAB_TEXT_PADDING applies to each side and is doubled; the style's tab space is
                // already the total for both sides.
                const int needed =
                    TextWidth(fm, text, true) +
                    (strip ? 2 * TAB_TEXT_PADDING
                           : style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs));
                // Only the part of the tab inside the bar counts: an 80 px tab starting at 180 in
                // a 220 px bar has 40 px.
                const int given = std::min(tab.width(), tabs->width() - tab.left());
                Look(where + QStringLiteral(" tab ") + QString::number(i), Shown(text), needed,
                     given, tabs->tabToolTip(i));
            }
        } else if (auto* header = qobject_cast<QHeaderView*>(control)) {
            QAbstractItemModel* model = header->model();
            if (!model) {
                continue;
            }
            auto* grid = qobject_cast<GridHeader*>(header);
            const bool across = header->orientation() == Qt::Horizontal;
            const int margin =
                grid ? 2 * GRID_CAPTION_MARGIN
                     : 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section) || header->sectionSize(section) == 0) {
                    continue;
                }
                const QString text =
                    model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
                if (text.isEmpty()) {
                    continue;
                }
                int needed = 0;
                int given = 0;
                if (across) {
                    needed = TextWidth(fm, text, false) + margin;
                    // The sort arrow shares the section with its caption, so a plain header needs
                    // extra room in the sorted section only.
                    if (!grid && header->isSortIndicatorShown() &&
                        header->sortIndicatorSection() == section) {
                        needed += style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) +
                                  style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
                    }
                    given = header->sectionSize(section);
                } else {
                    // In a vertical header the captions lie across the header, so its width is the
                    // room for every section.
                    needed = TextWidth(fm, text, false) + margin;
                    given = header->width();
                }
                // Where the section's caption is: below its group's, if it has one.
                const bool grouped = grid && grid->GroupOf(section);
                // A grouped caption is probed in the lower half and a group's caption, further
                // down, in the upper half. In a 40 px high header that is y 30 for the section, y
                // 10 for its group, and y 20 for a section without a group.
                const QPoint middle =
                    across ? QPoint(header->sectionViewportPosition(section) + given / 2,
                                    grouped ? header->height() * 3 / 4 : header->height() / 2)
                           : QPoint(header->width() / 2, header->sectionViewportPosition(section) +
                                                             header->sectionSize(section) / 2);
                // A section's tooltip may depend on the mouse position, so it is asked for with a
                // real help event on the viewport, and only when the caption is too wide. A plain
                // header set to ElideNone does not elide, so there a wide caption is a misfit
                // whatever its tooltip says.
                Look(where + QStringLiteral(" section ") + QString::number(section), text, needed,
                     given, needed > given ? ToolTipAt(header->viewport(), middle) : QString(),
                     true, grid || header->textElideMode() != Qt::ElideNone);
            }
            if (grid) {
                for (const GridHeaderGroup& group : grid->Groups()) {
                    // A group's caption spans its visible columns: widths of 80, 60 (hidden) and
                    // 70 give 150. A group with all its columns hidden ends at 0 and is skipped.
                    int given = 0;
                    for (int c = group.firstColumn;
                         c < group.firstColumn + group.columnCount && c < header->count(); ++c) {
                        given += header->isSectionHidden(c) ? 0 : header->sectionSize(c);
                    }
                    if (given == 0 || group.caption.isEmpty()) {
                        continue;
                    }
                    const QPoint middle(
                        header->sectionViewportPosition(group.firstColumn) + given / 2,
                        header->height() / 4);
                    const int needed = fm.horizontalAdvance(group.caption) + margin;
                    Look(where + QStringLiteral(" group at ") + QString::number(group.firstColumn),
                         group.caption, needed, given,
                         needed > given ? ToolTipAt(header->viewport(), middle) : QString(), true,
                         true);
                }
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            // The placeholder shows only while the field is empty. It is checked for translation
            // but not measured, and typed text is not judged at all.
            if (edit->text().isEmpty()) {
                Note(where + QStringLiteral(" placeholder"), edit->placeholderText());
            }
        }
        if (control->objectName() == QLatin1String("qt_toolbar_ext_button")) {
            // The toolbar could not show all of its items.
            Look(where, QStringLiteral("(toolbar items hidden)"), 1, 0, QString(), false);
        }
    }
}

void FitCheck::CheckMenu(QMenu* menu, const QString& name) {
    // A menu that was never shown may not have its final style and font yet; polishing it first
    // makes the metrics below match what would be drawn.
    menu->ensurePolished();
    const QFontMetrics fm = menu->fontMetrics();
    if (QScreen* screen = menu->screen()) {
        const int wide = menu->sizeHint().width();
        Look(name, QStringLiteral("(the whole menu)"), wide, screen->availableGeometry().width(),
             QString(), false);
    }
    Note(name + QStringLiteral(" › title"), menu->title());
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator() || action->text().isEmpty()) {
            continue;
        }
        // Whatever follows a tab is the shortcut column, not the item's words: "&Open\tCtrl+O" is
        // checked as "Open".
        const QString text = action->text().section(u'\t', 0, 0);
        const QString where = name + QStringLiteral(" › item");
        Look(where, Shown(text), TextWidth(fm, text, true), menu->actionGeometry(action).width(),
             action->toolTip());
        if (QMenu* submenu = action->menu()) {
            // The submenu's name is extended with the item that opens it, so a misfit deep inside
            // can be traced through the menus.
            CheckMenu(submenu, name + QStringLiteral(" › ") + Shown(text));
        }
    }
}

// Lists misfits, then elided texts, then untranslated ones. Elided texts pass, so a report that is
// not empty does not by itself mean a failure; Misfits and Escapes tell that.
QString FitCheck::Report() const {
    QString report;
    for (const Misfit& misfit : m_misfits) {
        if (misfit.untold) {
            report += QStringLiteral(
                          "  elided  %1: \"%2\" needs %3 px, has %4 px, and no "
                          "tooltip holds it whole\n")
                          .arg(misfit.where, misfit.text)
                          .arg(misfit.needed)
                          .arg(misfit.given);
            // An untold elision has its own wording and must not appear a second time as clipped.
            continue;
        }
        report += QStringLiteral("  clipped  %1: \"%2\" needs %3 px, has %4 px\n")
                      .arg(misfit.where, misfit.text)
                      .arg(misfit.needed)
                      .arg(misfit.given);
    }
    for (const Misfit& elided : m_elided) {
        report +=
            QStringLiteral("  (elided, whole in its tooltip)  %1: \"%2\" needs %3 px, has %4 px\n")
                .arg(elided.where, elided.text)
                .arg(elided.needed)
                .arg(elided.given);
    }
    for (const Escape& escape : m_escapes) {
        report += QStringLiteral("  untranslated  %1: \"%2\"\n").arg(escape.where, escape.text);
    }
    return report;
}
