// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/library_entry_chooser.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "library/library_list_model.h"
#include "library/library_list_view.h"

namespace {

// Lets the user pick one entry out of a searchable list. The constructor builds the widgets, hands
// the store to the model, runs a first search and then moves the choice to the proposed entry.
// After that, each change of the search text gives the model a new filter and chooses the top row.
// The choice is kept nowhere but in the view's current row, from which ChosenId() reads it.
constexpr int DIALOG_WIDTH = 1000;
constexpr int DIALOG_HEIGHT = 420;

}  // namespace

LibraryEntryChooser::LibraryEntryChooser(LibraryStore* store, const QString& kind,
                                         std::function<QString()> question, qint64 proposedBelow,
                                         QWidget* parent)
    : QDialog(parent),
      m_kind(kind),
      m_question(std::move(question)),
      m_model(new LibraryListModel(this)) {
    setObjectName(QStringLiteral("libraryEntryChooser"));
    resize(DIALOG_WIDTH, DIALOG_HEIGHT);
    auto* layout = new QVBoxLayout(this);
    m_asked = new QLabel(this);
    m_asked->setTextFormat(Qt::PlainText);
    layout->addWidget(m_asked);
    auto* searchRow = new QHBoxLayout;
    m_searchLabel = new QLabel(this);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("chooserSearch"));
    m_search->setClearButtonEnabled(true);
    m_search->installEventFilter(this);
    m_searchLabel->setBuddy(m_search);
    searchRow->addWidget(m_searchLabel);
    searchRow->addWidget(m_search, 1);
    layout->addLayout(searchRow);

    m_view = MakeEntryListView(m_model, QStringLiteral("chooserList"), this);
    // Of one kind, and their acceptance is not what is asked here.
    m_view->setColumnHidden(LibraryListModel::Kind, true);
    m_view->setColumnHidden(LibraryListModel::Acceptance, true);
    connect(m_view, &QAbstractItemView::activated, this, &QDialog::accept);
    layout->addWidget(m_view, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // With no current row, as when the search finds nothing, ChosenId() is 0 and OK leaves the
        // dialog open. The activated signal above needs no such check, as it comes from a row.
        if (ChosenId() > 0) {
            accept();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    Retranslate();

    m_model->SetStore(store);
    Search();
    // Search() has chosen row 0; this moves on to the first row with a smaller id. For ids 9, 7, 4
    // and proposedBelow 7, that is the row of 4. If no row qualifies, row 0 stays chosen.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->Entry(row).id < proposedBelow) {
            m_view->setCurrentIndex(m_model->index(row, 0));
            break;
        }
    }
    connect(m_search, &QLineEdit::textChanged, this, &LibraryEntryChooser::Search);
    m_view->setFocus();
}

LibraryEntryChooser::~LibraryEntryChooser() {
    // The model is a child of the dialog and is deleted only after this body has run, so it is
    // made to let go of the caller's store first.
    m_model->SetStore(nullptr);
}

void LibraryEntryChooser::Retranslate() {
    setWindowTitle(tr("Choose an entry"));
    // Calling an empty std::function would throw, so without a question the line stays blank.
    m_asked->setText(m_question ? m_question() : QString());
    m_searchLabel->setText(tr("&Search:"));
    //: What the search looks in
    m_search->setPlaceholderText(tr("labels, header, meter, note, port"));
    m_model->Retranslate();
    // After the model has its new texts, so that the columns are fitted to the headings now shown.
    FitEntryListColumns(m_view);
}

void LibraryEntryChooser::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
}

void LibraryEntryChooser::Search() {
    LibraryFilter filter;
    // The filter is built anew for each search, so the kind has to be set every time or entries of
    // other kinds would be listed.
    filter.kind = m_kind;
    filter.search = m_search->text();
    m_model->SetFilter(filter);
    // An empty result has no row to choose.
    if (m_model->rowCount() > 0) {
        m_view->setCurrentIndex(m_model->index(0, 0));
    }
}

qint64 LibraryEntryChooser::ChosenId() const {
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? m_model->Entry(current.row()).id : 0;
}

bool LibraryEntryChooser::eventFilter(QObject* watched, QEvent* event) {
    // From the search field the arrow down goes on to the list.
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // With a modifier held or an empty list, the key stays with the search field. Returning
        // true keeps the field from handling it as well.
        if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier &&
            m_model->rowCount() > 0) {
            m_view->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
