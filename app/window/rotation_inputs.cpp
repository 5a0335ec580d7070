/*
 * Builds the «Eingabe» group: a combo box chooses one of five representations of a rotation, and a
 * stacked widget holds one page of fields for each, built from the kKindPages tables. Fields on
 * all pages are followed by the shared InputReader. When it shows a note, when the representation
 * changes, or when SetChoice brings a new Euler sequence or angle unit, Update reads the current
 * page's values, Compute turns them into a unit quaternion, and ShowResult writes the result line
 * and the note in words and enables the buttons. result_ holds the quaternion while there is one,
 * and «→ Q1» and «→ Q2» emit WriteRequested with it.
 */
#include "app/window/rotation_inputs.h"

#include <span>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/window/engine_text.h"
#include "app/window/field_edit.h"
#include "app/window/input_reader.h"
#include "app/window/rotation_picture.h"
#include "calculator/rotation_text.h"

namespace quaternionen {

namespace {

// One field of a representation: where it sits on its page, its captions and the text it starts
// with. A row's caption stands before its first field.
struct InputField {
    const char* objectName;
    int row;
    // Field column 0 to 2. MakePages turns it into grid column 1 + 2·column for the caption and
    // the next grid column for the field; column 2, for example, gives a caption at 5 and a field
    // at 6.
    int column;
    const char* rowCaption;  // nullptr beside the first field of a row
    const char* caption;     // right before the field, "" for none
    const char* accessibleName;
    const char* text;
};

// The texts to start with: a third of a turn about the diagonal, the quaternion (½, ½, ½, ½).
constexpr InputField kAxisAngleFields[] = {
    {"inputAxisX", 0, 0, "Achse:", "x", "Achse x", "1"},
    {"inputAxisY", 0, 1, nullptr, "y", "Achse y", "1"},
    {"inputAxisZ", 0, 2, nullptr, "z", "Achse z", "1"},
    {"inputAngle", 1, 0, "Winkel:", "", "Winkel", "120"},
};

// The vector's length is taken as the angle in the unit chosen, so (0, 0, 90) starts as 90 about
// z.
constexpr InputField kRotationVectorFields[] = {
    {"inputVectorX", 0, 0, "Drehvektor:", "x", "Drehvektor x", "0"},
    {"inputVectorY", 0, 1, nullptr, "y", "Drehvektor y", "0"},
    {"inputVectorZ", 0, 2, nullptr, "z", "Drehvektor z", "90"},
};

// The captions follow the sequence chosen (SetChoice).
constexpr InputField kEulerFields[] = {
    {"inputEuler1", 0, 0, "θ1:", "", "θ1", "0"},
    {"inputEuler2", 1, 0, "θ2:", "", "θ2", "0"},
    {"inputEuler3", 2, 0, "θ3:", "", "θ3", "0"},
};

// Listed row by row: Compute reads values[3·i + j] into row i, column j, so the order of this
// table is the matrix's order. The start is the identity.
constexpr InputField kMatrixFields[] = {
    {"inputMatrix11", 0, 0, "Zeile 1:", "", "Matrix Zeile 1 Spalte 1", "1"},
    {"inputMatrix12", 0, 1, nullptr, "", "Matrix Zeile 1 Spalte 2", "0"},
    {"inputMatrix13", 0, 2, nullptr, "", "Matrix Zeile 1 Spalte 3", "0"},
    {"inputMatrix21", 1, 0, "Zeile 2:", "", "Matrix Zeile 2 Spalte 1", "0"},
    {"inputMatrix22", 1, 1, nullptr, "", "Matrix Zeile 2 Spalte 2", "1"},
    {"inputMatrix23", 1, 2, nullptr, "", "Matrix Zeile 2 Spalte 3", "0"},
    {"inputMatrix31", 2, 0, "Zeile 3:", "", "Matrix Zeile 3 Spalte 1", "0"},
    {"inputMatrix32", 2, 1, nullptr, "", "Matrix Zeile 3 Spalte 2", "0"},
    {"inputMatrix33", 2, 2, nullptr, "", "Matrix Zeile 3 Spalte 3", "1"},
};

// u must come first: Compute reads u from values 0 to 2 and v from values 3 to 5. The start turns
// the x axis onto the y axis.
constexpr InputField kVectorsFields[] = {
    {"inputFromX", 0, 0, "von u:", "x", "Vektor u x", "1"},
    {"inputFromY", 0, 1, nullptr, "y", "Vektor u y", "0"},
    {"inputFromZ", 0, 2, nullptr, "z", "Vektor u z", "0"},
    {"inputToX", 1, 0, "nach v:", "x", "Vektor v x", "0"},
    {"inputToY", 1, 1, nullptr, "y", "Vektor v y", "1"},
    {"inputToZ", 1, 2, nullptr, "z", "Vektor v z", "0"},
};

// The span views one of the constexpr tables above; its size is the number of fields that the page
// and Values work with.
struct KindPage {
    const char* name;
    std::span<const InputField> fields;
};

// In the order of RotationInputs::Kind.
const KindPage kKindPages[RotationInputs::kKindCount] = {
    {"Achse und Winkel", kAxisAngleFields},
    {"Drehvektor (Länge = Winkel)", kRotationVectorFields},
    {"Euler-Winkel (Folge wie oben)", kEulerFields},
    {"Drehmatrix 3×3", kMatrixFields},
    {"Zwei Vektoren (kürzeste Drehung von u nach v)", kVectorsFields},
};

// Each field's grid place: a row caption, then per column a caption and the field.
constexpr int kGridColumnsPerField = 2;

Vector3 VectorAt(const std::vector<double>& values, std::size_t first)
{
    // The caller must supply at least first + 3 values. Values gives one per field, so each page's
    // table has to be long enough for the offsets Compute uses.
    return {values[first], values[first + 1], values[first + 2]};
}

}  // namespace

RotationInputs::RotationInputs(InputReader& reader, QWidget* parent)
    : QGroupBox(QStringLiteral("Eingabe"), parent), reader_(reader)
{
    setObjectName(QStringLiteral("rotationInputs"));
    // Order matters: MakePages fills eulerCaptions_ and fields_, which SetChoice needs, and
    // SetChoice finally runs the first Update.
    MakeKindChooser();
    MakePages();
    LayOutControls();
    connect(&reader_, &InputReader::NoteShown, this, [this] { Update(); });
    SetChoice(choice_);
}

void RotationInputs::MakeKindChooser()
{
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("inputKind"));
    kind_->setAccessibleName(QStringLiteral("Darstellung"));
    // The items are added in table order, so the combo index, the page index and the Kind value
    // agree.
    for (const KindPage& page : kKindPages) kind_->addItem(QString::fromUtf8(page.name));
}

void RotationInputs::MakePages()
{
    pages_ = new QStackedWidget(this);
    // k indexes kKindPages, fields_ and the pages in the same order, which CurrentKind relies on.
    for (std::size_t k = 0; k < std::size(kKindPages); ++k) {
        auto* page = new QWidget(pages_);
        auto* grid = new QGridLayout(page);
        grid->setContentsMargins(0, 0, 0, 0);
        for (const InputField& input : kKindPages[k].fields) {
            auto* field = new FieldEdit(QString::fromUtf8(input.text), page);
            field->setObjectName(QString::fromLatin1(input.objectName));
            field->setAccessibleName(QString::fromUtf8(input.accessibleName));
            const int column = 1 + kGridColumnsPerField * input.column;
            if (input.rowCaption != nullptr) {
                auto* caption = new QLabel(QString::fromUtf8(input.rowCaption), page);
                caption->setBuddy(field);
                grid->addWidget(caption, input.row, 0);
                // Only the Euler page keeps its row captions, one per row 0 to 2, so that
                // SetChoice can name the axes.
                if (k == std::size_t(Kind::Euler)) eulerCaptions_[std::size_t(input.row)] = caption;
            }
            // An empty caption adds no label; only the first character is tested.
            if (*input.caption != '\0') {
                auto* caption = new QLabel(QString::fromUtf8(input.caption), page);
                caption->setBuddy(field);
                grid->addWidget(caption, input.row, column, Qt::AlignRight);
            }
            grid->addWidget(field, input.row, column + 1);
            fields_[k].push_back(field);
        }
        // A stretch on the row below the last field keeps the fields at the top of the page.
        grid->setRowStretch(grid->rowCount(), 1);
        pages_->addWidget(page);
    }
    // Every field is read from the start, so that a change of the representation shows its
    // result at once.
    for (const auto& fields : fields_)
        for (FieldEdit* field : fields) reader_.Follow(field);

    resultLine_ = new QLabel(this);
    resultLine_->setObjectName(QStringLiteral("inputResult"));
    resultLine_->setWordWrap(true);
    resultLine_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    resultLine_->setFocusPolicy(Qt::StrongFocus);
    // note_ gets no focus. ShowResult also sets the note as resultLine_'s accessible description,
    // so a screen reader on the result hears it.
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("inputNote"));
    note_->setWordWrap(true);
    for (int q = 0; q < 2; ++q) {
        auto* button = new QPushButton(QStringLiteral("→ ") + QuaternionName(q), this);
        button->setObjectName(QStringLiteral("inputTo%1").arg(QuaternionName(q)));
        button->setAccessibleName(QStringLiteral("Einheitsquaternion nach %1 übernehmen").arg(QuaternionName(q)));
        button->setToolTip(
            QStringLiteral("Schreibt die vier Komponenten mit voller Genauigkeit in die Felder von %1 im Hauptfenster.")
                .arg(QuaternionName(q)));
        connect(button, &QPushButton::clicked, this, [this, q] {
            // Nothing is emitted while result_ is empty; ShowResult disables the buttons then as
            // well.
            if (result_) emit WriteRequested(q, *result_);
        });
        writeButtons_[std::size_t(q)] = button;
    }
}

void RotationInputs::LayOutControls()
{
    auto* chooserRow = new QHBoxLayout;
    auto* chooserCaption = new QLabel(QStringLiteral("&Darstellung:"), this);
    chooserCaption->setBuddy(kind_);
    chooserRow->addWidget(chooserCaption);
    chooserRow->addWidget(kind_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : writeButtons_) buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(chooserRow);
    layout->addWidget(pages_);
    layout->addWidget(resultLine_);
    layout->addWidget(note_);
    layout->addLayout(buttons);
    layout->addStretch();
    // A new index switches the page and recomputes, because another set of fields now applies.
    connect(kind_, &QComboBox::currentIndexChanged, this, [this](int index) {
        pages_->setCurrentIndex(index);
        Update();
    });
}

void RotationInputs::SetChoice(const RotationChoice& choice)
{
    choice_ = choice;
    // Each Euler field is named after its axis; if axes[0] were "z", the caption would read «θ1
    // (um z):» and the accessible name «θ1 um z».
    const std::array<QString, 3> axes = EulerAxisNames(choice_.sequenceText);
    const std::vector<FieldEdit*>& euler = fields_[std::size_t(Kind::Euler)];
    for (std::size_t n = 0; n < axes.size(); ++n) {
        const QString name = QStringLiteral("θ%1 um %2").arg(n + 1).arg(axes[n]);
        eulerCaptions_[n]->setText(QStringLiteral("θ%1 (um %2):").arg(n + 1).arg(axes[n]));
        euler[n]->setAccessibleName(name);
    }
    Update();
}

RotationInputs::Kind RotationInputs::CurrentKind() const
{
    // Valid only because the combo items follow the order of Kind.
    return static_cast<Kind>(kind_->currentIndex());
}

// The values of the representation's fields, or nothing: then `problem` says why, or is empty
// while a field is still being read.
std::optional<std::vector<double>> RotationInputs::Values(QString& problem) const
{
    std::vector<double> values;
    // Fields are read in table order. A Failed field stops at once with a message naming it. A
    // Reading field returns nothing and leaves problem untouched, so a Reading field before a
    // Failed one gives «rechnet …».
    for (const FieldEdit* field : fields_[std::size_t(CurrentKind())]) {
        const InputValue value = reader_.ValueOf(field);
        if (value.state == InputValue::State::Failed) {
            problem = QStringLiteral("Kein Ergebnis: Das Feld »%1« hat keinen Wert.").arg(field->accessibleName());
            return std::nullopt;
        }
        if (value.state == InputValue::State::Reading) return std::nullopt;
        values.push_back(value.value);
    }
    return values;
}

RotationResult<Quaternion> RotationInputs::Compute(const std::vector<double>& values) const
{
    switch (CurrentKind()) {
    // Axis and angle read the axis from values 0 to 2 and the angle from value 3. The rotation
    // vector and Euler angles are wrapped as results with a value only, while the other
    // representations can report a problem.
    case Kind::AxisAngle: return FromAxisAngle(VectorAt(values, 0), values[3], choice_.unit);
    case Kind::RotationVector: return {.value = FromRotationVector(VectorAt(values, 0), choice_.unit)};
    // θ1 to θ3 in field order, applied in the sequence chosen.
    case Kind::Euler: return {.value = FromEulerAngles({values[0], values[1], values[2]}, choice_.sequence, choice_.unit)};
    case Kind::Matrix: {
        RotationMatrix m;
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j) m.rows[i][j] = values[3 * i + j];
        return FromRotationMatrix(m);
    }
    // Two vectors leave the switch and use the return below.
    case Kind::Vectors: break;
    }
    return FromVectors(VectorAt(values, 0), VectorAt(values, 3));
}

void RotationInputs::Update()
{
    QString problem;
    const std::optional<std::vector<double>> values = Values(problem);
    if (!values) {
        // An empty problem means a field is still being read.
        ShowResult(std::nullopt, problem.isEmpty() ? QStringLiteral("rechnet …") : problem);
        return;
    }
    const RotationResult<Quaternion> unit = Compute(*values);
    if (!unit.Ok()) {
        ShowResult(std::nullopt, ProblemNote(unit.problem));
        return;
    }
    // The note describes the rotation in words in the chosen angle unit, with a full stop added.
    ShowResult(unit.value, RotationInWords(unit.value, choice_.unit) + QLatin1Char('.'));
}

void RotationInputs::ShowResult(const std::optional<Quaternion>& unit, const QString& note)
{
    result_ = unit;
    if (unit) {
        // Only the first row of the unit quaternion's rows is shown.
        const RotationRow row = UnitQuaternionRows(*unit, RotationTextForm::Reading).front();
        resultLine_->setText(FromEngineText(row.label + ": " + row.value));
    } else {
        resultLine_->setText(QStringLiteral("Einheitsquaternion: –"));
    }
    note_->setText(note);
    // Setting it here keeps the accessible description in step with the visible note on every
    // path.
    resultLine_->setAccessibleDescription(note);
    // The buttons are enabled exactly when a quaternion is held.
    for (QPushButton* button : writeButtons_) button->setEnabled(unit.has_value());
}

}  // namespace quaternionen
