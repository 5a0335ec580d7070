/*
 * Shows a run's rows as list items that carry each row's kind, label and value text in item roles,
 * which a delegate paints as two columns aligned at a tab stop. A copy of the rows backs exact
 * copying, the take-over menu and the accessible rows; item n stands for rows_[n], and an optional
 * fault marker is appended last. Copy actions double as shortcuts and context-menu entries. An
 * out-of-date state greys the text and, together with an announcement, forms the accessible
 * description. An installed factory gives the list an interface that reports row changes to screen
 * readers.
 */
#include "app/window/result_list.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>

#include "app/window/engine_text.h"

namespace quaternionen {

namespace {

// The fixed row height in pixels that sizeHint returns, whatever the font.
constexpr int kListItemHeight = 14;
constexpr int kListTabWidth = 110;  // dialog units
constexpr int kListTextMargin = 2;  // pixels left of every row's text
// Grey rows for an out-of-date list, still 4.5 : 1 against the white background.
const QColor kOutOfDateText(112, 112, 112);
// Used both in the accessible description and as the first line of the text that CopyAllRows puts
// on the clipboard.
const QString kOutOfDateNotice = QStringLiteral("Die Eingaben wurden seitdem geändert; die Liste ist veraltet.");

// A field caps what it reads above this value (negative values it takes as they are).
constexpr double kLargestFieldValue = kEvalLimit;

// Why a row's value cannot go into the fields, or nothing when it can.
QString WhyNotTakenOver(const ResultRow* row)
{
    // A null row covers the fault marker too, since RowAt finds no run row behind it.
    if (row == nullptr || row->kind == RowKind::Empty || row->kind == RowKind::Heading)
        return QStringLiteral("nur eine Ergebniszeile hat einen Wert");
    if (row->kind == RowKind::Undefined) return QStringLiteral("der Wert ist nicht definiert");
    const Quaternion& q = row->value;
    // Only the upper cap is checked, on each of the four components; a negative component of any
    // size passes.
    for (const double component : {q.a, q.b, q.c, q.d})
        if (component > kLargestFieldValue) return QStringLiteral("ein Feld hält höchstens 10000000000");
    return {};
}

// The kind of the row that ends a list cut short by a fault, beside those of ResultRow.
constexpr int kMarkerKind = 100;

// What an item holds besides its text, the row as the list shows and copies it.
constexpr int kKindRole = Qt::UserRole;
// The item's own text is the whole row text used for plain copying; these roles let the delegate
// draw label and value separately.
constexpr int kLabelRole = Qt::UserRole + 1;
constexpr int kValueTextRole = Qt::UserRole + 2;

RowKind KindOfItem(const QModelIndex& index)
{
    // The marker's kind of 100 matches none of the kinds tested elsewhere, so it is drawn with its
    // label only.
    return static_cast<RowKind>(index.data(kKindRole).toInt());
}

// Result and undefined rows show a value text in the value column.
bool HasValueColumn(RowKind kind)
{
    return kind == RowKind::Result || kind == RowKind::Undefined;
}

// The list's tab stop in pixels. A dialog unit is a quarter of the average character width, and
// that width is measured over the Latin letters of the list's font.
int TabStopPixels(const QFontMetrics& metrics)
{
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The 52 letters' width divided by 26 is twice the average width, so adding 1 and halving
    // rounds it: a total of 312 px gives (12 + 1) / 2 = 6 px.
    const int averageWidth = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    // Dialog units to pixels, rounded: with an average width of 6 px, (110 · 6 + 2) / 4 = 165 px.
    return (kListTabWidth * averageWidth + 2) / 4;
}

// Where the value starts: the first tab stop beyond the label.
int ValueOffset(const QFontMetrics& metrics, const QString& label)
{
    const int tabStop = TabStopPixels(metrics);
    const int labelWidth = metrics.horizontalAdvance(label);
    int offset = tabStop;
    while (offset <= labelWidth) offset += tabStop;
    return offset;
}

// Draws the rows of the result list with every value at the list's tab stop.
class ResultRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        item.text.clear();  // the background and selection only; the text follows in two columns
        const QWidget* view = item.widget;
        QStyle* style = view != nullptr ? view->style() : QApplication::style();
        // The style draws background, selection and focus just as for a normal item, but with the
        // text left empty.
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);

        const bool selected = (item.state & QStyle::State_Selected) != 0;
        const QRect labelRect = item.rect.adjusted(kListTextMargin, 0, 0, 0);
        const QString label = index.data(kLabelRole).toString();
        constexpr int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        painter->save();
        painter->setFont(item.font);
        // The Text role is the colour that SetOutOfDate greys, so stale rows are drawn grey unless
        // they are selected.
        painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(labelRect, flags, label);
        if (HasValueColumn(KindOfItem(index))) {
            // Computed afresh from each row's label, so every value starts at a multiple of the
            // same tab stop.
            const int valueOffset = ValueOffset(QFontMetrics(item.font), label);
            painter->drawText(labelRect.adjusted(valueOffset, 0, 0, 0), flags, index.data(kValueTextRole).toString());
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString label = index.data(kLabelRole).toString();
        const QFontMetrics metrics(option.font);
        int width = metrics.horizontalAdvance(label);
        if (HasValueColumn(KindOfItem(index)))
            width = ValueOffset(metrics, label) + metrics.horizontalAdvance(index.data(kValueTextRole).toString());
        // The margin is added so the text drawn after the painter's left margin is not cut off.
        return {kListTextMargin + width, kListItemHeight};
    }
};

// WidgetWithChildrenShortcut limits each shortcut to the time the list has the focus; adding the
// action to the list also lets CreateContextMenu reuse it.
QAction* AddCopyAction(ResultList& list, const QString& text, const QKeySequence& keys, void (ResultList::*copy)() const)
{
    auto* action = new QAction(text, &list);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(action, &QAction::triggered, &list, [&list, copy] { (list.*copy)(); });
    list.addAction(action);
    return action;
}

}  // namespace

ResultList::ResultList(QWidget* parent)
    : QListWidget(parent)
{
    setItemDelegate(new ResultRowDelegate(this));
    AddCopyAction(*this, QStringLiteral("Kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C), &ResultList::CopyCurrentRow);
    AddCopyAction(*this, QStringLiteral("Genaue Werte kopieren"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                  &ResultList::CopyCurrentRowExactly);
    // Kept so it can be enabled only once there is something to copy.
    copyAll_ = AddCopyAction(*this, QStringLiteral("Alles kopieren"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A),
                             &ResultList::CopyAllRows);
    copyAll_->setEnabled(false);
}

void ResultList::ShowRows(const std::vector<ResultRow>& rows)
{
    clear();
    // clear() has removed the marker's item as well, so the marker text goes with it.
    marker_.clear();
    // The rows are copied so that RowAt(n) matches item n.
    rows_ = rows;
    copyAll_->setEnabled(!rows_.empty());
    for (const ResultRow& row : rows_) {
        auto* item = new QListWidgetItem(FromEngineText(RowText(row)), this);
        item->setData(kKindRole, static_cast<int>(row.kind));
        item->setData(kLabelRole, FromEngineText(row.label));
        item->setData(kValueTextRole, FromEngineText(row.valueText));
        // An empty row only separates the sections: the cursor passes over it.
        if (row.kind == RowKind::Empty) item->setFlags(Qt::NoItemFlags);
        // For an undefined row, the reason shows as a tooltip; the accessible row gives it as the
        // description.
        if (row.kind == RowKind::Undefined) item->setToolTip(FromEngineText(row.reason));
    }
}

void ResultList::ShowFaultMarker(const QString& text)
{
    // A marker is always the last item, so a previous one is taken out and deleted, since takeItem
    // hands it over; there is at most one marker.
    if (!marker_.isEmpty()) delete takeItem(count() - 1);
    marker_ = text;
    auto* item = new QListWidgetItem(text, this);
    QFont italic = font();
    italic.setItalic(true);
    item->setFont(italic);
    item->setData(kKindRole, kMarkerKind);
    item->setData(kLabelRole, text);
    // A marker alone is enough for CopyAllRows to have something to copy.
    copyAll_->setEnabled(true);
}

const ResultRow* ResultList::RowAt(int row) const
{
    // A negative row, such as currentRow() with no current item, and the marker's row both give
    // nullptr.
    if (row < 0 || std::size_t(row) >= rows_.size()) return nullptr;
    return &rows_[std::size_t(row)];
}

void ResultList::SetOutOfDate(bool outOfDate)
{
    // An unchanged state is not applied again, so no redundant description event is sent.
    if (outOfDate_ == outOfDate) return;
    outOfDate_ = outOfDate;
    QPalette colours = palette();
    // Leaving the stale state restores the application palette's text colour for this widget.
    // Active and Inactive are both set so the grey stays when the list loses the focus.
    const QColor text = outOfDate ? kOutOfDateText : QApplication::palette(this).color(QPalette::Active, QPalette::Text);
    colours.setColor(QPalette::Active, QPalette::Text, text);
    colours.setColor(QPalette::Inactive, QPalette::Text, text);
    setPalette(colours);
    UpdateDescription();
}

void ResultList::Announce(const QString& text)
{
    announcement_ = text;
    UpdateDescription();
}

void ResultList::UpdateDescription()
{
    // The announcement comes first, then the out-of-date notice, joined by one space when both are
    // present.
    QString description = announcement_;
    if (outOfDate_) {
        if (!description.isEmpty()) description += QLatin1Char(' ');
        description += kOutOfDateNotice;
    }
    setAccessibleDescription(description);
    // Sent so that screen readers read the changed description again.
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void ResultList::CopyCurrentRow() const
{
    // Copies the item's shown text, which for the marker row is the marker's own text.
    if (const QListWidgetItem* item = currentItem()) QApplication::clipboard()->setText(item->text());
}

void ResultList::CopyCurrentRowExactly() const
{
    // Without a run row behind the current item, as for the marker or when nothing is current, the
    // clipboard is left as it is.
    if (const ResultRow* row = RowAt(currentRow())) QApplication::clipboard()->setText(FromEngineText(RawRowText(*row)));
}

void ResultList::CopyAllRows() const
{
    if (rows_.empty() && marker_.isEmpty()) return;
    QString text;
    // The text is laid out as the notice when stale, then one line per row, then the marker, each
    // line ending in a newline.
    if (outOfDate_) text += kOutOfDateNotice + QLatin1Char('\n');
    for (const ResultRow& row : rows_) text += FromEngineText(RowText(row)) + QLatin1Char('\n');
    if (!marker_.isEmpty()) text += marker_ + QLatin1Char('\n');
    QApplication::clipboard()->setText(text);
}

std::unique_ptr<QMenu> ResultList::CreateContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    // The copy actions come first, with their shortcuts shown beside them.
    menu->addActions(actions());
    menu->addSeparator();
    // The reason is worked out once, for the row current when the menu opens; a blocked entry
    // stays visible, disabled, with the reason appended.
    const QString why = WhyNotTakenOver(RowAt(currentRow()));
    for (int quaternion = 1; quaternion <= 2; ++quaternion) {
        const QString text = QStringLiteral("Als Q%1 übernehmen").arg(quaternion);
        QAction* takeOver = menu->addAction(why.isEmpty() ? text : text + QStringLiteral(" – ") + why);
        takeOver->setEnabled(why.isEmpty());
        connect(takeOver, &QAction::triggered, this, [this, quaternion] {
            // The row is looked up again when the entry is chosen, and its value is sent as
            // quaternion 1 or 2.
            if (const ResultRow* row = RowAt(currentRow())) emit TakeOverRequested(quaternion, row->value);
        });
    }
    return menu;
}

void ResultList::contextMenuEvent(QContextMenuEvent* event)
{
    QPoint at = event->globalPos();
    // A menu opened from the keyboard is placed at the current row rather than at the event's
    // position.
    if (event->reason() == QContextMenuEvent::Keyboard) at = CurrentRowMenuPosition();
    // The menu is owned by the temporary unique_ptr and is destroyed once exec returns.
    CreateContextMenu()->exec(at);
    event->accept();
}

// The menu key and Shift+F10 open the menu on the current row.
QPoint ResultList::CurrentRowMenuPosition() const
{
    const QListWidgetItem* current = currentItem();
    const QRect area = current != nullptr ? visualItemRect(current) : QRect();
    // Without a current item or a valid rectangle, the menu opens at the viewport's top-left
    // corner.
    return viewport()->mapToGlobal(area.isValid() ? area.bottomLeft() : QPoint(0, 0));
}

void ResultList::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must be exactly Shift, so other combinations with F10 go to the base class.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), CurrentRowMenuPosition());
        contextMenuEvent(&menu);
        return;
    }
    QListWidget::keyPressEvent(event);
}

namespace {

// One row of the result list for screen readers: a result as "label: value", a heading with the
// heading role, an empty row as a separator rather than a blank item.
class ResultRowAccessible : public QAccessibleInterface {
public:
    ResultRowAccessible(ResultList* list, int row) : list_(list), row_(row) {}

    // list_ becomes null once the list is destroyed, and a row is invalid once it lies beyond the
    // list's count.
    bool isValid() const override { return list_ != nullptr && row_ < list_->count(); }
    // A row has no QObject of its own; it is known by the id registered for it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ != nullptr ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid()) return {};
        const ResultRow* row = list_->RowAt(row_);
        // The row that ends a list cut short has no run's row behind it: it says its text.
        if (row == nullptr) return kind == QAccessible::Name ? list_->item(row_)->text() : QString();
        // The description carries the row's reason text, while the name carries what the row
        // shows.
        if (kind == QAccessible::Description) return FromEngineText(row->reason);
        if (kind != QAccessible::Name) return {};
        if (!HasValueColumn(row->kind)) return FromEngineText(row->label);
        return FromEngineText(row->label) + QStringLiteral(": ") + FromEngineText(row->valueText);
    }

    QAccessible::Role role() const override
    {
        const ResultRow* row = isValid() ? list_->RowAt(row_) : nullptr;
        // The marker row reads as static text; a row that is no longer valid falls back to a plain
        // list item.
        if (row == nullptr) return isValid() ? QAccessible::StaticText : QAccessible::ListItem;
        switch (row->kind) {
        case RowKind::Empty: return QAccessible::Separator;
        case RowKind::Heading: return QAccessible::Heading;
        case RowKind::Result:
        case RowKind::Undefined: break;
        }
        return QAccessible::ListItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const QListWidgetItem* item = list_->item(row_);
        // Empty rows carry no item flags, so they are neither selectable nor focusable for screen
        // readers.
        if ((item->flags() & Qt::ItemIsSelectable) != 0) {
            state.selectable = true;
            state.focusable = true;
            state.selected = item->isSelected();
            state.focused = list_->hasFocus() && list_->currentRow() == row_;
        }
        // A row counts as offscreen when its rectangle misses the viewport, that is, when it is
        // scrolled out of view.
        if (!list_->viewport()->rect().intersects(list_->visualItemRect(item))) state.offscreen = true;
        return state;
    }

    QRect rect() const override
    {
        if (!isValid()) return {};
        const QRect area = list_->visualItemRect(list_->item(row_));
        // Given in global coordinates, as accessibility clients expect.
        return {list_->viewport()->mapToGlobal(area.topLeft()), area.size()};
    }

    int Row() const { return row_; }

private:
    QPointer<ResultList> list_;
    int row_;
};

// The list itself, whose children are its rows. A screen reader keeps the rows it has seen, so a
// change of rows is told to it: every row from the first changed one on is announced as removed
// while it can still be read, and forgotten, and the rows then in their places as added.
class ResultListAccessible : public QAccessibleWidget {
public:
    explicit ResultListAccessible(ResultList* list) : QAccessibleWidget(list, QAccessible::List)
    {
        const QAbstractItemModel* model = list->model();
        // Each about-to signal drops the rows from first on while they can still be read, and the
        // matching after-signal announces the rows then in their places.
        QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, &rowWatch_, [this] { ForgetRowsFrom(0); });
        QObject::connect(model, &QAbstractItemModel::modelReset, &rowWatch_, [this] { AnnounceRowsFrom(0); });
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, &rowWatch_,
                         [this](const QModelIndex&, int first, int) { ForgetRowsFrom(first); });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &rowWatch_,
                         [this](const QModelIndex&, int first, int) { AnnounceRowsFrom(first); });
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, &rowWatch_,
                         [this](const QModelIndex&, int first, int) { ForgetRowsFrom(first); });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &rowWatch_,
                         [this](const QModelIndex&, int first, int) { AnnounceRowsFrom(first); });
    }

    ~ResultListAccessible() override
    {
        // Every row interface this list registered is deleted along with the list's interface.
        for (QAccessible::Id id : rowIds_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return List()->count(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount()) return nullptr;
        // Row interfaces are made lazily, each fixed to its row number; rowIds_ is mutable because
        // child() is const.
        while (rowIds_.size() <= std::size_t(index))
            rowIds_.push_back(QAccessible::registerAccessibleInterface(
                new ResultRowAccessible(List(), int(rowIds_.size()))));
        return QAccessible::accessibleInterface(rowIds_[std::size_t(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // uniqueId takes a non-const pointer; an id beyond the current count is stale and not
        // found.
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        for (std::size_t n = 0; n < rowIds_.size(); ++n)
            if (rowIds_[n] == id && int(n) < childCount()) return int(n);
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The screen point is mapped into the viewport before the item is looked up.
        const QModelIndex index = List()->indexAt(List()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? child(index.row()) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        // With no current row, currentRow() is -1 and child() returns nullptr.
        return List()->hasFocus() ? child(List()->currentRow()) : nullptr;
    }

private:
    ResultList* List() const { return static_cast<ResultList*>(widget()); }

    void ForgetRowsFrom(int first)
    {
        for (std::size_t n = std::size_t(first); n < rowIds_.size(); ++n) {
            QAccessibleInterface* row = QAccessible::accessibleInterface(rowIds_[n]);
            // The destroyed event is sent only while accessibility is active, but the interface is
            // deleted in any case.
            if (row != nullptr && QAccessible::isActive()) {
                QAccessibleEvent event(row, QAccessible::ObjectDestroyed);
                QAccessible::updateAccessibility(&event);
            }
            QAccessible::deleteAccessibleInterface(rowIds_[n]);
        }
        // The truncation makes child() register fresh interfaces for these positions the next time
        // they are asked for.
        if (rowIds_.size() > std::size_t(first)) rowIds_.resize(std::size_t(first));
    }

    void AnnounceRowsFrom(int first)
    {
        if (!QAccessible::isActive()) return;
        for (int n = first; n < childCount(); ++n) {
            // child(n) registers the row's interface if there is none yet, so every announced row
            // has one.
            QAccessibleEvent event(child(n), QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&event);
        }
    }

    mutable std::vector<QAccessible::Id> rowIds_;
    QObject rowWatch_;  // the connections to the list's rows, which end with this interface
};

QAccessibleInterface* ResultListFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(ResultList::staticMetaObject.className()) && object != nullptr)
        return new ResultListAccessible(static_cast<ResultList*>(object));
    return nullptr;
}

}  // namespace

void InstallResultListAccessibility()
{
    // The static's initializer runs once, so the factory is installed once however often this is
    // called.
    static const bool installed = (QAccessible::installFactory(ResultListFactory), true);
    (void)installed;
}

}  // namespace quaternionen
