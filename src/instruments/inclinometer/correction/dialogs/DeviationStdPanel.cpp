/*
 * Edits one CDeviationStdSetting in place through two grids, of which ErrorVerifyType picks the
 * visible one: 0 shows the single allowance, other values show the depth ranges. The owner calls
 * SetStandard, then ShowDeviationPanel to fill the widgets, and StoreDeviationPanel before it
 * reads the table. Grid changes set edited_, and storing does nothing without it. The verification
 * type is written as soon as an option is clicked, while cell values wait for the store.
 */
#include "instruments/inclinometer/correction/dialogs/DeviationStdPanel.h"

#include "common/Values.h"
#include "instruments/inclinometer/correction/CDeviationStdSetting.h"
#include "instruments/inclinometer/correction/TaoreNejireModule.h"
#include "instruments/inclinometer/correction/dialogs/EditDeviationForm.h"
#include "instruments/inclinometer/correction/dialogs/detail/DeviationGrids.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

// The panel's ranges start at the number 0.
const QString PanelFirstRangeText = QStringLiteral("0");

} // namespace

DeviationStdPanel::DeviationStdPanel(QWidget* parent)
    : QWidget(parent)
    , Label4(new QLabel(QStringLiteral("誤差判定基準"), this))
    , IndividualDeviationOption(new QRadioButton(QStringLiteral("固有偏差"), this))
    , IndividualErrorSDOption(new QRadioButton(QStringLiteral("標準偏差"), this))
    , DeviationOnAllSpread(new SpreadGrid(this))
    , DeviationByRangeSpread(new SpreadGrid(this))
    , ReferRegistButton(new QPushButton(QStringLiteral("メーカー参考値"), this))
{
    const std::pair<QWidget*, const char*> names[] = {
        {Label4, "Label4"}, {IndividualDeviationOption, "IndividualDeviationOption"},
        {IndividualErrorSDOption, "IndividualErrorSDOption"}, {DeviationOnAllSpread, "DeviationOnAllSpread"},
        {DeviationByRangeSpread, "DeviationByRangeSpread"}, {ReferRegistButton, "ReferRegistButton"}};
    for (auto [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
    DeviationGrids::SetupAllowanceGrid(*DeviationOnAllSpread, QStringLiteral("基準値（mm）"));
    DeviationGrids::SetupRangeGrid(*DeviationByRangeSpread, 99.99, QStringLiteral("基準値（mm）"));
    DeviationByRangeSpread->SetText(1, 1, DeviationGrids::FirstRangeText);
    ReferRegistButton->setAutoDefault(false);

    auto* options = new QHBoxLayout;
    options->addWidget(IndividualDeviationOption);
    options->addWidget(IndividualErrorSDOption);
    options->addStretch(1);
    options->addWidget(ReferRegistButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Label4);
    layout->addLayout(options);
    layout->addWidget(DeviationOnAllSpread, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(DeviationByRangeSpread, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);
    setTabOrder(IndividualDeviationOption, IndividualErrorSDOption);
    setTabOrder(IndividualErrorSDOption, ReferRegistButton);
    setTabOrder(ReferRegistButton, DeviationOnAllSpread);
    setTabOrder(DeviationOnAllSpread, DeviationByRangeSpread);

    // The grids were set up before these connections exist, so the set-up cannot mark the panel as
    // edited. The numbers passed to MethodClick are the values stored in ErrorVerifyType.
    connect(IndividualDeviationOption, &QRadioButton::clicked, this, [this] { MethodClick(0); });
    connect(IndividualErrorSDOption, &QRadioButton::clicked, this, [this] { MethodClick(1); });
    connect(DeviationOnAllSpread, &SpreadGrid::Change, this, [this](int32_t, int32_t) { edited_ = true; });
    connect(DeviationByRangeSpread, &SpreadGrid::Change, this,
            [this](int32_t col, int32_t row) { RangeChanged(col, row); });
    connect(DeviationByRangeSpread, &SpreadGrid::LeaveCell, this,
            [this](int32_t col, int32_t row, int32_t newCol, int32_t newRow, bool&) {
                RangeLeaveCell(col, row, newCol, newRow);
            });
    connect(ReferRegistButton, &QPushButton::clicked, this, [this] { ReferRegistClick(); });
}

// Only the pointer changes here. The grids go on showing the former standard until
// ShowDeviationPanel is called, so that call has to follow before any store. Null is allowed and
// turns showing, storing and clicking into no-ops.
void DeviationStdPanel::SetStandard(CDeviationStdSetting* standard)
{
    standard_ = standard;
}

QString DeviationStdPanel::VerifyTypeText() const
{
    if (!standard_)
        return {};
    return standard_->ErrorVerifyType == 0 ? QStringLiteral("各深度の固有偏差")
                                           : QStringLiteral("全深度の固有誤差の標準偏差");
}

// Reads standard_ unchecked, so callers test it for null first. The signal goes out at each call,
// even when the type is the same as before.
void DeviationStdPanel::ShowMethod()
{
    const bool byRange = standard_->ErrorVerifyType != 0;
    DeviationOnAllSpread->setVisible(!byRange);
    DeviationByRangeSpread->setVisible(byRange);
    emit VerifyTypeChanged(VerifyTypeText());
}

void DeviationStdPanel::ShowDeviationPanel()
{
    if (!standard_)
        return;
    // While this flag is set, MethodClick and RangeLeaveCell return at once. The former value is
    // put back at the end instead of false, so a nested call does not lift the guard of its
    // caller.
    const bool was = std::exchange(updating_, true);
    (standard_->ErrorVerifyType != 0 ? IndividualErrorSDOption : IndividualDeviationOption)->setChecked(true);
    ShowMethod();
    if (standard_->ErrorVerifyType != 0)
        DeviationGrids::ShowRanges(*DeviationByRangeSpread, *standard_, PanelFirstRangeText);
    else
        DeviationGrids::ShowAllowance(*DeviationOnAllSpread, *standard_);
    // Cleared after the grids are filled, because the Change handlers do not look at updating_ and
    // could have set it meanwhile.
    edited_ = false;
    updating_ = was;
}

void DeviationStdPanel::StoreDeviationPanel()
{
    if (!standard_ || !edited_)
        return;
    DeviationGrids::StoreGrids(*standard_, *DeviationOnAllSpread, *DeviationByRangeSpread);
    edited_ = false;
}

void DeviationStdPanel::MethodClick(int32_t type)
{
    if (updating_ || !standard_)
        return;
    standard_->ErrorVerifyType = type;
    if (type == 0) {
        // The allowance cell as it stands is what is stored.
        ShowMethod();
        // Marks the panel as edited although no cell was typed in; otherwise StoreDeviationPanel
        // would skip the grids and the table would keep what it held under the other method.
        edited_ = true;
        return;
    }
    CDeviationStdTable& table = standard_->DeviationStdTable;
    // A single allowance becomes the allowance of the range from 0 m to 1 m.
    if (table.count() == 1 && table.Items(1).LowerDepth == MissingValue)
        table.Items(1).LowerDepth = 1;
    // Here the table is the source, not the grid: the full refresh brings the rows, with the depth
    // set above, into the range grid.
    ShowDeviationPanel();
}

// A new depth in row 3 calls UpdateRangeText with 2, the row above; leaving the cell later calls
// it with 3. Row 1 has no row above it.
void DeviationStdPanel::RangeChanged(int32_t col, int32_t row)
{
    edited_ = true;
    if (col == 2 && row > 1)
        DeviationGrids::UpdateRangeText(*DeviationByRangeSpread, row - 1);
}

void DeviationStdPanel::RangeLeaveCell(int32_t col, int32_t row, int32_t newCol, int32_t newRow)
{
    if (updating_)
        return;
    if (col == 2)
        DeviationGrids::UpdateRangeText(*DeviationByRangeSpread, row);
    // Column 1 holds the range text, which is not typed, so a cursor arriving there is sent on to
    // the depth in column 2. Leaving the last row, RangeRows, is exempt.
    if (newCol == 1 && row != DeviationGrids::RangeRows) {
        // The move waits for the event loop so that it does not run inside the LeaveCell signal.
        // With this as context, Qt drops the call if the panel is destroyed first.
        QTimer::singleShot(0, this, [this, newRow] {
            DeviationByRangeSpread->SetRow(newRow);
            DeviationByRangeSpread->SetCol(2);
            DeviationByRangeSpread->SetAction(SpreadActionActiveCell);
        });
    }
}

void DeviationStdPanel::ReferRegistClick()
{
    if (!standard_)
        return;
    QString reason;
    if (!TaoreNejireModule::LoadDeviationLibrary(&reason)) {
        QString text = QStringLiteral("「%1」の読み込みに失敗しました。")
                           .arg(QFileInfo(TaoreNejireModule::DeviationLibraryPath()).fileName());
        if (!reason.isEmpty())
            text += QLatin1Char('\r') + reason;
        MessageBoxes::Show(this, text, MessageBoxes::Icon::Warning);
        return;
    }
    EditDeviationForm form(this);
    // The form opens read-only and serves as a chooser. Its result 1 stands for OK; any other
    // result, or a null selection, leaves the panel's standard as it was.
    if (form.ShowForm(TaoreNejireModule::DeviationLibrary(), true) != 1 || !form.GetSelectedStdSetting())
        return;
    // Copies the contents, so standard_ still points to the owner's object and does not depend on
    // the form, which ends with this function. The refresh below replaces any cell values not yet
    // stored.
    standard_->CopyFrom(*form.GetSelectedStdSetting());
    ShowDeviationPanel();
}
