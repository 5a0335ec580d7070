/*
 * Builds a window with a search field, a tree of entries under bold group headings, a description
 * and a live example. Each entry item stores its index into LanguageEntries() under kEntryRole,
 * and EntryOf maps items back to entries, headings giving null. Selecting an entry shows its HTML
 * description and evaluates its example on one worker thread against a copy of the session. The
 * result comes back queued and is shown only if no newer example or cancel has bumped the
 * generation counter since.
 */
#include "app/window/help_window.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <QAccessible>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "app/window/focus_ring.h"
#include "app/window/engine_text.h"
#include "core/runtime.h"

namespace quaternionen {

namespace {

constexpr int kEntryRole = Qt::UserRole;  // the entry's place in LanguageEntries(), kGroupItem for a group
constexpr int kGroupItem = -1;
constexpr int kInitialWidth = 780;
constexpr int kInitialHeight = 500;
// The list takes three fifths of the width beside the description's two.
constexpr int kListStretch = 3;
constexpr int kDetailStretch = 2;

const QString kTitle = QStringLiteral("Hilfe – Funktionen");
const QString kSearchDescription =
    QStringLiteral("Findet Einträge nach Name und Beschreibung; Groß- und Kleinschreibung und Umlaute "
                   "zählen nicht.");
const QString kListDescription = QStringLiteral(
    "Eingabetaste oder Doppelklick fügt den Aufruf in das Feld des Hauptfensters ein, das zuletzt den Fokus hatte.");

QString Html(std::string_view cp1252)
{
    // Converted to Unicode first and escaped after, so engine text with < or & shows literally in
    // the rich-text description.
    return FromEngineText(cp1252).toHtmlEscaped();
}

const LanguageEntry* EntryOf(const QTreeWidgetItem* item)
{
    if (item == nullptr) return nullptr;
    const int place = item->data(0, kEntryRole).toInt();
    // Headings carry kGroupItem; every other item's role holds an index set by BuildList.
    if (place == kGroupItem) return nullptr;
    return &LanguageEntries()[std::size_t(place)];
}

// The words the main window's field notes use for the codes.
QString CodeName(std::uint8_t code)
{
    switch (code) {
    case kEvalSyntax: return QStringLiteral("Syntaxfehler");
    case kEvalArithmetic: return QStringLiteral("Rechenfehler");
    case kEvalTooLarge: return QStringLiteral("Wert zu groß oder nicht berechenbar");
    default: return QStringLiteral("Fehler %1").arg(code);
    }
}

QString CodesHtml(const LanguageEntry& entry)
{
    QString text;
    for (const CodeMeaning& code : entry.codes) {
        // The codes are read up to the first one equal to kEvalOk; a list that starts with it
        // gives «keine eigenen».
        if (code.code == kEvalOk) break;
        if (!text.isEmpty()) text += QStringLiteral("<br>");
        // The meaning is escaped here while the line breaks stay markup, which is why EntryHtml
        // inserts this text without Html.
        text += QStringLiteral("Code %1 (%2): ").arg(code.code).arg(CodeName(code.code)) + Html(code.meaning) +
                QLatin1Char('.');
    }
    return text.isEmpty() ? QStringLiteral("keine eigenen") : text;
}

QString EntryHtml(const LanguageEntry& entry)
{
    // All five parts go in with one multi-argument arg call, which replaces the markers in a
    // single pass, so a «%1» inside an entry's text is not replaced again.
    return QStringLiteral("<h3>%1</h3><p>%2</p><p><b>Definitionsbereich:</b> %3</p><p><b>Fehlercodes:</b> %4</p>"
                          "<p><b>Einfügen</b> (Eingabetaste) schreibt »%5« in das Feld.</p>")
        .arg(Html(entry.call), Html(entry.summary), Html(entry.domain), CodesHtml(entry), Html(InsertionText(entry)));
}

QString IntroductionHtml(const QString& heading)
{
    return QStringLiteral("<h3>%1</h3><p>%2</p>").arg(heading.toHtmlEscaped(), Html(LanguageHelpIntroduction()));
}

QString ExampleStart(const LanguageEntry& entry)
{
    return QStringLiteral("Beispiel: ") + FromEngineText(entry.example);
}

// «Beispiel: WURZEL(2,25) ergibt 1,5», or why there is no value.
QString ExampleText(const LanguageEntry& entry, const FieldReading& reading)
{
    // A fault gives no value at all; otherwise the value is shown even when the code is not
    // kEvalOk, followed by that code and its name.
    if (reading.fault)
        return ExampleStart(entry) + QStringLiteral(" bricht ab: ") + FromEngineText(FaultMessage(*reading.fault));
    const Evaluation& evaluation = reading.evaluation;
    QString text = ExampleStart(entry) + QStringLiteral(" ergibt ") + ShortestDecimal(evaluation.value);
    if (evaluation.code != kEvalOk)
        text += QStringLiteral(" mit Code %1 (%2)").arg(evaluation.code).arg(CodeName(evaluation.code));
    if (evaluation.readsSession) text += QStringLiteral(" (mit P und den Zufallszahlen dieses Fensters)");
    return text;
}

// The example's reading on a worker; nothing when it was cancelled.
std::optional<FieldReading> EvaluateOnTheSide(const LanguageEntry& entry, const Session& session,
                                              const CancelToken& token)
{
    FieldReading reading;
    // FloatFault becomes the reading's fault and Cancelled becomes nothing; any other exception
    // leaves this function.
    try {
        reading.evaluation = EvaluateExample(entry, session, &token);
    } catch (const FloatFault& fault) {
        reading.fault = fault.kind;
    } catch (const Cancelled&) {
        return std::nullopt;
    }
    return reading;
}

QString MatchesText(int found)
{
    if (found == 0) return QStringLiteral("Kein Eintrag gefunden");
    if (found == 1) return QStringLiteral("1 Eintrag");
    return QStringLiteral("%1 Einträge").arg(found);
}

bool IsEnterKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// A caption whose mnemonic moves the focus to its control.
QLabel* Caption(const QString& text, QWidget* control, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(control);
    return label;
}

}  // namespace

HelpWindow::HelpWindow(SessionSource session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(std::move(session))
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(kTitle);
    setAccessibleName(kTitle);
    resize(kInitialWidth, kInitialHeight);
    // One worker: StartExample cancels the running example before queuing the next, so a new
    // evaluation waits for the cancelled one to stop instead of running beside it.
    pool_.setMaxThreadCount(1);
    // The controls exist before they are laid out, and the list is filled before the first
    // ShowCurrent, which with no item current shows the introduction and hides the example.
    MakeControls();
    LayOutControls();
    BuildList();
    ConnectControls();
    new FocusRing(*this);
    UpdateMatches(int(LanguageEntries().size()));
    ShowCurrent();
}

void HelpWindow::MakeControls()
{
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("helpSearch"));
    search_->setAccessibleName(QStringLiteral("Suchen"));
    search_->setClearButtonEnabled(true);
    search_->installEventFilter(this);
    matches_ = new QLabel(this);
    matches_->setObjectName(QStringLiteral("helpMatches"));

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("helpList"));
    list_->setAccessibleName(QStringLiteral("Funktionen, Operatoren, Konstanten und Variablen"));
    list_->setAccessibleDescription(kListDescription);
    list_->setHeaderHidden(true);
    list_->setUniformRowHeights(true);
    list_->installEventFilter(this);

    detail_ = new QTextBrowser(this);
    detail_->setObjectName(QStringLiteral("helpDetail"));
    detail_->setAccessibleName(QStringLiteral("Beschreibung"));
    // Tab leaves the description instead of being typed into it, so the tab order set in
    // LayOutControls goes on to the example.
    detail_->setTabChangesFocus(true);
    detail_->setOpenLinks(false);

    // Its text is its accessible name, so that a new value is announced.
    example_ = new QLabel(this);
    example_->setObjectName(QStringLiteral("helpExample"));
    example_->setWordWrap(true);
    example_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    example_->setFocusPolicy(Qt::StrongFocus);  // the flags alone give it the focus by click only

    insert_ = new QPushButton(QStringLiteral("&Einfügen"), this);
    insert_->setObjectName(QStringLiteral("helpInsert"));
    insert_->setAccessibleDescription(kListDescription);
    close_ = new QPushButton(QStringLiteral("Schl&ießen"), this);
    close_->setObjectName(QStringLiteral("helpClose"));
}

// The search row above, the list beside the description and the example, the buttons below.
void HelpWindow::LayOutControls()
{
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(Caption(QStringLiteral("&Suchen:"), search_, this));
    searchRow->addWidget(search_, 1);
    searchRow->addWidget(matches_);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(Caption(QStringLiteral("Ein&träge:"), list_, this));
    listColumn->addWidget(list_);
    auto* detailColumn = new QVBoxLayout;
    detailColumn->addWidget(Caption(QStringLiteral("&Beschreibung:"), detail_, this));
    detailColumn->addWidget(detail_);
    detailColumn->addWidget(example_);
    auto* columns = new QHBoxLayout;
    columns->addLayout(listColumn, kListStretch);
    columns->addLayout(detailColumn, kDetailStretch);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(insert_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    // An explicit chain, so Tab runs search, list, description, example, Insert, Close whatever
    // order the layouts were built in.
    setTabOrder(search_, list_);
    setTabOrder(list_, detail_);
    setTabOrder(detail_, example_);
    setTabOrder(example_, insert_);
    setTabOrder(insert_, close_);
}

void HelpWindow::ConnectControls()
{
    connect(search_, &QLineEdit::textChanged, this, &HelpWindow::Search);
    // Enter in the search field inserts the entry Search selected as the best match, without
    // leaving the field.
    connect(search_, &QLineEdit::returnPressed, this, &HelpWindow::InsertCurrent);
    connect(list_, &QTreeWidget::currentItemChanged, this, &HelpWindow::ShowCurrent);
    // A double click on a heading inserts nothing.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (EntryOf(item) != nullptr) InsertCurrent();
    });
    connect(insert_, &QPushButton::clicked, this, &HelpWindow::InsertCurrent);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

HelpWindow::~HelpWindow()
{
    // Waits without a deadline, so no worker is left to queue a call to this destroyed window.
    CancelExample();
    pool_.waitForDone();
}

void HelpWindow::BuildList()
{
    const std::span<const LanguageEntry> entries = LanguageEntries();
    // Entries are listed under the headings in the order of kHelpGroups, each group in the order
    // of LanguageEntries(); the whole list is scanned once per group.
    for (const HelpGroup group : kHelpGroups) {
        auto* heading = new QTreeWidgetItem(list_, {FromEngineText(HelpGroupTitle(group))});
        heading->setData(0, kEntryRole, kGroupItem);
        QFont bold = heading->font(0);
        bold.setBold(true);
        heading->setFont(0, bold);
        for (std::size_t place = 0; place < entries.size(); ++place) {
            const LanguageEntry& entry = entries[place];
            if (entry.group != group) continue;
            const QString text = FromEngineText(entry.call) + QStringLiteral(" – ") + FromEngineText(entry.summary);
            auto* item = new QTreeWidgetItem(heading, {text});
            // The index in the full list, not the position under the heading.
            item->setData(0, kEntryRole, int(place));
            item->setToolTip(0, text);
        }
    }
    list_->expandAll();
}

void HelpWindow::Open()
{
    ShowCurrent();  // the example anew, on the session as it is now
    show();
    raise();
    activateWindow();
    search_->setFocus(Qt::OtherFocusReason);
    search_->selectAll();
}

void HelpWindow::OpenAt(const LanguageEntry& entry)
{
    QTreeWidgetItem* item = ItemOf(entry);
    // Clearing the search runs Search on an empty text, which keeps the current item.
    if (item->isHidden()) search_->clear();
    // setCurrentItem on the item already current emits no change, so ShowCurrent is called
    // directly to restart the example; otherwise Select's change signal calls it.
    if (list_->currentItem() == item)
        ShowCurrent();  // the example anew, on the session as it is now
    else
        Select(item);
    list_->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    show();
    raise();
    activateWindow();
    list_->setFocus(Qt::OtherFocusReason);
}

const LanguageEntry* HelpWindow::CurrentEntry() const
{
    return EntryOf(list_->currentItem());
}

QTreeWidgetItem* HelpWindow::ItemOf(const LanguageEntry& entry) const
{
    // Compares addresses, so entry must be one of LanguageEntries()'s own elements, not a copy.
    for (QTreeWidgetItemIterator it(list_); *it != nullptr; ++it)
        if (EntryOf(*it) == &entry) return *it;
    return nullptr;
}

// Hides what does not match and selects the best match, the first of the best in list order.
void HelpWindow::Search(const QString& text)
{
    const std::string query = ToEngineText(text);
    int found = 0;
    int bestRank = 0;
    QTreeWidgetItem* best = nullptr;
    for (int g = 0; g < list_->topLevelItemCount(); ++g) {
        QTreeWidgetItem* heading = list_->topLevelItem(g);
        bool any = false;
        for (int n = 0; n < heading->childCount(); ++n) {
            QTreeWidgetItem* item = heading->child(n);
            // Children of headings are always entries, so EntryOf never gives null here; rank 0
            // means no match.
            const int rank = SearchRank(*EntryOf(item), query);
            item->setHidden(rank == 0);
            if (rank == 0) continue;
            any = true;
            ++found;
            // Only a strictly higher rank replaces the best, so among equal ranks the first in
            // list order wins: ranks 2, 3, 3 select the first 3.
            if (rank > bestRank) {
                bestRank = rank;
                best = item;
            }
        }
        heading->setHidden(!any);
    }
    UpdateMatches(found);
    // A query with no match selects nothing, and ShowCurrent then shows the introduction under
    // «Die Sprache der Felder».
    if (!text.trimmed().isEmpty()) Select(best);
}

void HelpWindow::Select(QTreeWidgetItem* item)
{
    list_->setCurrentItem(item);
    if (item != nullptr) list_->scrollToItem(item);
}

void HelpWindow::UpdateMatches(int found)
{
    const QString text = MatchesText(found);
    matches_->setText(text);
    // The count goes into the search field's accessible description and is announced through the
    // DescriptionChanged event, e.g. «… zählen nicht. 3 Einträge.»
    search_->setAccessibleDescription(kSearchDescription + QLatin1Char(' ') + text + QLatin1Char('.'));
    QAccessibleEvent event(search_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void HelpWindow::ShowCurrent()
{
    const LanguageEntry* entry = CurrentEntry();
    insert_->setEnabled(entry != nullptr);
    if (entry == nullptr) {
        // A heading or no item shows no example, so a running one is cancelled; the introduction
        // takes the heading's text as its title.
        CancelExample();
        const QTreeWidgetItem* item = list_->currentItem();
        detail_->setHtml(IntroductionHtml(item != nullptr ? item->text(0) : QStringLiteral("Die Sprache der Felder")));
        example_->hide();
        return;
    }
    detail_->setHtml(EntryHtml(*entry));
    StartExample(*entry);
}

void HelpWindow::SessionChanged()
{
    // Only an entry's example is read again; a heading shows no value that depends on the session.
    if (const LanguageEntry* entry = CurrentEntry()) StartExample(*entry);
}

void HelpWindow::StartExample(const LanguageEntry& entry)
{
    CancelExample();
    // Taken after CancelExample has bumped the counter, so this evaluation's value is the only one
    // ShowExample accepts until the next cancel.
    const std::uint64_t generation = generation_;
    auto token = std::make_shared<CancelToken>();
    token_ = token;
    // The example text shows at once, without a value, until the worker's result arrives.
    example_->setText(ExampleStart(entry));
    example_->show();
    // The session copy is made on the window's thread; the entry is captured by address and read
    // on the worker.
    pool_.start([this, generation, token, entry = &entry, session = session_()] {
        const std::optional<FieldReading> reading = EvaluateOnTheSide(*entry, session, *token);
        if (!reading) return;
        // Queued to the window's thread; the destructor waits for the worker, so `this` outlives
        // the call.
        QMetaObject::invokeMethod(
            this, [this, generation, reading = *reading] { ShowExample(generation, reading); }, Qt::QueuedConnection);
    });
}

void HelpWindow::ShowExample(std::uint64_t generation, const FieldReading& reading)
{
    // Any selection change or new example since the start has bumped generation_, so a late value
    // never lands under another entry.
    if (generation != generation_) return;
    token_.reset();
    const LanguageEntry* entry = CurrentEntry();
    if (entry == nullptr) return;
    example_->setText(ExampleText(*entry, reading));
    emit ExampleShown();
}

void HelpWindow::CancelExample()
{
    if (token_ != nullptr) token_->Cancel();
    token_.reset();
    ++generation_;  // a value already on its way back is no longer shown
}

void HelpWindow::InsertCurrent()
{
    // A heading inserts nothing; the text is converted from the engine's encoding before it leaves
    // the window.
    if (const LanguageEntry* entry = CurrentEntry()) emit InsertRequested(FromEngineText(InsertionText(*entry)));
}

// Down in the search field goes to the list; Enter on an entry of the list inserts it, on a group
// opens or closes it.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (watched == search_ && key.key() == Qt::Key_Down) {
        list_->setFocus(Qt::TabFocusReason);
        // A visible current item is kept; only when there is none or the search hides it does the
        // first visible entry, headings skipped, become current.
        if (list_->currentItem() == nullptr || list_->currentItem()->isHidden()) {
            for (QTreeWidgetItemIterator it(list_, QTreeWidgetItemIterator::NotHidden); *it != nullptr; ++it)
                if (EntryOf(*it) != nullptr) {
                    Select(*it);
                    break;
                }
        }
        // Down is consumed in every case, so the search field's own handling never sees it.
        return true;
    }
    if (watched == list_ && IsEnterKey(key)) {
        if (CurrentEntry() != nullptr)
            InsertCurrent();
        else if (QTreeWidgetItem* heading = list_->currentItem())
            heading->setExpanded(!heading->isExpanded());
        // Enter is consumed so the tree's own key handling does not act on it as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace quaternionen
