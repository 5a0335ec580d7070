/*
 * Shows Q1 or Q2 of the main window's fields as a rotation: a table of readings, a note and a
 * picture, beside controls that type rotations and write them back into the fields. The
 * quaternions come from the field previewer's last readings. Each change of a preview, of the
 * Euler sequence, the unit or the chosen quaternion ends in Update. Update fills the table through
 * ShowRows or ShowNoReadings and hands both quaternions to the application panel. The copy actions
 * read the rows that the last Update stored in readingRows_ and rawRows_.
 */
#include "app/window/rotation_window.h"

#include <algorithm>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/window/engine_text.h"
#include "app/window/field_edit.h"
#include "app/window/field_previewer.h"
#include "app/window/focus_ring.h"
#include "app/window/input_reader.h"
#include "app/window/rotation_apply.h"
#include "app/window/rotation_inputs.h"
#include "app/window/rotation_picture.h"
#include "calculator/format.h"

namespace quaternionen {

namespace {

const QString kTitle = QStringLiteral("Drehung – Quaternionen");
const QString kReading = QStringLiteral("rechnet …");
// Field numbers run four per quaternion, field = 4 * quaternion + n: Q1 (0) owns fields 0 to 3 and
// Q2 (1) owns fields 4 to 7.
constexpr int kFieldsPerQuaternion = 4;
// The share of the screen the window takes at most at its start; beyond it the content scrolls.
constexpr double kMostScreenShare = 0.9;
// Pixels of the table's width beyond its text: the cells' margins.
constexpr int kTableSlack = 24;

QString UnitCaption(AngleUnit unit)
{
    // The ampersand marks the mnemonic letter, so Alt+G picks degrees and Alt+B picks radians.
    return unit == AngleUnit::Degrees ? QStringLiteral("&Grad (°)") : QStringLiteral("&Bogenmaß (rad)");
}

// The value as the table shows it: a matrix row by row on lines of their own.
QString ShownValue(const RotationRow& row)
{
    // Each "; " becomes a line break, so a value of three parts separated by "; " takes three
    // lines in its cell; the cells are top-aligned in ShowRows to suit this.
    return FromEngineText(row.value).replace(QStringLiteral("; "), QStringLiteral("\n"));
}

QString RowText(const RotationRow& row)
{
    // One clipboard line, label and value separated by a tab, built from a raw row so the value is
    // copied in full.
    return FromEngineText(row.label + '\t' + row.value);
}

// The readings' table, as wide at the start as a unit quaternion of twelve-digit numbers beside the
// longest label needs.
class ReadingTable : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

    // Width is the sample text's advance plus the frame on both sides, a vertical scroll bar and
    // the cell margins; the height stays the tree's own.
    QSize sizeHint() const override
    {
        const QString widest = QStringLiteral("Euler-Winkel ZYX (intrinsisch)   "
                                              "-0,000000000000 -0,000000000000 -0,000000000000 -0,000000000000");
        const int width = fontMetrics().horizontalAdvance(widest) + 2 * frameWidth() +
                          verticalScrollBar()->sizeHint().width() + kTableSlack;
        return {width, QTreeWidget::sizeHint().height()};
    }
};

// The description is set and the event raised only when the text differs, so an Update that leaves
// the note unchanged does not make a screen reader announce it again.
void AnnounceDescription(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() == description) return;
    widget->setAccessibleDescription(description);
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

// The order matters: reader_ must exist before MakeControls, whose input and apply panels take
// *reader_, and ReadPreviews must fill quaternions_ before Update reads them; FitToScreen comes
// last, once the content is laid out.
RotationWindow::RotationWindow(const std::array<FieldEdit*, kFieldCount>& fields, FieldPreviewer& previewer,
                               SessionSource session, QWidget* parent)
    : QWidget(parent, Qt::Window), fields_(fields), previewer_(previewer)
{
    setObjectName(QStringLiteral("rotationWindow"));
    setWindowTitle(kTitle);
    setAccessibleName(kTitle);
    reader_ = new InputReader(std::move(session), this);
    MakeControls();
    ConnectControls();
    ReadPreviews();
    Update();
    FitToScreen();
}

RotationWindow::~RotationWindow()
{
    disconnect(focusFollower_);  // the focus moves while the controls go
    // reader_ is a child of this window; deleting it here also removes it from the children, so
    // the base destructor does not delete it a second time.
    delete reader_;              // waits for its workers before the fields go
}

void RotationWindow::MakeControls()
{
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("rotationScroll"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);  // Tab goes to the controls inside, which show the ring
    // The content has no parent until setWidget hands it to the scroll area, so every control
    // below is parented to it and scrolls with it.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("rotationContent"));

    sequence_ = new QComboBox(content);
    sequence_->setObjectName(QStringLiteral("rotationSequence"));
    sequence_->setAccessibleName(QStringLiteral("Euler-Folge"));
    sequence_->setToolTip(SequenceExplanation());
    sequence_->setAccessibleDescription(SequenceExplanation());
    for (const std::string_view text : kEulerSequenceTexts)
        sequence_->addItem(SequenceName(text), QString::fromLatin1(text.data(), qsizetype(text.size())));
    // The sequence is chosen before ConnectControls runs, so setting it here does not reach the
    // change handler; findData gives -1, an empty combo box, for a text no item carries.
    sequence_->setCurrentIndex(sequence_->findData(QString::fromStdString(choice_.sequenceText)));

    unit_ = new QButtonGroup(content);
    for (const AngleUnit unit : {AngleUnit::Degrees, AngleUnit::Radians}) {
        auto* button = new QRadioButton(UnitCaption(unit), content);
        button->setObjectName(unit == AngleUnit::Degrees ? QStringLiteral("unitDegrees") : QStringLiteral("unitRadians"));
        // The button's id is the AngleUnit's integer value, which the idClicked handler in
        // ConnectControls casts back.
        unit_->addButton(button, int(unit));
    }
    unit_->button(int(choice_.unit))->setChecked(true);

    MakeReadingControls(content);
    picture_ = new RotationPicture(content);
    inputs_ = new RotationInputs(*reader_, content);
    apply_ = new RotationApply(*reader_, content);
    close_ = new QPushButton(QStringLiteral("Schl&ießen"), content);
    close_->setObjectName(QStringLiteral("rotationClose"));

    LayOutControls(content);
    scroll_->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    new FocusRing(*content);  // inside the scrolled content, so that it scrolls with the controls
}

void RotationWindow::MakeReadingControls(QWidget* content)
{
    quaternion_ = new QButtonGroup(content);
    // Ids 0 and 1 match chosen_ and the index into quaternions_, and "Q&1" and "Q&2" put the
    // mnemonic on the digit.
    for (int q = 0; q < 2; ++q) {
        auto* button = new QRadioButton(QStringLiteral("Q&%1").arg(q + 1), content);
        button->setObjectName(QStringLiteral("reading%1").arg(QuaternionName(q)));
        button->setAccessibleName(QStringLiteral("%1 ablesen").arg(QuaternionName(q)));
        quaternion_->addButton(button, q);
    }
    quaternion_->button(chosen_)->setChecked(true);

    copyAll_ = new QPushButton(QStringLiteral("&Alles kopieren"), content);
    copyAll_->setObjectName(QStringLiteral("rotationCopyAll"));
    copyAll_->setToolTip(QStringLiteral("Kopiert alle Ablesungen so, wie quaternionen-cli --rotation sie schreibt."));

    note_ = new QLabel(content);
    note_->setObjectName(QStringLiteral("rotationNote"));
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    readings_ = new ReadingTable(content);
    readings_->setObjectName(QStringLiteral("rotationReadings"));
    readings_->setAccessibleName(QStringLiteral("Ablesungen"));
    readings_->setColumnCount(2);
    readings_->setHeaderLabels({QStringLiteral("Größe"), QStringLiteral("Wert")});
    readings_->setHeaderHidden(true);
    readings_->setRootIsDecorated(false);
    readings_->setSelectionMode(QAbstractItemView::SingleSelection);
    readings_->setWordWrap(false);
    readings_->setAlternatingRowColors(true);
    // Every number in full: the columns as wide as their texts, the table scrolling sideways when
    // the window is narrower.
    readings_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    readings_->header()->setStretchLastSection(false);

    auto* copyExactly = new QAction(QStringLiteral("Genauen Wert kopieren"), readings_);
    copyExactly->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // The shortcut works only while the table or a child of it has the focus, so Ctrl+C elsewhere
    // in the window keeps its usual meaning.
    copyExactly->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copyExactly, &QAction::triggered, this, &RotationWindow::CopyCurrentReading);
    readings_->addAction(copyExactly);
    auto* copyAll = new QAction(QStringLiteral("Alles kopieren"), readings_);
    connect(copyAll, &QAction::triggered, this, &RotationWindow::CopyAllReadings);
    readings_->addAction(copyAll);
    // The context menu lists the two actions added to the table.
    readings_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The view's own Ctrl+C would copy the cell as shown wherever the action's shortcut does not
    // reach.
    readings_->installEventFilter(this);
}

// The settings above, the readings beside the picture, the input beside its application, the
// close button below.
void RotationWindow::LayOutControls(QWidget* content)
{
    auto* settings = new QHBoxLayout;
    auto* sequenceCaption = new QLabel(QStringLiteral("&Euler-Folge:"), content);
    sequenceCaption->setBuddy(sequence_);
    settings->addWidget(sequenceCaption);
    settings->addWidget(sequence_);
    settings->addSpacing(16);
    settings->addWidget(new QLabel(QStringLiteral("Winkel in:"), content));
    for (QAbstractButton* button : unit_->buttons()) settings->addWidget(button);
    settings->addStretch();

    auto* readingGroup = new QGroupBox(QStringLiteral("Ablesung"), content);
    readingGroup->setObjectName(QStringLiteral("rotationReadingGroup"));
    auto* chooser = new QHBoxLayout;
    chooser->addWidget(new QLabel(QStringLiteral("Quaternion:"), readingGroup));
    for (QAbstractButton* button : quaternion_->buttons()) chooser->addWidget(button);
    chooser->addStretch();
    chooser->addWidget(copyAll_);
    auto* readingLayout = new QVBoxLayout(readingGroup);
    readingLayout->addLayout(chooser);
    readingLayout->addWidget(readings_, 1);
    readingLayout->addWidget(note_);

    auto* pictureGroup = new QGroupBox(QStringLiteral("Bild"), content);
    auto* pictureLayout = new QVBoxLayout(pictureGroup);
    pictureLayout->addWidget(picture_, 1);
    auto* pictureHint = new QLabel(picture_->toolTip(), pictureGroup);
    pictureHint->setWordWrap(true);
    pictureLayout->addWidget(pictureHint);

    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(close_);

    auto* grid = new QGridLayout(content);
    grid->addLayout(settings, 0, 0, 1, 2);
    grid->addWidget(readingGroup, 1, 0);
    grid->addWidget(pictureGroup, 1, 1);
    grid->addWidget(inputs_, 2, 0);
    grid->addWidget(apply_, 2, 1);
    grid->addLayout(closeRow, 3, 0, 1, 2);
    // Extra width is shared 3 to 2: 100 spare pixels give the readings and inputs 60 and the
    // picture and apply panel 40; only row 1 takes extra height.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(1, 1);
}

void RotationWindow::ConnectControls()
{
    // A new preview of any field may change either quaternion, so both are read again before the
    // update.
    connect(&previewer_, &FieldPreviewer::NoteShown, this, [this] {
        ReadPreviews();
        Update();
    });
    connect(&previewer_, &FieldPreviewer::Resumed, reader_, &InputReader::RereadSessionReaders);
    // The choice is updated before it is passed to the inputs and before Update, so typed
    // rotations and the readings use the same sequence.
    connect(sequence_, &QComboBox::currentIndexChanged, this, [this] {
        choice_.sequenceText = sequence_->currentData().toString().toStdString();
        choice_.sequence = ParseEulerSequence(choice_.sequenceText).value;
        inputs_->SetChoice(choice_);
        Update();
    });
    connect(unit_, &QButtonGroup::idClicked, this, [this](int id) {
        choice_.unit = static_cast<AngleUnit>(id);
        inputs_->SetChoice(choice_);
        Update();
    });
    connect(quaternion_, &QButtonGroup::idClicked, this, [this](int id) {
        // Both quaternions are already held in quaternions_, so switching needs no new read of the
        // previews.
        chosen_ = id;
        Update();
    });
    connect(copyAll_, &QPushButton::clicked, this, &RotationWindow::CopyAllReadings);
    connect(inputs_, &RotationInputs::WriteRequested, this, &RotationWindow::Write);
    connect(apply_, &RotationApply::WriteRequested, this, &RotationWindow::Write);
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    // A control that takes the focus by its mnemonic or a click comes into view, as by Tab.
    focusFollower_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Only widgets inside the scrolled content are scrolled into view.
        if (now != nullptr && scroll_->widget()->isAncestorOf(now)) scroll_->ensureWidgetVisible(now);
    });
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

// As large as the content asks for, within the screen: beyond it the content scrolls. The
// height is that of the content at its preferred width, where the wrapped lines take more.
void RotationWindow::FitToScreen()
{
    ensurePolished();  // the style's fonts and margins count
    QWidget* content = scroll_->widget();
    content->layout()->activate();
    const int width = content->sizeHint().width();
    const int height = content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height();
    const QSize scrollBars(scroll_->verticalScrollBar()->sizeHint().width(),
                           scroll_->horizontalScrollBar()->sizeHint().height());
    // Example: a 1920×1080 available screen gives at most 1728×972; content of 900×700 plus
    // 15-pixel scroll bars asks for 915×715, which fits; on 1280×720 the limit is 1152×648 and the
    // window becomes 915×648.
    const QSize available = (QSizeF(screen()->availableGeometry().size()) * kMostScreenShare).toSize();
    // The scroll bars' room is added so content that fits the screen opens without scroll bars.
    resize((QSize(width, height) + scrollBars).boundedTo(available));
}

void RotationWindow::Open()
{
    // A minimized window is restored first; raise and activate alone would leave it minimized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// Q1 and Q2 as the previews of their fields have read them.
void RotationWindow::ReadPreviews()
{
    for (int q = 0; q < 2; ++q) quaternions_[std::size_t(q)] = PreviewOf(q);
}

// A field in error or stopped by a fault wins over one still being read.
PreviewedQuaternion RotationWindow::PreviewOf(int quaternion) const
{
    // The state starts Ready, drops to Reading at the first field without a reading, and turns
    // Failed at the first field in error, keeping that field's problem. Example for Q2: field 5
    // without a reading and field 6 in error give Reading, then Failed. Field 5 in error and field
    // 6 without a reading stay Failed, since Reading only replaces Ready.
    PreviewedQuaternion read;
    read.state = PreviewedQuaternion::State::Ready;
    std::array<double, kFieldsPerQuaternion> values{};
    for (int n = 0; n < kFieldsPerQuaternion; ++n) {
        const int field = kFieldsPerQuaternion * quaternion + n;
        const std::optional<FieldReading>& reading = previewer_.LastReading(field);
        if (!reading) {
            if (read.state == PreviewedQuaternion::State::Ready) read.state = PreviewedQuaternion::State::Reading;
            continue;
        }
        // readsSession is set when any field that has a reading used the session.
        read.readsSession = read.readsSession || reading->evaluation.readsSession;
        if (!reading->fault && reading->evaluation.code == kEvalOk) {
            values[std::size_t(n)] = reading->evaluation.value;
        } else if (read.state != PreviewedQuaternion::State::Failed) {
            read.state = PreviewedQuaternion::State::Failed;
            const FieldEdit* edit = fields_[std::size_t(field)];
            read.problem = QStringLiteral("Keine Ablesung, solange das Feld »%1« keinen Wert hat: %2")
                               .arg(edit->accessibleName(), DescribeField(edit->text(), *reading).text);
        }
    }
    // The components are taken in field order, a from the first field to d from the fourth; a
    // missing or failed field leaves 0, but the state then keeps the value from being read.
    read.value = {values[0], values[1], values[2], values[3]};
    return read;
}

void RotationWindow::Update()
{
    ShowReadings();
    // The apply panel gets both quaternions whatever the table shows, along with the chosen one
    // and the current settings.
    apply_->ShowQuaternions(quaternions_, chosen_, choice_);
}

void RotationWindow::ShowReadings()
{
    const PreviewedQuaternion& q = quaternions_[std::size_t(chosen_)];
    if (q.state == PreviewedQuaternion::State::Reading) return ShowNoReadings(kReading);
    if (q.state == PreviewedQuaternion::State::Failed) return ShowNoReadings(q.problem);
    const RotationResult<RotationReadings> readings = ReadingsOf(q.value, choice_.sequence, choice_.unit);
    // A quaternion that has values but no valid rotation gets its problem named after Q1 or Q2.
    if (!readings.Ok()) return ShowNoReadings(ProblemNote(NamedAfter(readings.problem, chosen_)));

    // The rounded rows fill the table and the full ones are kept for CopyCurrentReading, which
    // looks them up by the selected row's index.
    ShowRows(ReadingRows(readings.value, choice_.sequence, choice_.unit, RotationTextForm::Reading),
             ReadingRows(readings.value, choice_.sequence, choice_.unit, RotationTextForm::Raw));
    QStringList notes;
    if (const EulerAngles& euler = readings.value.euler; euler.gimbalLock)
        notes << GimbalLockNote(GimbalLockOf(choice_.sequence, euler.angles[1], choice_.unit), choice_.unit);
    if (q.readsSession) notes << SessionCaveat();
    note_->setText(notes.join(QLatin1Char(' ')));
    note_->setVisible(!notes.isEmpty());
    // The note is also the table's accessible description, so a screen reader hears it with the
    // table.
    AnnounceDescription(readings_, note_->text());
    copyAll_->setEnabled(true);
    picture_->ShowRotation(readings.value.unit, choice_.unit);
}

// The table anew where its texts change, the selected row kept.
void RotationWindow::ShowRows(std::vector<RotationRow> rows, std::vector<RotationRow> rawRows)
{
    // Update runs on every preview change, so when both texts are unchanged the table is not
    // rebuilt and its selection and scroll position stay.
    const bool same = RotationRowsText(rows) == RotationRowsText(readingRows_) &&
                      RotationRowsText(rawRows) == RotationRowsText(rawRows_);
    if (same) return;
    readingRows_ = std::move(rows);
    rawRows_ = std::move(rawRows);
    // No current item gives -1, which becomes row 0; after the rebuild, a row index past the new
    // count finds no item and leaves no row selected.
    const int current = std::max(0, readings_->indexOfTopLevelItem(readings_->currentItem()));
    readings_->clear();
    for (const RotationRow& row : readingRows_) {
        auto* item = new QTreeWidgetItem(readings_, {FromEngineText(row.label), ShownValue(row)});
        for (int column = 0; column < 2; ++column) item->setTextAlignment(column, Qt::AlignLeft | Qt::AlignTop);
    }
    readings_->setCurrentItem(readings_->topLevelItem(current));
}

void RotationWindow::ShowNoReadings(const QString& note)
{
    // With the rows cleared, both copy actions do nothing until a reading returns.
    readingRows_.clear();
    rawRows_.clear();
    readings_->clear();
    note_->setText(note);
    note_->setVisible(true);
    AnnounceDescription(readings_, note);
    copyAll_->setEnabled(false);
    picture_->ShowRotation(std::nullopt, choice_.unit);
}

bool RotationWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the table that match the platform's copy keys are taken; returning true
    // keeps the view from copying the rounded cell text.
    if (watched == readings_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopyCurrentReading();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void RotationWindow::CopyCurrentReading() const
{
    const int row = readings_->indexOfTopLevelItem(readings_->currentItem());
    // Nothing is copied when no row is selected (-1) or the row has no raw counterpart.
    if (row < 0 || std::size_t(row) >= rawRows_.size()) return;
    QApplication::clipboard()->setText(RowText(rawRows_[std::size_t(row)]));
}

void RotationWindow::CopyAllReadings() const
{
    if (readingRows_.empty()) return;
    // The rounded rows are copied as one text.
    QApplication::clipboard()->setText(FromEngineText(RotationRowsText(readingRows_)));
}

// The four components as full-precision field texts, which the next run reads back as the same
// doubles.
void RotationWindow::Write(int quaternion, const Quaternion& unit)
{
    // Here quaternion is 0 for Q1 and 1 for Q2: 1 writes fields 4 to 7. Each setText fires
    // textChanged, which the main window uses to schedule that field's preview.
    const std::array<double, kFieldsPerQuaternion> components = {unit.a, unit.b, unit.c, unit.d};
    for (int n = 0; n < kFieldsPerQuaternion; ++n)
        fields_[std::size_t(kFieldsPerQuaternion * quaternion + n)]->setText(
            FromEngineText(FieldTextOf(components[std::size_t(n)])));
}

}  // namespace quaternionen
