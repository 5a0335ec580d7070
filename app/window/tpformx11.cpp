#include "app/window/tpformx11.h"

#include <array>
#include <string>
#include <vector>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QStyledItemDelegate>

#include "calculator/calculation.h"
#include "core/encoding.h"
#include "core/runtime.h"
#include "ui_tpformx11.h"

using namespace quaternionen;

namespace {

constexpr int WindowFontPixels = 12;
constexpr int ListItemHeight = 14;
constexpr int ListTabWidth = 110;  // dialog units
constexpr int ListTextMargin = 2;  // pixels left of every row's text
constexpr QChar Tab = u'\t';

// The list's tab stop in pixels. A dialog unit is a quarter of the average character width, and
// that width is measured over the Latin letters of the list's font.
int TabStopPixels(const QFontMetrics& metrics)
{
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int averageWidth = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    return (ListTabWidth * averageWidth + 2) / 4;
}

// A row of the result list: the label, and the value text when the row has a tab.
struct RowColumns {
    QString label;
    QString value;
    bool hasValue = false;
};

RowColumns SplitRow(const QString& text)
{
    const qsizetype tab = text.indexOf(Tab);
    if (tab < 0) return {text, QString(), false};
    return {text.left(tab), text.mid(tab + 1), true};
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
        const RowColumns row = SplitRow(item.text);
        item.text.clear();  // the background and selection only; the text follows in two columns
        const QWidget* view = item.widget;
        QStyle* style = view != nullptr ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);

        const bool selected = (item.state & QStyle::State_Selected) != 0;
        const QRect labelRect = item.rect.adjusted(ListTextMargin, 0, 0, 0);
        constexpr int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(labelRect, flags, row.label);
        if (row.hasValue) {
            const int valueOffset = ValueOffset(QFontMetrics(item.font), row.label);
            painter->drawText(labelRect.adjusted(valueOffset, 0, 0, 0), flags, row.value);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const RowColumns row = SplitRow(index.data(Qt::DisplayRole).toString());
        const QFontMetrics metrics(option.font);
        int width = metrics.horizontalAdvance(row.label);
        if (row.hasValue) width = ValueOffset(metrics, row.label) + metrics.horizontalAdvance(row.value);
        return {ListTextMargin + width, ListItemHeight};
    }
};

// The form description names the family (its substitute where the system lacks it); the height
// is 12 pixels on every screen, and characters advance by whole pixels as the layout was designed
// for: with fractional advances the blanks of the "+ ... · i" captions come out narrower and the
// edit box hides the dot.
void SetWindowFontHeight(QWidget& window)
{
    QFont font = window.font();
    font.setPixelSize(WindowFontPixels);
    font.setHintingPreference(QFont::PreferFullHinting);
    window.setFont(font);
}

// Every label is as wide as its caption, so a substitute for the window's font never cuts one off.
void FitLabelsToText(QWidget& panel)
{
    for (QLabel* label : panel.findChildren<QLabel*>()) label->resize(label->sizeHint().width(), label->height());
}

QString FromEngineText(const std::string& cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

std::array<std::string, 8> FieldTexts(const Ui::Tpformx11& form)
{
    const std::array<const QLineEdit*, 8> fields = {form.eq1, form.eq2, form.eq3, form.eq4,
                                                    form.eq5, form.eq6, form.eq7, form.eq8};
    std::array<std::string, 8> texts;
    for (std::size_t n = 0; n < fields.size(); ++n) texts[n] = Utf8ToCp1252(fields[n]->text().toStdString());
    return texts;
}

void ShowRows(QListWidget& list, const std::vector<ResultRow>& rows)
{
    list.clear();
    for (const ResultRow& row : rows) list.addItem(FromEngineText(row.text));
}

void ReportFault(QWidget* window, FaultKind kind)
{
    const QString text = FromEngineText(FaultText(kind)) + QLatin1Char('.');
    QMessageBox::critical(window, QString::fromLatin1(ApplicationTitle), text);
}

}  // namespace

Tpformx11::Tpformx11(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::Tpformx11>())
{
    ui->setupUi(this);
    SetWindowFontHeight(*this);
    FitLabelsToText(*ui->P22);
    // Fixed size with a close button and the system menu only: no minimise, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    ui->LB1->setItemDelegate(new ResultRowDelegate(ui->LB1));
    connect(ui->D8, &QPushButton::clicked, this, &Tpformx11::D8Click);
    ui->eq1->setFocus();
}

Tpformx11::~Tpformx11() = default;

void Tpformx11::D8Click()
{
    const CalculationResult result = RunCalculation(session, FieldTexts(*ui));
    if (result.listReplaced) ShowRows(*ui->LB1, result.rows);
    if (result.fault) ReportFault(this, *result.fault);
}

// Enter that no control has taken (in a field or the list) clicks the default button; the memo
// takes Enter itself for a new line, and the button clicks itself.
void Tpformx11::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ui->D8->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
