// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/edge_anchored_layout.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>

namespace {

// What a widened control keeps clear of the next control of its row, or of a frame's edge.
constexpr int WIDEN_GAP = 4;
// Between a push button's icon and its text, as the style draws them.
constexpr int BUTTON_ICON_SPACING = 4;

// The text as the control shows it: mnemonic markers are not drawn.
QString ShownText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A marker is skipped and the character after it copied as it stands, so "&Save" gives
        // "Save" and "&&" gives "&"; a lone "&" at the end is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

// Null for labels that wrap, are empty or hold rich text: widening to one line or cutting at a
// character would break wrapped text or markup.
QLabel* TextLabel(QWidget* child) {
    auto* label = qobject_cast<QLabel*>(child);
    if (label == nullptr || label->wordWrap() || label->text().isEmpty() ||
        label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
        return nullptr;
    }
    return label;
}

// A push button reads "&" as a marker, a label only when it has a buddy. FitText asks this before
// it writes a literal "&" back.
bool ShowsMnemonic(const QWidget* child) {
    const auto* label = qobject_cast<const QLabel*>(child);
    return label == nullptr || label->buddy() != nullptr;
}

// Whether the layout fits the child's text: plain one-line labels and push buttons.
bool HasFittedText(QWidget* child) {
    return TextLabel(child) != nullptr || qobject_cast<QPushButton*>(child) != nullptr;
}

// The cast below relies on HasFittedText having accepted the child: what is not a label is then a
// push button.
QString TextOf(QWidget* child) {
    if (auto* label = qobject_cast<QLabel*>(child)) {
        return label->text();
    }
    return static_cast<QPushButton*>(child)->text();
}

void SetTextOf(QWidget* child, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(child)) {
        label->setText(text);
    } else {
        static_cast<QPushButton*>(child)->setText(text);
    }
}

// What a control needs beside its text, in pixels: a label its frame and margins, a push
// button its frame, padding and icon.
int ChromeWidth(QWidget* child) {
    if (auto* label = qobject_cast<QLabel*>(child)) {
        // An indent of -1, the default, means unset and must not shorten the sum.
        return label->width() - label->contentsRect().width() + 2 * label->margin() +
               std::max(0, label->indent());
    }
    auto* button = static_cast<QPushButton*>(child);
    QStyleOptionButton option;
    option.initFrom(button);
    option.features = button->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // The style's contents rectangle for the current size leaves frame and padding as the
    // difference in width.
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + BUTTON_ICON_SPACING;
    return button->width() - contents.width() + icon;
}

}  // namespace

EdgeAnchoredLayout::EdgeAnchoredLayout(QWidget* container)
    : QObject(container), m_container(container) {
    container->installEventFilter(this);
}

// The pointer goes into m_items, so it holds only until an item is added or removed.
EdgeAnchoredLayout::Item* EdgeAnchoredLayout::Find(const QWidget* child) {
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [child](const Item& item) { return item.child == child; });
    return found == m_items.end() ? nullptr : &*found;
}

const EdgeAnchoredLayout::Item* EdgeAnchoredLayout::Find(const QWidget* child) const {
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [child](const Item& item) { return item.child == child; });
    return found == m_items.end() ? nullptr : &*found;
}

// Both rect and placed start as the current geometry, so TakeUnknownChildren does not mistake a
// new child for one its owner has moved.
EdgeAnchoredLayout::Item& EdgeAnchoredLayout::Adopt(QWidget* child) {
    Item item;
    item.child = child;
    item.rect = child->geometry();
    item.placed = item.rect;
    m_items.push_back(item);
    return m_items.back();
}

void EdgeAnchoredLayout::Place(QWidget* child, const QRect& rect) {
    Item* item = Find(child);
    if (item == nullptr) {
        item = &Adopt(child);
    }
    item->rect = rect;
    item->follow = Follow::None;
    Apply();
}

void EdgeAnchoredLayout::FollowEdges(QWidget* child, Follow follow) {
    // Catches up with moves the owner has made since the last pass, so that the gaps below are
    // measured from the child's present rectangle.
    TakeUnknownChildren();
    Item* item = Find(child);
    if (item == nullptr) {
        item = &Adopt(child);
    }
    item->follow = follow;
    // Uses left + width because QRect::right() lies one pixel less. In a container 400 wide, a
    // child at 10 with width 300 gets a gap of 90; at 500 wide LogicalRect then makes it 400 wide.
    item->rightGap = m_container->width() - (item->rect.left() + item->rect.width());
    item->bottomGap = m_container->height() - (item->rect.top() + item->rect.height());
    Apply();
}

QRect EdgeAnchoredLayout::LogicalGeometry(const QWidget* child) const {
    const Item* item = Find(child);
    return item == nullptr ? QRect() : LogicalRect(*item);
}

void EdgeAnchoredLayout::TakeUnknownChildren() {
    // The QPointer turns null when a child is destroyed. Such items must go first, as FitText and
    // Apply use the child unchecked.
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [](const Item& item) { return item.child.isNull(); }),
                  m_items.end());
    for (QObject* object : m_container->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // Child windows such as dialogs have a position of their own on the screen and are left
        // alone.
        if (child == nullptr || child->isWindow()) {
            continue;
        }
        Item* item = Find(child);
        if (item == nullptr) {
            Adopt(child);
        } else if (child->geometry() != item->placed) {
            // Placed anew by its owner, left to right: that is its rectangle from now on.
            item->rect = child->geometry();
            item->placed = item->rect;
            // A follower's gaps belong to its old rectangle; unless measured again, LogicalRect
            // would stretch it back to the old right edge.
            if (item->follow != Follow::None) {
                item->rightGap = m_container->width() - (item->rect.left() + item->rect.width());
                item->bottomGap = m_container->height() - (item->rect.top() + item->rect.height());
            }
        }
    }
}

QRect EdgeAnchoredLayout::LogicalRect(const Item& item) const {
    QRect rect = item.rect;
    if (item.follow != Follow::None) {
        rect.setWidth(std::max(0, m_container->width() - item.rightGap - rect.left()));
    }
    if (item.follow == Follow::RightAndBottom) {
        rect.setHeight(std::max(0, m_container->height() - item.bottomGap - rect.top()));
    }
    return rect;
}

// Takes rects in the order of m_items, before any widening, so the result does not depend on which
// control is fitted first. Visibility is not checked: a hidden neighbour still keeps its room.
int EdgeAnchoredLayout::FreeRight(const Item& item, const QRect& rect,
                                  const std::vector<QRect>& rects) const {
    int limit = m_container->width() - WIDEN_GAP;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const QRect& other = rects[i];
        if (m_items[i].child == item.child || other.isEmpty() || other.top() > rect.bottom() ||
            other.bottom() < rect.top()) {
            continue;
        }
        if (other.contains(rect)) {
            // A frame round the control: it stays inside.
            limit = std::min(limit, other.left() + other.width() - WIDEN_GAP);
        } else if (other.left() > rect.left()) {
            limit = std::min(limit, other.left() - WIDEN_GAP);
        }
    }
    // Never less than the control's own right end, so a close or overlapping neighbour cannot make
    // it narrower than it was placed.
    return std::max(limit, rect.left() + rect.width());
}

QRect EdgeAnchoredLayout::FitText(Item& item, const QRect& rect, const std::vector<QRect>& rects) {
    QWidget* child = item.child;
    if (!HasFittedText(child)) {
        return rect;
    }
    const QString text = TextOf(child);
    // If the child still shows the text this layout cut, wholeText stays valid; any other text
    // comes from the owner and replaces it.
    if (!(item.elided && text == item.elidedText)) {
        // A text of the owner's own (a new language, say) over one this layout elided.
        if (item.elided && child->toolTip() != ShownText(item.wholeText)) {
            item.ownToolTip = child->toolTip();
        }
        if (item.elided) {
            child->setToolTip(item.ownToolTip);
        }
        item.elided = false;
        item.wholeText = text;
    }
    const QString shown = ShownText(item.wholeText);
    // Measures the whole text, not the elided one, so a control that gains room gets its full text
    // back.
    const int textWidth = child->fontMetrics().horizontalAdvance(shown);
    const int needed = textWidth + ChromeWidth(child);
    QRect fitted = rect;
    if (needed > rect.width()) {
        // With 120 needed, a control at 10 with width 80 and a neighbour at 150 may reach 146, so
        // it becomes 120 wide. With the neighbour at 110 it stops at 106, is 96 wide, and its text
        // is elided.
        fitted.setWidth(std::min(needed, FreeRight(item, rect, rects) - rect.left()));
    }
    if (needed <= fitted.width()) {
        if (item.elided) {
            item.elided = false;
            SetTextOf(child, item.wholeText);
            child->setToolTip(item.ownToolTip);
        }
        return fitted;
    }
    // needed - textWidth is the chrome, which the text cannot use.
    QString elided = child->fontMetrics().elidedText(
        shown, Qt::ElideRight, std::max(0, fitted.width() - (needed - textWidth)));
    // ShownText has removed the markers, so an "&" left here is literal and must be doubled to be
    // drawn.
    if (ShowsMnemonic(child)) {
        elided.replace(QLatin1Char('&'), QStringLiteral("&&"));
    }
    // Only on the first eliding: later the tool tip is the whole text set below, and saving that
    // would lose the owner's.
    if (!item.elided) {
        item.ownToolTip = child->toolTip();
    }
    item.elided = true;
    item.elidedText = elided;
    SetTextOf(child, elided);
    child->setToolTip(shown);
    return fitted;
}

void EdgeAnchoredLayout::Apply() {
    // Moving children and changing their texts can bring events back to the container while the
    // loop runs; a nested pass would alter m_items under it.
    if (m_applying) {
        return;
    }
    m_applying = true;
    TakeUnknownChildren();
    // Every rectangle is worked out before a child is fitted, because FreeRight compares each
    // control with all the others.
    std::vector<QRect> rects;
    rects.reserve(m_items.size());
    for (const Item& item : m_items) {
        rects.push_back(LogicalRect(item));
    }
    const bool mirrored = m_container->layoutDirection() == Qt::RightToLeft;
    const int width = m_container->width();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        Item& item = m_items[i];
        const QRect rect = FitText(item, rects[i], rects);
        // In a container 400 wide, a rectangle at 10 with width 80 lands at 310 when mirrored.
        // Fitting comes before, so a widened control grows to the left there.
        const QRect shown = mirrored ? QRect(width - rect.left() - rect.width(), rect.top(),
                                             rect.width(), rect.height())
                                     : rect;
        if (item.child->geometry() != shown) {
            item.child->setGeometry(shown);
        }
        // The next pass compares the child's geometry with this to notice a move by the owner.
        item.placed = shown;
    }
    m_applying = false;
}

bool EdgeAnchoredLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_container) {
        switch (event->type()) {
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::LayoutDirectionChange:
            // Qt posts this to the parent when a child's size hint or visibility changes, which is
            // how a new text leads to a new fit.
            case QEvent::LayoutRequest:
            case QEvent::FontChange:
                Apply();
                break;
            default:
                break;
        }
    }
    // The event is passed on, so the container still handles it itself.
    return QObject::eventFilter(watched, event);
}
