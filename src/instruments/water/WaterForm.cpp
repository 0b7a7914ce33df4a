/*
 * Builds the water-level entry window: an EntryKind describes the grid, a WaterEntryRecord
 * supplies the readings, and DerivedText works out the two calculated columns. The level option
 * decides the heading of the value column and whether the level column shows, so the kind is
 * rebuilt whenever the header is filled or the option clicked. Number formats follow digits_,
 * which has to be current before a kind is made.
 */
#include "instruments/water/WaterForm.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/InstHeader.h"
#include "files/InstrumentKind.h"
#include "instruments/water/WaterEntryRecord.h"
#include "instruments/water/WaterPipeReferForm.h"
#include "platform/grid/SpreadGrid.h"
#include "site/entry/EntryWindowKind.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

// Grid column numbers count from 1 after the five date columns, so they must change together with
// the column order in Kind.
constexpr int32_t ValueCol = 6;
constexpr int32_t LevelCol = 7;

QString LevelHeading()
{
    return QStringLiteral("地下水位GL-");
}

EntryColumn DerivedColumn(const QString& heading, int derived)
{
    EntryColumn column;
    column.heading = heading;
    column.width = 11;
    column.role = EntryColumnRole::Derived;
    // This index comes back as `derived` in DerivedText: 0 asks for the level, 1 for the
    // water-surface elevation.
    column.valueIndex = derived;
    return column;
}

} // namespace

// The columns come out as 1 to 5 date, 6 value, 7 level, 8 elevation and 9 remark.
// WaterModule::SetWaterCell goes by the same numbers. The static form has no derivedText, which
// needs a window and is added by MakeKind.
EntryKind WaterForm::Kind(int32_t digits, int16_t pipeType)
{
    EntryKind kind;
    kind.caption = QStringLiteral("孔内水位");
    kind.pool = EditFormKind::Water;
    kind.formKind = KindWater;
    kind.enterKind = EntryWindowWater;
    kind.instrumentKind = KindWater;
    kind.helpTopic = 30201;
    kind.dateCols = 5;
    kind.rowHeaderWidth = 5.37;
    kind.columns = DateColumns(5);
    EntryColumn value = ValueColumn(pipeType == 1 ? LevelHeading() : QStringLiteral("入力値"), 11, 0, -99.9999,
                                    999.9999, 3, int16_t(DecimalsOf(digits)));
    // The range is told as the three-decimal figures whatever the digits.
    value.limits.rangeText = QStringLiteral("-99.999～999.999");
    value.maxLength = 9;
    kind.columns.push_back(value);
    EntryColumn level = DerivedColumn(LevelHeading(), 0);
    // The level column is hidden, not left out, so the elevation and remark keep columns 8 and 9
    // under either option.
    level.hidden = pipeType == 1;
    kind.columns.push_back(level);
    kind.columns.push_back(DerivedColumn(QStringLiteral("標高"), 1));
    EntryColumn remark = CommentColumn(24);
    remark.maxLength = 30;
    kind.columns.push_back(remark);
    kind.enterSteps = MinuteToNextHourEnterSteps;
    kind.fillBesideValues = true;
    return kind;
}

// The callback holds `this`, so the kind may be used only while the window lives.
EntryKind WaterForm::MakeKind(int32_t digits, int16_t pipeType)
{
    EntryKind kind = Kind(digits, pipeType);
    kind.derivedText = [this](int32_t index, int derived) { return DerivedText(index, derived); };
    return kind;
}

// The record is looked up before Load because the first grid already depends on its decimals and
// level option. If the gauge is not found, three decimals and option 0 are used.
WaterForm::WaterForm(const QString& name, int32_t slot, QWidget* parent) : EntryForm(name, slot, parent)
{
    ComCoef->hide();
    QGridLayout& header = HeaderLayout();
    Text1 = AddDisplayBox(QStringLiteral("Text1"));
    PipeHeightEdit = AddDisplayBox(QStringLiteral("PipeHeightEdit"));
    const int boxWidth = Text1->fontMetrics().horizontalAdvance(QStringLiteral("-0000.000")) + 16;
    Text1->setFixedWidth(boxWidth);
    PipeHeightEdit->setFixedWidth(boxWidth);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    LblTani = new QLabel(QStringLiteral("(単位  m)"), this);
    LblTani->setObjectName(QStringLiteral("LblTani"));
    OptPipetype[0] = new QRadioButton(QStringLiteral("入力値 - パイプ高 = 地下水位GL-とする"), this);
    OptPipetype[1] = new QRadioButton(QStringLiteral("地下水位GL-を入力する"), this);
    for (int i = 0; i < 2; ++i) {
        OptPipetype[size_t(i)]->setObjectName(QStringLiteral("OptPipetype%1").arg(i));
        // `clicked` answers to the user's action, not to setChecked, so filling the header does
        // not run PipeTypeClicked.
        connect(OptPipetype[size_t(i)], &QRadioButton::clicked, this, [this, i] { PipeTypeClicked(int16_t(i)); });
    }
    cmdHelp = new QToolButton(this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    cmdHelp->setIconSize(QSize(20, 20));
    cmdHelp->setToolTip(QStringLiteral("地下水位GL-について"));
    cmdHelp->setAccessibleName(QStringLiteral("地下水位GL-について"));
    connect(cmdHelp, &QToolButton::clicked, this, &WaterForm::ShowReferBox);

    header.addWidget(new QLabel(QStringLiteral("孔口標高："), this), 0, 0);
    header.addWidget(Text1, 0, 1);
    header.addWidget(new QLabel(QStringLiteral("m"), this), 0, 2);
    header.addWidget(new QLabel(QStringLiteral("観測間隔："), this), 0, 4);
    header.addWidget(Label2, 0, 5);
    header.addWidget(Label3, 0, 6, 1, 2);
    header.addWidget(new QLabel(QStringLiteral("パイプ高 :"), this), 1, 0);
    header.addWidget(PipeHeightEdit, 1, 1);
    header.addWidget(new QLabel(QStringLiteral("m"), this), 1, 2);
    auto* options = new QVBoxLayout;
    options->setSpacing(2);
    options->addWidget(OptPipetype[0]);
    options->addWidget(OptPipetype[1]);
    header.addLayout(options, 1, 4, 2, 3);
    header.addWidget(cmdHelp, 1, 7, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    header.addWidget(LblTani, 2, 8, Qt::AlignRight | Qt::AlignBottom);
    header.setColumnMinimumWidth(3, 24);
    header.setColumnStretch(8, 1);

    int16_t pipeType = 0;
    // Asks for the readings too, so a gauge that cannot be loaded counts as not found here.
    const int32_t index = WaterModule::FindWaterGauge(name, true);
    if (index >= 0 && size_t(index) < WaterModule::WaterRecords.size()) {
        const WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
        digits_ = DecimalsOf(record.Header.DecimalDigits);
        pipeType = record.PipeType;
    }
    Load(MakeKind(digits_, pipeType), std::make_unique<WaterEntryRecord>(name));
    // The header's fields come before the grid and the commands.
    QWidget* order[] = {Text1, PipeHeightEdit, OptPipetype[0], OptPipetype[1], cmdHelp, &Grid(), Text2};
    // Each pair links one widget to the next; the bound stops at the last but one, as the last has
    // no successor.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    resize(900, 600);
}

// The level comes from the stored value and the option, the elevation is ground minus level.
// Stored 2.0 with a pipe of 0.5 gives level 2.0 under option 0 and 2.5 under option 1; with ground
// at 100.0 the water surface is at 98.0 or 97.5.
QString WaterForm::DerivedText(int32_t index, int derived) const
{
    // The cast holds because the constructor gives Load a WaterEntryRecord.
    const WaterGaugeRecord& record = static_cast<WaterEntryRecord&>(Sheet().Record()).Rec();
    // PointCount can be ahead of Points while the readings are not in memory, so both bounds are
    // checked.
    if (index < 0 || index >= record.PointCount || size_t(index) >= record.Points.size())
        return {};
    const double value = record.Points[size_t(index)].value;
    if (value == MissingValue)
        return {};
    const double level = WaterModule::AdjustWaterLevel(record.PipeType, value, record.Header.PipeHeight);
    if (derived == 0)
        return TypeModule::FormatNumberOrBlank(level, MissingValue, 0, 0, int16_t(digits_));
    // Without a ground elevation only the elevation column stays blank; the level has already been
    // returned above.
    const double ground = record.Header.Position.Elevation;
    if (ground == MissingValue)
        return {};
    return TypeModule::FormatNumberOrBlank(ground - level, MissingValue, 0, 0, int16_t(digits_));
}

void WaterForm::FillHeader()
{
    const WaterGaugeRecord& record = static_cast<WaterEntryRecord&>(Sheet().Record()).Rec();
    Text1->setText(TypeModule::FormatNumberOrBlank(record.Header.Position.Elevation, MissingValue, 0, 6, 3).trimmed());
    PipeHeightEdit->setText(TypeModule::FormatNumberOrBlank(record.Header.PipeHeight, MissingValue, 1, 4, 3).trimmed());
    Label2->setText(IntervalPartsText(record.InputInterval));
    Label3->setText(record.Header.WaterObserve != 0
                        ? InstModule::GetInstKindName(record.OwnerKind) + QStringLiteral("を同時に観測")
                        : QString());
    // Must come before SetPipeTypeLayout, which builds the new kind from digits_.
    digits_ = DecimalsOf(record.Header.DecimalDigits);
    // Showing the stored option is no choice of the user: nothing is marked.
    const int16_t pipeType = record.PipeType == 1 ? int16_t(1) : int16_t(0);
    for (QRadioButton* option : OptPipetype) {
        const QSignalBlocker block(option);
        option->setChecked(option == OptPipetype[size_t(pipeType)]);
    }
    SetPipeTypeLayout(pipeType);
}

// Sets heading and visibility on the grid as well as in the kind, so that both tell the same
// option. It marks nothing, which lets FillHeader use it too.
void WaterForm::SetPipeTypeLayout(int16_t pipeType)
{
    Sheet().ReplaceKind(MakeKind(digits_, pipeType));
    Grid().SetColHeaderText(ValueCol, 0, pipeType == 1 ? LevelHeading() : QStringLiteral("入力値"));
    Grid().SetColHidden(LevelCol, pipeType == 1);
}

// Switching the option rewrites no reading: the stored values stay and only their meaning as a
// level changes. The layout is replaced before SetSpread so that the refill uses the new option.
void WaterForm::PipeTypeClicked(int16_t pipeType)
{
    auto& record = static_cast<WaterEntryRecord&>(Sheet().Record());
    // With the record gone there is nothing to change, and Rec() is not touched.
    if (!record.Find())
        return;
    record.Rec().PipeType = pipeType;
    SetPipeTypeLayout(pipeType);
    record.MarkModified();
    SetSpread();
}

void WaterForm::ShowReferBox()
{
    // The box is modal and lives on the stack, so it is gone when this returns.
    WaterPipeReferForm box(this);
    box.exec();
}
