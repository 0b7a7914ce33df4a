#include "analysis/correlation/SoukanAllModule2ndAxisChoice.h"

#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"
#include "common/SpreadLib.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/basCommon.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/grid/SpreadGrid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

namespace {

// The axis-scale grid: the "自動" check and the value of each axis, one row
// per scale field (origin, maximum, minimum, interval, sub-interval).
constexpr int32_t XAutoCol = 1;
constexpr int32_t XValueCol = 2;
constexpr int32_t YAutoCol = 3;
constexpr int32_t YValueCol = 4;
constexpr int32_t ScaleRowCount = 5;

// Item positions of the rain list.
constexpr int RainItemIndex = 0;

// The pipe strain gauge layout of two directions (four gauges), which has a Y component.
constexpr int16_t TwoDirectionLayout = 1;

template <class Control>
Control* AxisControl(SoukanAllModule2nd::AxisControls<Control> controls, int axis)
{
    return axis >= 0 && size_t(axis) < controls.size() ? controls[size_t(axis)] : nullptr;
}

bool IsDepthKind(int kind)
{
    return kind == KindInclino || kind == KindDist || kind == KindStratum;
}

int ChosenKind(const QComboBox& kindCombo)
{
    return SoukanAllModule2nd::ComboIndexToFileKind(int16_t(kindCombo.currentIndex()));
}

// Replaces the combo's entries, leaving none chosen. A combo would choose its
// first entry as it is filled; the dialog's handlers must not take that for
// the user's choice (choosing an instrument reads its data file).
void ReplaceItems(QComboBox& combo, const QStringList& list)
{
    const QSignalBlocker quiet(combo);
    combo.clear();
    combo.addItems(list);
    combo.setCurrentIndex(-1);
}

// Fills the combo with the list and chooses its first entry; enabled exactly
// when there is something to choose. Whether anything was added.
bool FillChoice(QComboBox& combo, const QStringList& list)
{
    ReplaceItems(combo, list);
    combo.setCurrentIndex(list.isEmpty() ? -1 : 0);
    combo.setEnabled(!list.isEmpty());
    return !list.isEmpty();
}

void SetCellLock(SpreadGrid& grid, int32_t col, int32_t row, bool locked)
{
    // The cursor block is set too, so the lock falls on this cell whatever
    // the grid's block mode.
    grid.SetCol(col);
    grid.SetCol2(col);
    grid.SetRow(row);
    grid.SetRow2(row);
    grid.SetLock(locked);
}

// Without the first observation date there is nothing to scale; a depth kind
// needs its depth too. A depth text that is no number counts as given.
bool IsAxisIncomplete(const QComboBox& kindCombo, const QLineEdit& depthBox, const SpreadGrid& termGrid)
{
    if (SpreadLib_::Instance().GetString(termGrid, 1, 1).trimmed().isEmpty())
        return true;
    return IsDepthKind(ChosenKind(kindCombo)) && TypeModule::TextToDoubleOr(depthBox.text(), MissingValue) == MissingValue;
}

} // namespace

namespace SoukanAllModule2nd {

void SetKindCombo(QComboBox& combo)
{
    QStringList names;
    for (int16_t index = 0; index < ScatterKindCount; ++index)
        names.append(GenbaModule::GetKindName(ComboIndexToFileKind(index)));
    // The dialog chooses the axis's own kind afterwards, none for a template axis.
    ReplaceItems(combo, names);
}

void ChangeDataKind(int axis, AxisControls<QComboBox> Combo1, AxisControls<QComboBox> Combo2,
                    AxisControls<QComboBox> Combo4, AxisControls<QComboBox> ComboKind,
                    AxisControls<QAbstractButton> CommandJikkou, AxisControls<QLabel> LabelDep,
                    AxisControls<QLineEdit> TextDep, AxisControls<QLabel> subItemLabels,
                    bool effectiveRainDefault)
{
    QComboBox* kindCombo = AxisControl(Combo1, axis);
    QComboBox* nameCombo = AxisControl(Combo2, axis);
    QComboBox* subItemCombo = AxisControl(Combo4, axis);
    QComboBox* itemCombo = AxisControl(ComboKind, axis);
    QAbstractButton* effectiveRainButton = AxisControl(CommandJikkou, axis);
    QLabel* itemLabel = AxisControl(LabelDep, axis);
    QLineEdit* depthBox = AxisControl(TextDep, axis);
    QLabel* subItemLabel = AxisControl(subItemLabels, axis);
    if (!kindCombo || !nameCombo || !subItemCombo || !itemCombo || !effectiveRainButton || !itemLabel || !depthBox ||
        !subItemLabel)
        return;

    const int kind = ChosenKind(*kindCombo);
    QStringList items;
    QStringList subItems;
    QStringList names;
    SetDataItemList(kind, items, subItems);
    SetKeikiNameList(kind, names);

    ReplaceItems(*nameCombo, names);

    effectiveRainButton->setVisible(kind == KindRain);

    // A depth kind is chosen by a depth common to both of its components,
    // typed in the box that takes the item combo's place.
    const bool depthKind = IsDepthKind(kind);
    itemLabel->setText(depthKind ? QStringLiteral("深度(共通)") : QStringLiteral("種別"));
    depthBox->setVisible(depthKind);
    itemCombo->setVisible(!depthKind);
    const bool hasItems = FillChoice(*itemCombo, items);
    itemLabel->setEnabled(hasItems || depthKind);
    depthBox->clear();

    subItemLabel->setEnabled(FillChoice(*subItemCombo, subItems));

    if (kind == KindDist || kind == KindRain)
        SetAxisOptionsByKeiki(Combo1, Combo2, ComboKind, Combo4, CommandJikkou, axis, effectiveRainDefault);
}

void SetAxisOptionsByKeiki(AxisControls<QComboBox> Combo1, AxisControls<QComboBox> Combo2,
                           AxisControls<QComboBox> ComboKind, AxisControls<QComboBox> Combo4,
                           AxisControls<QAbstractButton> CommandJikkou, int axis, bool effectiveRainDefault)
{
    QComboBox* kindCombo = AxisControl(Combo1, axis);
    QComboBox* nameCombo = AxisControl(Combo2, axis);
    QComboBox* itemCombo = AxisControl(ComboKind, axis);
    QComboBox* subItemCombo = AxisControl(Combo4, axis);
    QAbstractButton* effectiveRainButton = AxisControl(CommandJikkou, axis);
    if (!kindCombo || !nameCombo || !itemCombo || !subItemCombo || !effectiveRainButton)
        return;

    const int kind = ChosenKind(*kindCombo);
    const QString name = nameCombo->currentText();
    if (kind == KindDist) {
        const int32_t index = DistModule::FindDistGauge(name, true);
        const bool twoDirections = index >= 0 && size_t(index) < DistModule::DistGauges.size() &&
                                   DistModule::DistGauges[size_t(index)].GaugeLayout == TwoDirectionLayout;
        if (twoDirections) {
            subItemCombo->setEnabled(true);
        } else {
            // One direction has X readings only.
            subItemCombo->setCurrentIndex(0);
            subItemCombo->setEnabled(false);
        }
    } else if (kind == KindRain) {
        const int32_t index = WeatherModule::FindWeatherGauge(KindRain, name, true);
        const bool found = index >= 0 && size_t(index) < WeatherModule::WeatherRecords.size();
        if (found && EffectiveRainCache::IsComputedFor(WeatherModule::WeatherRecords[size_t(index)].InputInterval)) {
            itemCombo->setEnabled(true);
            effectiveRainButton->setEnabled(itemCombo->currentIndex() == EffectiveRainCache::EffectiveRainItem);
        } else {
            // Effective rainfall is computed from daily or hourly rain only;
            // until a gauge is chosen the dialog's own default is shown.
            const bool showEffective = !found && effectiveRainDefault;
            itemCombo->setCurrentIndex(showEffective ? EffectiveRainCache::EffectiveRainItem : RainItemIndex);
            itemCombo->setEnabled(false);
            effectiveRainButton->setEnabled(false);
        }
    }
}

void SetScaleGridEnabled(AxisControls<QComboBox> Combo1, AxisControls<QLineEdit> TextDep, const SpreadGrid& vaTermX,
                         const SpreadGrid& vaTermY, SpreadGrid& vaSpreadAxisText)
{
    const auto incomplete = [&](int axis, const SpreadGrid& termGrid) {
        const QComboBox* kindCombo = AxisControl(Combo1, axis);
        const QLineEdit* depthBox = AxisControl(TextDep, axis);
        return !kindCombo || !depthBox || IsAxisIncomplete(*kindCombo, *depthBox, termGrid);
    };
    SpreadGrid& grid = vaSpreadAxisText;
    if (incomplete(0, vaTermX) || incomplete(1, vaTermY)) {
        for (int32_t col = XAutoCol; col <= YValueCol; ++col)
            for (int32_t row = 1; row <= ScaleRowCount; ++row)
                SetCellLock(grid, col, row, true);
        return;
    }
    // A value computed automatically cannot be typed; one that is not can.
    for (int32_t row = 1; row <= ScaleRowCount; ++row) {
        SetCellLock(grid, XAutoCol, row, false);
        SetCellLock(grid, YAutoCol, row, false);
        SetCellLock(grid, XValueCol, row, basCommon::IsCellChecked(grid, XAutoCol, row));
        SetCellLock(grid, YValueCol, row, basCommon::IsCellChecked(grid, YAutoCol, row));
    }
}

} // namespace SoukanAllModule2nd
