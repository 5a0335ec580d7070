/*
 * Fills the «Anwenden» group with three results computed from Q1 and Q2 of the main window and
 * from its own fields: the vector v (three fields) and the slerp parameter t. Every field is
 * followed by the shared InputReader. Update recomputes all three results in a fixed order, each
 * time the reader shows a note and each time ShowQuaternions hands over new previews, the chosen
 * quaternion and the angle unit. Before computing, each result checks that its quaternions and
 * fields are ready, and otherwise shows «rechnet …» or the reason. The slerp quaternion is kept in
 * slerp_, and the «→ Q1» and «→ Q2» buttons emit WriteRequested with it only while it exists.
 */
#include "app/window/rotation_apply.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/window/engine_text.h"
#include "app/window/field_edit.h"
#include "app/window/input_reader.h"
#include "calculator/rotation_text.h"
#include "core/runtime.h"

namespace quaternionen {

namespace {

// Shared by Unusable and by the field checks, so a label waiting on a quaternion and one waiting
// on a field read the same.
const QString kReading = QStringLiteral("rechnet …");
// The lines each result takes at most at the width the window starts with: a label and a vector
// or quaternion on two lines, three such rows for the angle between Q1 and Q2.
constexpr int kRotatedLines = 2;
constexpr int kBetweenLines = 6;
constexpr int kSlerpLines = 2;

// Rows as lines «label: value».
QString LinesOf(const std::vector<RotationRow>& rows)
{
    QStringList lines;
    // Each row's label and value are joined before FromEngineText converts them, and the rows are
    // joined with line breaks, so the word-wrapped label shows one row per line. An empty vector
    // gives an empty text.
    for (const RotationRow& row : rows) lines << FromEngineText(row.label + ": " + row.value);
    return lines.join(QLatin1Char('\n'));
}

// Why a quaternion of the main window cannot be used yet, or nothing when it can.
std::optional<QString> Unusable(const PreviewedQuaternion& q)
{
    // Ready gives nothing and Reading gives kReading. Failed leaves the switch and returns the
    // preview's own problem text.
    switch (q.state) {
    case PreviewedQuaternion::State::Ready: return std::nullopt;
    case PreviewedQuaternion::State::Reading: return kReading;
    case PreviewedQuaternion::State::Failed: break;
    }
    return q.problem;
}

// A label for results that wrap onto up to `lines` lines at the group's width: their room is kept
// from the start, so that the window takes its size before the first values arrive.
QLabel* ResultLabel(const QString& objectName, int lines, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // The room reserved is lines × line spacing; kBetweenLines = 6, for example, keeps six lines
    // free even while the label still holds a one-line note.
    label->setMinimumHeight(lines * label->fontMetrics().lineSpacing());
    label->setObjectName(objectName);
    label->setWordWrap(true);
    // Keyboard selection together with StrongFocus lets Tab reach the result so that it can be
    // read and copied. This is why the order in which the labels are made matters.
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

QLabel* Heading(const QString& text, QWidget* parent)
{
    // The bold font is a copy of the label's own font, so the heading keeps the size of the
    // group's font.
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace

RotationApply::RotationApply(InputReader& reader, QWidget* parent)
    : QGroupBox(QStringLiteral("Anwenden"), parent), reader_(reader)
{
    setObjectName(QStringLiteral("rotationApply"));
    // MakeControls must come first, because LayOutControls places the widgets it makes. The last
    // Update fills the labels from the default-constructed quaternions_ before ShowQuaternions is
    // ever called.
    MakeControls();
    LayOutControls();
    connect(&reader_, &InputReader::NoteShown, this, [this] { Update(); });
    Update();
}

void RotationApply::MakeControls()
{
    // Both tables are indexed by n together with "xyz"[n], so v starts as (1, 0, 0) and field n is
    // named after axis n.
    constexpr const char* kNames[] = {"applyVectorX", "applyVectorY", "applyVectorZ"};
    constexpr const char* kTexts[] = {"1", "0", "0"};
    for (std::size_t n = 0; n < vector_.size(); ++n) {
        vector_[n] = new FieldEdit(QString::fromLatin1(kTexts[n]), this);
        vector_[n]->setObjectName(QString::fromLatin1(kNames[n]));
        vector_[n]->setAccessibleName(QStringLiteral("Vektor v %1").arg(QLatin1Char("xyz"[n])));
    }
    // Made in the order shown, which Tab follows.
    rotated_ = ResultLabel(QStringLiteral("applyRotated"), kRotatedLines, this);
    between_ = ResultLabel(QStringLiteral("applyBetween"), kBetweenLines, this);
    t_ = new FieldEdit(QStringLiteral("0,5"), this);
    t_->setObjectName(QStringLiteral("applySlerpT"));
    t_->setAccessibleName(QStringLiteral("Slerp t"));
    // Only followed fields get values from reader_.ValueOf. Following them makes their reads
    // trigger NoteShown and therefore Update.
    for (FieldEdit* field : vector_) reader_.Follow(field);
    reader_.Follow(t_);
    slerpLine_ = ResultLabel(QStringLiteral("applySlerp"), kSlerpLines, this);
    for (int q = 0; q < 2; ++q) {
        auto* button = new QPushButton(QStringLiteral("→ ") + QuaternionName(q), this);
        button->setObjectName(QStringLiteral("slerpTo%1").arg(QuaternionName(q)));
        button->setAccessibleName(QStringLiteral("Slerp-Ergebnis nach %1 übernehmen").arg(QuaternionName(q)));
        button->setToolTip(
            QStringLiteral("Schreibt die vier Komponenten mit voller Genauigkeit in die Felder von %1 im Hauptfenster.")
                .arg(QuaternionName(q)));
        connect(button, &QPushButton::clicked, this, [this, q] {
            // A click emits nothing while there is no slerp result, even though UpdateSlerp also
            // disables the buttons then.
            if (slerp_) emit WriteRequested(q, *slerp_);
        });
        writeButtons_[std::size_t(q)] = button;
    }
}

void RotationApply::LayOutControls()
{
    auto* vectorRow = new QHBoxLayout;
    // vectorCaption_ is kept as a member because UpdateRotated rewrites its tooltip with the name
    // of the chosen quaternion. The mnemonic Alt+V moves focus to the x field.
    vectorCaption_ = new QLabel(QStringLiteral("&Vektor v:"), this);
    vectorCaption_->setBuddy(vector_[0]);
    vectorRow->addWidget(vectorCaption_);
    for (std::size_t n = 0; n < vector_.size(); ++n) {
        auto* caption = new QLabel(QString(QLatin1Char("xyz"[n])), this);
        caption->setBuddy(vector_[n]);
        vectorRow->addWidget(caption);
        // Stretch factor 1 on every field shares the spare width equally among the three, while
        // the one-letter captions keep their natural width.
        vectorRow->addWidget(vector_[n], 1);
    }
    auto* slerpRow = new QHBoxLayout;
    auto* tCaption = new QLabel(QStringLiteral("Slerp von Q1 nach Q2 bei &t:"), this);
    tCaption->setBuddy(t_);
    slerpRow->addWidget(tCaption);
    slerpRow->addWidget(t_, 1);
    auto* buttons = new QHBoxLayout;
    // The stretch before the buttons pushes them to the right edge.
    buttons->addStretch();
    for (QPushButton* button : writeButtons_) buttons->addWidget(button);

    // The order of the additions is the top-to-bottom order. The 8-pixel gaps separate the three
    // results, and the final stretch keeps them at the top of a taller group.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(vectorRow);
    layout->addWidget(rotated_);
    layout->addSpacing(8);
    layout->addWidget(Heading(QStringLiteral("Q1 und Q2"), this));
    layout->addWidget(between_);
    layout->addSpacing(8);
    layout->addLayout(slerpRow);
    layout->addWidget(slerpLine_);
    layout->addLayout(buttons);
    layout->addStretch();
}

void RotationApply::ShowQuaternions(const std::array<PreviewedQuaternion, 2>& quaternions, int chosen,
                                    const RotationChoice& choice)
{
    quaternions_ = quaternions;
    chosen_ = chosen;
    choice_ = choice;
    // Update recomputes all three results, even those that do not depend on chosen or choice.
    Update();
}

void RotationApply::Update()
{
    UpdateRotated();
    UpdateBetween();
    UpdateSlerp();
}

void RotationApply::UpdateRotated()
{
    const QString name = QuaternionName(chosen_);
    vectorCaption_->setToolTip(QStringLiteral("Der Vektor, den %1 dreht.").arg(name));
    // The tooltip is set before the check, so it names the current quaternion even when no result
    // follows. chosen_ indexes the pair and must be 0 or 1.
    const std::optional<QString> unusable = Unusable(quaternions_[std::size_t(chosen_)]);
    if (unusable) {
        rotated_->setText(QStringLiteral("R·v mit %1: ").arg(name) + *unusable);
        return;
    }
    Vector3 v;
    // The pointers map loop index n to x, y and z. The first field that is not Ready ends the
    // loop: Reading shows kReading, and any other state names the field by its accessible name,
    // for example «Vektor v y».
    std::array<double*, 3> components = {&v.x, &v.y, &v.z};
    for (std::size_t n = 0; n < vector_.size(); ++n) {
        const InputValue value = reader_.ValueOf(vector_[n]);
        if (value.state != InputValue::State::Ready) {
            rotated_->setText(value.state == InputValue::State::Reading
                                  ? kReading
                                  : QStringLiteral("Das Feld »%1« hat keinen Wert.").arg(vector_[n]->accessibleName()));
            return;
        }
        *components[n] = value.value;
    }
    // A FloatFault thrown while rotating or writing the row replaces the result with the fault's
    // message.
    try {
        const RotationResult<Vector3> rotated = RotateVector(quaternions_[std::size_t(chosen_)].value, v);
        if (!rotated.Ok()) {
            // NamedAfter puts the chosen quaternion's name into the problem before ProblemNote
            // words it.
            rotated_->setText(ProblemNote(NamedAfter(rotated.problem, chosen_)));
            return;
        }
        // Only the first row of the rotated vector is shown. Its label goes before «R·v mit Q1:»
        // or «R·v mit Q2:», and its value after.
        const RotationRow row = RotatedVectorRows(rotated.value, RotationTextForm::Reading).front();
        rotated_->setText(FromEngineText(row.label) + QStringLiteral(" R·v mit %1: ").arg(name) +
                          FromEngineText(row.value));
    } catch (const FloatFault& fault) {
        rotated_->setText(FromEngineText(FaultMessage(fault.kind)));
    }
}

void RotationApply::UpdateBetween()
{
    // Both quaternions must be usable. The first unusable one, Q1 before Q2, gives the text shown.
    for (const PreviewedQuaternion& q : quaternions_) {
        if (const std::optional<QString> unusable = Unusable(q)) {
            between_->setText(*unusable);
            return;
        }
    }
    const Quaternion& q1 = quaternions_[0].value;
    const Quaternion& q2 = quaternions_[1].value;
    // Only a successful angle lets the relative rotation and the composition be computed and
    // shown; these fill the six reserved lines.
    const RotationResult<double> angle = AngleBetween(q1, q2, choice_.unit);
    if (!angle.Ok()) {
        between_->setText(ProblemNote(angle.problem));
        return;
    }
    between_->setText(LinesOf(BetweenRows(angle.value, RelativeRotation(q1, q2).value, ComposeRotations(q1, q2).value,
                                          choice_.unit, RotationTextForm::Reading)));
}

void RotationApply::UpdateSlerp()
{
    // The result and the buttons are cleared first, so every early return below leaves SlerpResult
    // empty and both buttons disabled.
    slerp_.reset();
    for (QPushButton* button : writeButtons_) button->setEnabled(false);
    for (const PreviewedQuaternion& q : quaternions_) {
        if (const std::optional<QString> unusable = Unusable(q)) {
            slerpLine_->setText(*unusable);
            return;
        }
    }
    // t is read only once both quaternions are ready. Its failure message names the field «t»
    // directly.
    const InputValue t = reader_.ValueOf(t_);
    if (t.state != InputValue::State::Ready) {
        slerpLine_->setText(t.state == InputValue::State::Reading ? kReading
                                                                  : QStringLiteral("Das Feld »t« hat keinen Wert."));
        return;
    }
    const RotationResult<Quaternion> slerp = Slerp(quaternions_[0].value, quaternions_[1].value, t.value);
    if (!slerp.Ok()) {
        slerpLine_->setText(ProblemNote(slerp.problem));
        return;
    }
    // The result is stored before the rows are shown, and the buttons are enabled only on this
    // path.
    slerp_ = slerp.value;
    slerpLine_->setText(LinesOf(UnitQuaternionRows(slerp.value, RotationTextForm::Reading)));
    for (QPushButton* button : writeButtons_) button->setEnabled(true);
}

}  // namespace quaternionen
