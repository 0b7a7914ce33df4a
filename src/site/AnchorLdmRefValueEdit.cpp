/*
 * Builds a modal dialog around a three-column grid: two locked columns of labels and one column of
 * typed loads. `Loads` is the state its methods share. ShowForm copies the caller's array into it,
 * FormLoad writes it to the grid when the dialog appears, and CmdOkClick reads the grid back into
 * it. Only after an accepted dialog does ShowForm copy it out again, so cancelling leaves the
 * caller's array untouched.
 */
#include "site/AnchorLdmRefValueEdit.h"

#include "common/FormModule.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "platform/grid/SpreadGrid.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Grid rows and columns count from 1 while the arrays count from 0, hence the `r - 1` and `c - 1`
// throughout.
constexpr int32_t ColName = 1;
constexpr int32_t ColSymbol = 2;
constexpr int32_t ColValue = 3;
constexpr double LowestLoad = -9999.999;
constexpr double HighestLoad = 9999.999;

struct LoadRow {
    const char* name;
    const char* symbol;
};

// The order must stay that of `Loads`: grid row r shows LoadRows[r - 1] beside Loads[r - 1], so
// moving an entry here alone would put a load under the wrong name.
constexpr LoadRow LoadRows[AnchorLdmRefValueEdit::LoadCount] = {
    {"設計アンカー力", "Td"},     {"許容アンカー力", "Ta"},         {"テンドンの極限荷重", "Tus"},
    {"テンドンの降伏荷重", "Tys"}, {"テンドンの極限引抜き力", "Tug"}, {"定着時緊張力", "Pt"}};

} // namespace

AnchorLdmRefValueEdit::AnchorLdmRefValueEdit(QWidget* parent)
    : QDialog(parent)
    , spreadValue(new SpreadGrid(this))
    , Label1(new QLabel(QStringLiteral("(kN/本)"), this))
    , cmdOk(new QPushButton(QStringLiteral("OK"), this))
    , cmdCancel(new QPushButton(QStringLiteral("キャンセル"), this))
{
    // The header initialises the array to zeros, which would show as real loads of 0. The missing
    // value makes an unset load come up blank.
    Loads.fill(MissingValue);
    setWindowTitle(QStringLiteral("アンカー荷重計の諸元"));
    setModal(true);
    spreadValue->setObjectName(QStringLiteral("spreadValue"));
    Label1->setObjectName(QStringLiteral("Label1"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    spreadValue->SetMaxCols(3);
    spreadValue->SetMaxRows(LoadCount);
    spreadValue->SetColHeadersShow(false);
    spreadValue->SetRowHeadersShow(false);
    spreadValue->SetLockBackColor(SpreadConst::LockedColor);
    for (int32_t r = 1; r <= LoadCount; ++r) {
        spreadValue->SetText(ColName, r, QString::fromUtf8(LoadRows[r - 1].name));
        spreadValue->SetText(ColSymbol, r, QString::fromUtf8(LoadRows[r - 1].symbol));
    }
    // The names and symbols are the form's own; only the values are typed.
    for (int32_t c : {ColName, ColSymbol}) {
        spreadValue->SetCol(c);
        // Row -1 stands for the whole column, so one lock covers all six rows.
        spreadValue->SetRow(-1);
        spreadValue->SetLock(true);
    }
    SpreadCellType number;
    number.kind = SpreadCellType::Number;
    number.minimum = LowestLoad;
    number.maximum = HighestLoad;
    number.decimals = 3;
    spreadValue->SetCol(ColValue);
    spreadValue->SetRow(-1);
    spreadValue->SetCellType(number);

    const QFontMetrics metrics(spreadValue->font());
    const int pad = 16;
    // Each column is measured by a wide text it has to hold: the longest name, a three-letter
    // symbol, and the lowest load with its sign and three decimals. A longer name in LoadRows
    // needs its text here too.
    const int widths[] = {metrics.horizontalAdvance(QStringLiteral("テンドンの極限引抜き力")) + pad,
                          metrics.horizontalAdvance(QStringLiteral("Tus")) + pad,
                          metrics.horizontalAdvance(QStringLiteral("-9999.999")) + pad};
    int width = 0;
    for (int32_t c = ColName; c <= ColValue; ++c) {
        spreadValue->SetColWidth(c, widths[c - 1]);
        width += widths[c - 1];
    }
    // With both headers hidden the height is that of the six rows alone. A font 16 pixels high
    // gives (16 + 8) * 6 + 4 = 148.
    spreadValue->setFixedSize(width + 4, (metrics.height() + 8) * LoadCount + 4);

    auto* unit = new QHBoxLayout;
    unit->addStretch(1);
    unit->addWidget(Label1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(unit);
    layout->addWidget(spreadValue);
    layout->addLayout(buttons);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(spreadValue, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    // Return belongs to the grid, where it ends the edit of a value.
    for (QPushButton* b : {cmdOk, cmdCancel})
        b->setAutoDefault(false);

    connect(cmdOk, &QPushButton::clicked, this, &AnchorLdmRefValueEdit::CmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, &AnchorLdmRefValueEdit::reject);
}

bool AnchorLdmRefValueEdit::ShowForm(QWidget* owner, std::array<double, LoadCount>& loads)
{
    AnchorLdmRefValueEdit form(owner);
    form.Loads = loads;
    if (form.exec() != QDialog::Accepted)
        return false;
    loads = form.Loads;
    return true;
}

void AnchorLdmRefValueEdit::showEvent(QShowEvent* event)
{
    // A spontaneous show event comes from the window system, for example when a minimised window
    // is restored. Loading again then would overwrite typed values with the old loads.
    if (!event->spontaneous())
        FormLoad();
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormModule::CenterForm(this);
}

void AnchorLdmRefValueEdit::FormLoad()
{
    for (int32_t r = 1; r <= LoadCount; ++r)
        spreadValue->SetText(ColValue, r, TypeModule::FormatNumberOrBlank(Loads[size_t(r - 1)], MissingValue, 0, 0, 3));
    // Makes the first load the active cell and gives the grid the focus, so that typing can start
    // at once.
    spreadValue->SetCol(ColValue);
    spreadValue->SetRow(1);
    spreadValue->SetAction(SpreadActionActiveCell);
    spreadValue->setFocus();
}

// The present load is also the fallback for a text that does not convert, so such a cell keeps its
// load as an emptied one does. A load that was missing stays missing while its cell is blank.
void AnchorLdmRefValueEdit::CmdOkClick()
{
    for (int32_t r = 1; r <= LoadCount; ++r) {
        QString text;
        spreadValue->GetText(ColValue, r, text);
        // An emptied cell keeps the load it had: a load is never cleared here.
        if (!text.trimmed().isEmpty())
            Loads[size_t(r - 1)] = TypeModule::TextToDoubleOr(text, Loads[size_t(r - 1)]);
    }
    accept();
}
