// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/library_labels_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <limits>

#include "library/library_list_model.h"
#include "library/library_list_view.h"
#include "library/library_store.h"

namespace {

// Shows an entry's label, the labels of its readings and the history of their edits, and holds the
// user's changes in its widgets. Nothing is stored here: the edited texts are read back through
// EntryLabel() and ReadingLabel(). The constructor fills the readings once, while Retranslate()
// fills the history, whose cells contain translated words. While a reading's label is being typed,
// LabelDelegate turns keys into actions of the dialog or the table. Saving goes through accept(),
// which first brings the text still in an open editor into the table.
enum ReadingColumn { Number, Texts, Label, READING_COLUMNS };
// The cells built in Retranslate() follow this order.
enum HistoryColumn { When, Who, Which, Change, HISTORY_COLUMNS };
constexpr int DIALOG_WIDTH = 760;
constexpr int DIALOG_HEIGHT = 560;
// The columns but the last, which takes the rest.
constexpr int READING_WIDTHS[] = {45, 380};
constexpr int HISTORY_WIDTHS[] = {140, 90, 90};
constexpr int HISTORY_ROWS_SHOWN = 5;
// A label is kept whole, however long.
constexpr int NO_LENGTH_LIMIT = std::numeric_limits<int>::max();

QString LabelText(const QString& text) {
    //: A label in the history that was empty
    return text.isEmpty() ? LibraryLabelsDialog::tr("(none)") : OneLine(text);
}

// The label cells' editor: what the user typed is kept (a label never typed in stays exactly as
// stored), and the dialog's keys win over the table's: Enter saves, Escape cancels, Tab leaves
// the table, Up and Down go on to the reading above or below.
class LabelDelegate : public QStyledItemDelegate {
  public:
    // The table is the parent and so deletes the delegate; setting a delegate on a view does not
    // pass ownership.
    LabelDelegate(QTableWidget* table, QDialog* dialog)
        : QStyledItemDelegate(table), m_table(table), m_dialog(dialog) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            // A QLineEdit otherwise stops at 32767 characters and would cut a longer label as it
            // is loaded.
            line->setMaxLength(NO_LENGTH_LIMIT);
        }
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        const auto* line = qobject_cast<QLineEdit*>(editor);
        // A line edit may not hold a label exactly, for instance one with a line break, so writing
        // back an untouched one could change it. isModified() is true only after an edit by the
        // user; setting the text from code clears it. An editor of another type is written back
        // regardless.
        if (line == nullptr || line->isModified()) {
            QStyledItemDelegate::setModelData(editor, model, index);
        }
    }

  protected:
    // The view installs its delegate as an event filter on the editors it opens, so keys come here
    // before the editor sees them. Returning true ends the handling of the key; other keys go on
    // to the base class.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor == nullptr || event->type() != QEvent::KeyPress) {
            return QStyledItemDelegate::eventFilter(object, event);
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // accept() is virtual, so this reaches LibraryLabelsDialog::accept(), which
                // commits this editor before closing.
                m_dialog->accept();
                return true;
            case Qt::Key_Escape:
                // Nothing is committed first: the text being typed is given up with the dialog.
                m_dialog->reject();
                return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Up:
            case Qt::Key_Down: {
                // Committed before the editor is closed, since the commit reads the text from it.
                // NoHint keeps the view from opening another editor by itself.
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                // The table moves its choice, or the focus, as it would without an editor.
                QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers());
                // sendEvent delivers the key before it returns, which is why an event on the stack
                // will do. Down then moves to the row below, while Tab leaves the table because
                // its Tab navigation is off.
                QCoreApplication::sendEvent(m_table, &again);
                return true;
            }
            default:
                return QStyledItemDelegate::eventFilter(object, event);
        }
    }

  private:
    QTableWidget* m_table;
    QDialog* m_dialog;
};

// Without the editable flag a cell can be chosen, but no key or double click opens an editor in
// it.
QTableWidgetItem* ReadOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

// Copies what is needed later, so neither the entry nor the history has to outlive this call: the
// id, time and source to rebuild the name in another language, the label to return it unchanged,
// and the edits to refill the history.
LibraryLabelsDialog::LibraryLabelsDialog(const LibraryEntry& entry,
                                         const std::vector<LabelEdit>& history, QWidget* parent)
    : QDialog(parent),
      m_storedLabel(entry.label),
      m_id(entry.id),
      m_when(entry.when),
      m_source(entry.source),
      m_historyEdits(history) {
    setObjectName(QStringLiteral("libraryLabelsDialog"));
    resize(DIALOG_WIDTH, DIALOG_HEIGHT);
    auto* layout = new QVBoxLayout(this);
    m_name = new QLabel(this);
    m_name->setTextFormat(Qt::PlainText);
    layout->addWidget(m_name);

    auto* form = new QFormLayout;
    m_entryLabel = new QLineEdit(this);
    m_entryLabel->setObjectName(QStringLiteral("entryLabel"));
    // Before setText, which would otherwise cut the label at the default limit.
    m_entryLabel->setMaxLength(NO_LENGTH_LIMIT);
    m_entryLabel->setText(entry.label);
    m_entryFieldLabel = new QLabel(this);
    m_entryFieldLabel->setBuddy(m_entryLabel);
    form->addRow(m_entryFieldLabel, m_entryLabel);
    layout->addLayout(form);

    m_readingsLabel = new QLabel(this);
    layout->addWidget(m_readingsLabel);
    m_readings = new QTableWidget(static_cast<int>(entry.readings.size()), READING_COLUMNS, this);
    m_readings->setObjectName(QStringLiteral("readingLabels"));
    m_readingsLabel->setBuddy(m_readings);
    m_readings->verticalHeader()->hide();
    m_readings->verticalHeader()->setDefaultSectionSize(m_readings->fontMetrics().height() + 6);
    m_readings->horizontalHeader()->setStretchLastSection(true);
    m_readings->setSelectionMode(QAbstractItemView::SingleSelection);
    m_readings->setEditTriggers(QAbstractItemView::AnyKeyPressed |
                                QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed);
    // The delegate passes Tab on to the table and relies on this to have it leave the table.
    m_readings->setTabKeyNavigation(false);
    m_readings->setWordWrap(false);
    m_readings->setItemDelegateForColumn(Label, new LabelDelegate(m_readings, this));
    for (int row = 0; row < m_readings->rowCount(); ++row) {
        const EntryReading& reading = entry.readings[static_cast<size_t>(row)];
        const QString number = QString::number(reading.number + 1);
        // For reading.number 2 the number shown is "3", so texts of "3", tab, "-18.25dBm" lose
        // their first cell. A row with a single cell keeps it, even if that is the number, so that
        // it does not end up blank.
        QStringList cells = reading.texts.split(QLatin1Char('\t'));
        // A row that starts with its number shows it once.
        if (cells.size() > 1 && cells.front() == number) {
            cells.removeFirst();
        }
        const QString texts = cells.join(QStringLiteral("  "));
        m_readings->setItem(row, Number, ReadOnlyItem(number));
        m_readings->setItem(row, Texts, ReadOnlyItem(texts));
        // A plain item is editable by default, so this is the one column the user can type in. It
        // holds the label as stored; LabelDelegate writes to it only after a real edit.
        m_readings->setItem(row, Label, new QTableWidgetItem(reading.label));
    }
    if (m_readings->rowCount() > 0) {
        // Starting in the label column lets the user type at once, and Up and Down stay in that
        // column.
        m_readings->setCurrentCell(0, Label);
    }
    layout->addWidget(m_readings, 1);

    m_historyLabel = new QLabel(this);
    layout->addWidget(m_historyLabel);
    m_history = new QTableWidget(static_cast<int>(history.size()), HISTORY_COLUMNS, this);
    m_history->setObjectName(QStringLiteral("labelHistory"));
    m_historyLabel->setBuddy(m_history);
    m_history->verticalHeader()->hide();
    m_history->verticalHeader()->setDefaultSectionSize(m_history->fontMetrics().height() + 6);
    m_history->horizontalHeader()->setStretchLastSection(true);
    m_history->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_history->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_history->setSelectionMode(QAbstractItemView::SingleSelection);
    m_history->setTabKeyNavigation(false);
    m_history->setWordWrap(false);
    // Room for the heading, five rows and the frame above and below: with a heading of 24, rows of
    // 20 and a frame of 1, that is 24 + 100 + 2 = 126 pixels. A longer history scrolls, leaving
    // the rest of the height to the readings.
    m_history->setMaximumHeight(m_history->horizontalHeader()->sizeHint().height() +
                                m_history->verticalHeader()->defaultSectionSize() *
                                    HISTORY_ROWS_SHOWN +
                                2 * m_history->frameWidth());
    layout->addWidget(m_history);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    // As the default button, Save also answers Enter in the entry's label field.
    buttons->button(QDialogButtonBox::Save)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Only now, as it writes to all the labels and both tables made above.
    Retranslate();
    m_entryLabel->setFocus();
}

void LibraryLabelsDialog::Retranslate() {
    setWindowTitle(tr("Labels of entry %1").arg(m_id));
    // EntryName() takes a whole entry, so one is made up from the three fields kept.
    LibraryEntry named;
    named.id = m_id;
    named.when = m_when;
    named.source = m_source;
    m_name->setText(EntryName(named));
    //: What an entry's label names
    m_entryLabel->setPlaceholderText(tr("job, site, customer"));
    m_entryFieldLabel->setText(tr("&Entry:"));
    //: What a reading's label names
    m_readingsLabel->setText(tr("&Readings (port, ONT serial, address):"));
    //: The reading's number
    m_readings->setHorizontalHeaderLabels({tr("No."), tr("Reading"), tr("Label")});
    WidenColumnsToHeadings(m_readings, READING_WIDTHS);
    m_historyLabel->setText(tr("&History, newest first:"));
    m_history->setHorizontalHeaderLabels(
        {tr("When"), tr("Who"), tr("Label of"), tr("Was \u2192 now")});
    WidenColumnsToHeadings(m_history, HISTORY_WIDTHS);
    const size_t edits = m_historyEdits.size();
    for (int row = 0; row < m_history->rowCount(); ++row) {
        // The edits are held oldest first and shown the other way round: of 3 edits, row 0 shows
        // index 2 and row 2 shows index 0. The table was made with one row per edit, so the index
        // stays in range, and with no edits the loop does not run.
        const LabelEdit& edit = m_historyEdits[edits - 1 - static_cast<size_t>(row)];
        const QString cells[HISTORY_COLUMNS] = {
            edit.when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), edit.login,
            //: The label of the entry itself
            edit.reading == LibraryStore::ENTRY_LABEL ? tr("entry")
                                                      //: The label of reading 3
                                                      : tr("reading %1").arg(edit.reading + 1),
            //: A label's edit: the text it was, then the text it is now
            tr("%1 \u2192 %2").arg(LabelText(edit.oldText), LabelText(edit.newText))};
        for (int column = 0; column < HISTORY_COLUMNS; ++column) {
            // Replaces and deletes the item of an earlier call, so a change of language can refill
            // the same rows.
            m_history->setItem(row, column, ReadOnlyItem(cells[column]));
        }
    }
}

void LibraryLabelsDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
}

// Both the Save button and Enter in a label cell come through here. The commit has to precede
// QDialog::accept(), which ends the dialog; otherwise ReadingLabel() would still return the text
// from before the last edit.
void LibraryLabelsDialog::accept() {
    // A new current cell commits the one being typed in.
    m_readings->setCurrentIndex({});
    QDialog::accept();
}

QString LibraryLabelsDialog::EntryLabel() const {
    // What the field shows may differ from a label it cannot show (a line break) until typed in.
    return m_entryLabel->isModified() ? m_entryLabel->text() : m_storedLabel;
}

// row is the position in the entry's readings, not the reading's number. Text in an editor that is
// still open is not included until it is committed. A row outside the table has no item and gives
// "".
QString LibraryLabelsDialog::ReadingLabel(int row) const {
    const QTableWidgetItem* item = m_readings->item(row, Label);
    return item ? item->text() : QString();
}
