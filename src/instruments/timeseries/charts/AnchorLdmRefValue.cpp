/*
 * Shows the six reference loads of one anchor load meter in a modal grid and takes back the user's
 * ticks. The constructor builds the grid; FBlnShowInDirect then fills it from the caller's loads
 * and flags and runs the dialog. OK copies the ticks into the flags, while Cancel leaves them as
 * they were given. Names, symbols, flags and loads are separate lists joined only by the row
 * number, so they must keep one order.
 */
#include "instruments/timeseries/charts/AnchorLdmRefValue.h"

#include "common/FormModule.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/basCommon.h"
#include "platform/grid/SpreadGrid.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Grid columns count from 1, and row 0 is the heading row.
constexpr int32_t ColName = 1;
constexpr int32_t ColSymbol = 2;
constexpr int32_t ColValue = 3;
constexpr int32_t ColShow = 4;

// Row r shows entry r - 1, so row 3 is Tus. LoadSymbols, FlagOfRow and ValueOfRow use the same
// order, and a change to one must be made in all four.
const char16_t* const LoadNames[AnchorLdmRefValue::LoadCount] = {
    u"設計アンカー力",     u"許容アンカー力",           u"テンドンの極限荷重",
    u"テンドンの降伏荷重", u"テンドンの極限引き抜き力", u"定着時緊張力"};
const char16_t* const LoadSymbols[AnchorLdmRefValue::LoadCount] = {u"Td", u"Ta", u"Tus", u"Tys", u"Tug", u"Pt"};

} // namespace

// The loads start as MissingValue, so one the caller does not set is shown as a dash.
AnchorLdmRefValue::AnchorLdmRefValue(QWidget* parent)
    : QDialog(parent)
    , PDBlDsgAnchorPwr(MissingValue)
    , PDBlPermAnchorPwr(MissingValue)
    , PDBlTendonUltLd(MissingValue)
    , PDBlTendonYieldLd(MissingValue)
    , PDBlTendonUltPullFrc(MissingValue)
    , PDBlFixingTnslFrc(MissingValue)
    , sprRefValue(new SpreadGrid(this))
    , cmdOk(new QPushButton(QStringLiteral("OK"), this))
    , cmdCancel(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setObjectName(QStringLiteral("AnchorLdmRefValue"));
    setWindowTitle(QStringLiteral("基準値"));
    setModal(true);
    sprRefValue->setObjectName(QStringLiteral("sprRefValue"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    sprRefValue->SetMaxCols(ColShow);
    sprRefValue->SetMaxRows(LoadCount);
    sprRefValue->SetRowHeadersShow(false);
    sprRefValue->SetBlockSelection(false);
    // Only the ticks are the user's; the cells keep their own colours.
    sprRefValue->SetOperationMode(SpreadOperationMode::ReadOnly);
    sprRefValue->SetShadowColor(SpreadConst::HeadingColor);
    sprRefValue->SetLockBackColor(SpreadConst::LockedColor);
    sprRefValue->SetText(ColName, 0, QStringLiteral("名称"));
    sprRefValue->SetText(ColSymbol, 0, QStringLiteral("記号"));
    sprRefValue->SetText(ColValue, 0, QStringLiteral("荷重(KN)"));
    sprRefValue->SetText(ColShow, 0, QStringLiteral("表示"));
    // Row -1 stands for the whole column, so each SetLock below covers every row. It is still
    // selected when the tick type is set further down.
    sprRefValue->SetRow(-1);
    for (int32_t c : {ColName, ColSymbol, ColValue}) {
        sprRefValue->SetCol(c);
        sprRefValue->SetLock(true);
    }
    SpreadCellType tick;
    tick.kind = SpreadCellType::CheckBox;
    sprRefValue->SetCol(ColShow);
    sprRefValue->SetCellType(tick);

    const QFontMetrics metrics(sprRefValue->font());
    const int pad = 20;
    const int widths[] = {metrics.horizontalAdvance(QStringLiteral("テンドンの極限引き抜き力")) + pad,
                          metrics.horizontalAdvance(QStringLiteral("記号")) + pad,
                          metrics.horizontalAdvance(QStringLiteral("-99999.999")) + pad,
                          metrics.horizontalAdvance(QStringLiteral("表示")) + pad};
    int width = 0;
    for (int32_t c = ColName; c <= ColShow; ++c) {
        sprRefValue->SetColWidth(c, widths[c - 1]);
        width += widths[c - 1];
    }
    // A first height of eight text rows; FillFixedTexts replaces it with one taken from the real
    // header and row heights.
    sprRefValue->setFixedSize(width + 4, (metrics.height() + 8) * (LoadCount + 2));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sprRefValue);
    layout->addLayout(buttons);
    // The dialog keeps to its layout's size hint, so it follows when FillFixedTexts changes the
    // grid's height.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(sprRefValue, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    // Space ticks a cell; Return would otherwise press OK from the grid.
    for (QPushButton* b : {cmdOk, cmdCancel})
        b->setAutoDefault(false);

    connect(cmdOk, &QPushButton::clicked, this, &AnchorLdmRefValue::CmdOkClick);
    connect(cmdCancel, &QPushButton::clicked, this, &AnchorLdmRefValue::CmdCancelClick);
}

AnchorLdmRefValue::~AnchorLdmRefValue() = default;

// Gives a pointer, so that filling the grid and reading it back share one mapping. The row must be
// 1 to LoadCount, as the loops here pass it.
bool* AnchorLdmRefValue::FlagOfRow(int row)
{
    bool* flags[LoadCount] = {&PBLnDsgAnchorPwr,  &PBLnPermAnchorPwr,    &PBLnTendonUltLd,
                              &PBLnTendonYieldLd, &PBLnTendonUltPullFrc, &PBLnFixingTnslFrc};
    return flags[row - 1];
}

double AnchorLdmRefValue::ValueOfRow(int row) const
{
    const double values[LoadCount] = {PDBlDsgAnchorPwr,  PDBlPermAnchorPwr,    PDBlTendonUltLd,
                                      PDBlTendonYieldLd, PDBlTendonUltPullFrc, PDBlFixingTnslFrc};
    return values[row - 1];
}

// Returns true after Cancel as well as after OK, so the caller has to look at PBLnIsCancel before
// using the flags.
bool AnchorLdmRefValue::FBlnShowInDirect(const CFigure* /*prmrcls_fig*/)
{
    FillFixedTexts();
    sprRefValue->SetCol(ColValue);
    sprRefValue->SetRow(1);
    for (int32_t row = 1; row <= LoadCount; ++row)
        ShowLoadRow(row, ValueOfRow(row), *FlagOfRow(row));
    // Puts the active cell on the first tick, where Space works at once.
    sprRefValue->SetCol(ColShow);
    sprRefValue->SetRow(1);
    sprRefValue->SetAction(SpreadActionActiveCell);
    FormModule::CenterForm(this);
    exec();
    return true;
}

void AnchorLdmRefValue::FillFixedTexts()
{
    sprRefValue->SetText(ColValue, 0, QStringLiteral("荷重\r\n(kN)"));
    for (int32_t row = 1; row <= LoadCount; ++row) {
        sprRefValue->SetText(ColName, row, QString::fromUtf16(LoadNames[row - 1]));
        sprRefValue->SetText(ColSymbol, row, QString::fromUtf16(LoadSymbols[row - 1]));
    }
    // The grid as tall as its two-line header and six rows.
    if (auto* view = sprRefValue->findChild<QTableView*>()) {
        // With a header of 40, rows of 20 and a frame of 1, this gives 40 + 120 + 2 + 2 = 164.
        const int height = view->horizontalHeader()->sizeHint().height() + view->rowHeight(0) * LoadCount
                           + 2 * view->frameWidth() + 2;
        sprRefValue->setFixedHeight(height);
    }
}

void AnchorLdmRefValue::ShowLoadRow(int32_t row, double value, bool flag)
{
    // A blank result, as for a load that was not entered, becomes a dash below.
    QString text = TypeModule::FormatNumberOrBlank(value, MissingValue, 0, 4, 3);
    if (text.trimmed().isEmpty())
        text = QStringLiteral("-");
    sprRefValue->SetText(ColValue, row, text);
    sprRefValue->SetText(ColShow, row, flag ? QStringLiteral("1") : QStringLiteral("0"));
}

// Called by OK alone; until then the flags hold what the caller set.
void AnchorLdmRefValue::ReadChoices()
{
    for (int32_t row = 1; row <= LoadCount; ++row)
        *FlagOfRow(row) = basCommon::IsCellChecked(*sprRefValue, ColShow, row);
}

void AnchorLdmRefValue::CmdOkClick()
{
    PBLnIsCancel = false;
    ReadChoices();
    accept();
}

void AnchorLdmRefValue::CmdCancelClick()
{
    // A new dialog already holds true here, so closing it with Escape, which does not come through
    // this method, counts as cancelled too.
    PBLnIsCancel = true;
    reject();
}
