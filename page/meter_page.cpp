// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page/meter_page.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "csv/table_csv_reader.h"
#include "files/safe_save.h"
#include "grid/virtual_grid.h"
#include "page/page_texts.h"
#include "ui/control_id.h"
#include "ui/icon_button.h"

namespace {

// Every page's font: its dialog units, and so the place of every control, follow from it.
constexpr int PAGE_FONT_POINTS = 9;

}  // namespace

MeterPage::MeterPage(const QString& objectName, const DuRect& size, QWidget* parent)
    : QWidget(parent),
      m_units(MakeDialogFont(QStringLiteral("Arial"), PAGE_FONT_POINTS)),
      m_jobs([this](bool running) { EnableJobButtons(running); }) {
    setObjectName(objectName);
    setFont(MakeDialogFont(QStringLiteral("Arial"), PAGE_FONT_POINTS));
    ApplyGreyLook(this);
    resize(m_units.X(size.width), m_units.Y(size.height));
    m_layout = new EdgeAnchoredLayout(this);

    m_stopAction = new QAction(this);
    m_stopAction->setShortcut(QKeySequence(Qt::Key_Escape));
    m_stopAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_stopAction->setEnabled(false);
    connect(m_stopAction, &QAction::triggered, this, &MeterPage::stop);
    addAction(m_stopAction);
    RetranslateKit();
}

void MeterPage::RetranslateKit() {
    m_stopAction->setText(PageText(ACTION_STOP));
    if (m_upload) {
        m_upload->SetText(tr("Upload"));
    }
    if (m_save) {
        m_save->SetText(tr("Save"));
        //: A button: shows the page's report as it will print.
        m_printPreview->SetText(tr("PrintPreview"));
        m_print->SetText(tr("Print"));
    }
}

void MeterPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateKit();
    }
    QWidget::changeEvent(event);
}

MeterPage::~MeterPage() {
    // The page's own part is gone by now, while the grid (a child) lives until QWidget's
    // destructor: an editor closed with it, or while the job is stopped, must not hand its text
    // to, or ask cells of, the page.
    if (m_grid) {
        m_grid->SetOwner(nullptr);
    }
    StopJob();
}

IconButton* MeterPage::AddButton(ControlId id, const QString& text, ButtonIcon icon,
                                 const DuRect& rect) {
    auto* button =
        new IconButton(text, DrawButtonIcon(icon, false), DrawButtonIcon(icon, true), this);
    SetControlId(button, id);
    button->setGeometry(m_units.Map(rect));
    return button;
}

IconButton* MeterPage::AddUploadButton(const ButtonPlace& place) {
    m_upload = AddButton(place.id, QString(), ButtonIcon::Upload, place.rect);
    connect(m_upload, &QPushButton::clicked, this, &MeterPage::upload);
    AddJobButton(m_upload);
    RetranslateKit();
    return m_upload;
}

void MeterPage::AddTableButtons(const TableButtonPlaces& places) {
    m_save = AddButton(places.save.id, QString(), ButtonIcon::Save, places.save.rect);
    m_printPreview = AddButton(places.printPreview.id, QString(), ButtonIcon::PrintPreview,
                               places.printPreview.rect);
    m_print = AddButton(places.print.id, QString(), ButtonIcon::Print, places.print.rect);
    connect(m_save, &QPushButton::clicked, this, &MeterPage::save);
    connect(m_printPreview, &QPushButton::clicked, this, &MeterPage::printPreview);
    connect(m_print, &QPushButton::clicked, this, &MeterPage::print);
    RetranslateKit();
}

void MeterPage::AddStatusLine(ControlId id, const DuRect& rect) {
    m_status = new QLabel(this);
    SetControlId(m_status, id);
    m_status->setGeometry(m_units.Map(rect));
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_status->setWordWrap(false);
    m_status->hide();
}

void MeterPage::AddProgressBar(ControlId id, const DuRect& rect) {
    m_progress = new QProgressBar(this);
    SetControlId(m_progress, id);
    m_progress->setGeometry(m_units.Map(rect));
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->hide();
}

VirtualGrid* MeterPage::AddGrid(ControlId id, const DuRect& rect) {
    m_grid = new VirtualGrid(id.Value(), this, this);
    m_grid->setGeometry(m_units.Map(rect));
    m_layout->FollowEdges(m_grid, EdgeAnchoredLayout::Follow::RightAndBottom);
    return m_grid;
}

void MeterPage::AddJobButton(QWidget* button) {
    m_jobButtons.push_back(button);
}

void MeterPage::StopJob() {
    // A worker inside a wait on the meter (up to five seconds with a silent one) ends at once.
    m_jobs.Stop([this] { m_link.Interrupt(); });
}

void MeterPage::EndJobForClose() {
    if (IsJobRunning()) {
        StopJob();
        KeepClosedJob();
    }
}

void MeterPage::KeepClosedJob() {}

void MeterPage::EnableJobButtons(bool running) {
    for (QWidget* button : m_jobButtons) {
        button->setEnabled(!running);
    }
    m_stopAction->setEnabled(running);
}

void MeterPage::PrepareJob(JobStop stop) {
    // No job runs, so no thread is in an exchange on the link.
    m_link.ClearInterrupt();
    m_jobStop = stop;
}

void MeterPage::stop() {
    if (m_jobStop == JobStop::InterruptsLink) {
        m_jobs.RequestStop([this] { m_link.Interrupt(); });
    } else {
        m_jobs.RequestStop({});
    }
}

QList<QAction*> MeterPage::MenuActions() const {
    QList<QAction*> menu;
    for (QAction* action : actions()) {
        if (action != m_stopAction) {
            menu << action;
        }
    }
    menu << m_stopAction;
    return menu;
}

bool MeterPage::IsMenuShortcut(const QKeyEvent& key) const {
    const QKeySequence pressed(key.keyCombination());
    const auto matches = [&pressed](const QList<QAction*>& list) {
        for (const QAction* action : list) {
            if (action->isEnabled() && !action->shortcut().isEmpty() &&
                action->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
                return true;
            }
        }
        return false;
    };
    return matches(actions()) || matches(m_windowShortcuts);
}

bool MeterPage::HoldsBack(const QKeySequence& keys) const {
    (void)keys;
    return false;
}

bool MeterPage::OpenTable(const TableCsv& table, const QString& fileName) {
    if (!ShowOpenedTable(table, PageText(STATUS_OPENED).arg(QFileInfo(fileName).fileName()),
                         fileName)) {
        return false;
    }
    if (std::optional<LibraryEntry> entry = ShownTableEntry()) {
        entry->source = QStringLiteral("opened ") + QFileInfo(fileName).absoluteFilePath();
        KeepEntry(std::move(*entry), true);
    }
    return true;
}

void MeterPage::SetLabels(ReadingLabels labels) {
    if (!AnyReadingLabel(labels)) {
        labels.clear();
    }
    if (labels == m_labels) {
        return;
    }
    m_labels = std::move(labels);
    LabelsChanged();
}

bool MeterPage::ShowOpenedTable(const TableCsv& table, const QString& statusText,
                                const QString& toolTip, ReadingLabels labels) {
    if (IsJobRunning()) {
        ShowMessageBox(PageText(MSG_OPEN_BUSY).toStdString());
        return false;
    }
    FillFromTable(table);
    SetLabels(std::move(labels));
    emit tableChanged();
    ShowProgress(false);
    SetStatusText(statusText.toStdString());
    m_status->setToolTip(toolTip);
    ShowStatusLine(true);
    return true;
}

std::optional<LibraryEntry> MeterPage::ShownTableEntry() const {
    return std::nullopt;
}

void MeterPage::KeepEntry(LibraryEntry entry, bool unlessHeld) {
    if (m_keepEntry) {
        m_keepEntry(*this, std::move(entry), unlessHeld);
    }
}

void MeterPage::ShowLibraryNote(const QString& note) {
    if (IsJobRunning()) {
        //: Two notes of what became of entries in the results library, one after the other.
        m_heldNote = m_heldNote.isEmpty() ? note : tr("%1; %2").arg(m_heldNote, note);
        return;
    }
    // The job's own text stays as it was: the note comes after it.
    const bool shown = !m_status->isHidden() && !m_statusText.isEmpty();
    QString line = note;
    if (shown) {
        //: The status line: a job's own text, then what became of its entry in the results library.
        line = tr("%1 \u2014 %2").arg(m_statusText, note);
    } else if (!line.isEmpty()) {
        line[0] = line[0].toUpper();
    }
    ShowProgress(false);
    ShowStatusText(line);
    ShowStatusLine(true);
}

void MeterPage::ShowHeldLibraryNote() {
    if (!m_heldNote.isEmpty()) {
        ShowLibraryNote(std::exchange(m_heldNote, QString()));
    }
}

void MeterPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The window shows more or less of the status line.
    if (m_status) {
        ElideStatusText();
    }
    // The layout has placed the controls by the new size already.
    if (m_grid) {
        update();
    }
}

void MeterPage::FollowRightEdge(QWidget* control) {
    m_layout->FollowEdges(control, EdgeAnchoredLayout::Follow::Right);
}

void MeterPage::wheelEvent(QWheelEvent* event) {
    if (m_grid) {
        m_grid->ScrollLines(WheelLineStep(event->angleDelta().y()));
    }
    event->accept();
}

void MeterPage::printPreview() {
    emit printPreviewRequested();
}

void MeterPage::print() {
    emit printRequested();
}

void MeterPage::ShowStatusLine(bool show) {
    // The status line and the progress bar share one place: the bar, while shown, has it.
    m_status->setVisible(show && !m_progress->isVisibleTo(this));
}

void MeterPage::SetStatusText(const std::string& text) {
    ShowStatusText(QString::fromStdString(text));
}

void MeterPage::ShowStatusText(const QString& text) {
    // While the bar hides the line, the bar's tool tip tells it.
    m_statusText = text;
    ElideStatusText();
    m_status->setToolTip(text);
    m_progress->setToolTip(text);
}

void MeterPage::ElideStatusText() {
    // One short line of fixed width: what does not fit is elided (the whole text is at hand in
    // the tool tip). The line may run past the page or the window, which cut it off: only the
    // part they show counts.
    QRect room(m_status->mapTo(window(), m_status->contentsRect().topLeft()),
               m_status->contentsRect().size());
    for (const QWidget* outer = m_status->parentWidget(); outer; outer = outer->parentWidget()) {
        room &= outer->isWindow() ? outer->rect()
                                  : QRect(outer->mapTo(window(), QPoint(0, 0)), outer->size());
        if (outer->isWindow()) {
            break;
        }
    }
    const QString shown =
        m_status->fontMetrics().elidedText(m_statusText, Qt::ElideRight, std::max(0, room.width()));
    m_status->setText(shown);
}

void MeterPage::ShowProgress(bool show) {
    if (show) {
        m_status->hide();
    }
    m_progress->setVisible(show);
}

void MeterPage::SetProgressRange(int lower, int upper) {
    m_progress->setRange(lower, upper);
}

void MeterPage::SetProgressPos(int pos) {
    m_progress->setValue(pos);
}

void MeterPage::ShowMessageBox(const std::string& text) {
    QPointer<MeterPage> alive(this);
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::NoIcon, QApplication::applicationName(),
                        QString::fromStdString(text), QMessageBox::Ok, this);
    box->exec();
    // The page may have been closed while the box was up; it took the box with it.
    if (alive && box) {
        delete box;
    }
}

bool MeterPage::AskOkCancel(const std::string& text, const std::string& caption) {
    QPointer<MeterPage> alive(this);
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Warning, QString::fromStdString(caption),
                        QString::fromStdString(text), QMessageBox::Ok | QMessageBox::Cancel, this);
    const int answer = box->exec();
    if (alive && box) {
        delete box;
    }
    return alive && answer == QMessageBox::Ok;
}

void MeterPage::ShowProbeHint(const std::string& hint) {
    if (hint.empty()) {
        return;
    }
    ShowStatusText(QString::fromStdString(hint));
    ShowStatusLine(true);
}

QString MeterPage::ChooseSavePathWithDialog(const QString& proposed) const {
    QFileDialog dialog(nullptr);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    //: The file type in the save dialog; %1 is the file name pattern.
    dialog.setNameFilter(tr("csv (comma separated files)(%1)").arg(QStringLiteral("*.csv")));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

void MeterPage::save() {
    const QDate today = QDate::currentDate();
    const QString proposed =
        QString::fromStdString(ProposedTableFileName(today.year(), today.month(), today.day()));
    const QString path =
        m_chooseSavePath ? m_chooseSavePath(proposed) : ChooseSavePathWithDialog(proposed);
    if (path.isEmpty()) {
        return;
    }
    // The table's texts, which the grid shows. A job hands its rows to the page whole, so the
    // file never holds a half-written row, nor half of the old table and half of the new.
    const SaveResult result =
        SaveWhole(QFile::encodeName(path).toStdString(), FormatTableFile(TableCellText())).result;
    if (result != SaveResult::Ok) {
        ShowMessageBox(SaveFailureMessage(result));
    }
}
